/*
 * Holds the game settings in memory and mirrors them in one stored object. load fills the members,
 * or resets them when no object can be read; the setters change a member and save, and write lays
 * the members over the stored object. load has to run first, since write refuses before it. The
 * offline baseline, the kept changes and the unsent run ends share that object and are filtered by
 * shape both when loaded and when set. The once-a-day flags are worked out from stored day marks
 * on load and raised by set_once_a_day.
 */
#include "logic/game/save_data.h"

#include <cmath>
#include <limits>

#include "runtime/codec/sha1.h"
#include "runtime/core/loop.h"
#include "sound/SoundManager.h"

namespace logic::game {

namespace {
using json = user::save_data_pattern::json;
// Stands for a date part that was not stored. Comparisons of order or equality with it are false,
// so such a mark matches no day.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// A missing field or another type, such as the number 1, reads as false.
bool read_bool(const json& in_object, const char* in_key) {
    const auto found = in_object.find(in_key);
    return in_object.end() != found && found->is_boolean() && found->get<bool>();
}

// The caller picks what a missing field means: 0 for totals, NaN for date parts.
double read_number(const json& in_object, const char* in_key, double in_missing) {
    const auto found = in_object.find(in_key);
    if (in_object.end() == found || !found->is_number()) return in_missing;
    return found->get<double>();
}

template <class T>
T read_whole(const json& in_object, const char* in_key) {
    const double value = read_number(in_object, in_key, 0);
    // Out-of-range values stop at the type's ends rather than wrap.
    const double low = static_cast<double>(std::numeric_limits<T>::min());
    const double high = static_cast<double>(std::numeric_limits<T>::max());
    // The clamp comes before the cast, because converting a double outside T's range is undefined
    // behaviour. For std::uint32_t, -5 gives 0, 2.9 gives 2 and 5000000000 gives 4294967295.
    return static_cast<T>(std::trunc(std::fmin(std::fmax(value, low), high)));
}

// A stored object, or null for anything else.
json object_or_null(const json& in_object, const char* in_key) {
    const auto found = in_object.find(in_key);
    return found != in_object.end() && found->is_object() ? *found : json(nullptr);
}

// NaN cannot be written as JSON; it travels as null and reads back as NaN.
json number_or_null(double in_value) { return std::isnan(in_value) ? json(nullptr) : json(in_value); }

// offline_changes reads these three fields with at() and no check of its own, so this test must
// cover them all. The uid may be empty, but the key may not: drop finds an entry by it.
bool is_kept_change(const json& in_entry) {
    if (!in_entry.is_object()) return false;
    const auto uid = in_entry.find("uid");
    const auto key = in_entry.find("key");
    const auto change = in_entry.find("change");
    return uid != in_entry.end() && uid->is_string() && key != in_entry.end() && key->is_string() &&
           !key->get<std::string>().empty() && change != in_entry.end() && change->is_object();
}

// The kept changes of that stored value: a list's entries of their shape,
// or an older store's single change of the stores' account (whoever logs in
// first), keyed by what it holds so that every load sends it with one key.
json kept_changes(const json& in_stored) {
    // Anything that is neither a list nor a filled object, null included, gives an empty list.
    json list = json::array();
    if (in_stored.is_array()) {
        for (const json& entry : in_stored)
            if (is_kept_change(entry)) list.push_back(entry);
    } else if (in_stored.is_object() && !in_stored.empty()) {
        list.push_back({{"uid", ""}, {"key", "kept-" + rt::sha1::hex(in_stored.dump())}, {"change", in_stored}});
    }
    return list;
}
}  // namespace

save_data::save_data(guard in_guard) : account_store(in_guard, DATA_NAME) {}

// Needs the very same day: a mark from an earlier or a later day is not today.
bool save_data::day_mark::is(const rt::local_date& in_today) const {
    return year == in_today.year && month == in_today.month && date == in_today.day;
}

bool save_data::day_mark::is_on_or_after(const rt::local_date& in_today) const {
    // A part never stored (NaN) compares false every way: no day.
    const double today[] = {static_cast<double>(in_today.year), static_cast<double>(in_today.month),
                            static_cast<double>(in_today.day)};
    // Compared from year to day, and the first part that differs decides: month 3, day 1 is after
    // month 2, day 28 of the same year, though its day is lower.
    const double mark[] = {year, month, date};
    for (int part = 0; part < 3; ++part) {
        // Written as a negated >= so that NaN is refused too; a plain < would let it pass on to
        // the next part.
        if (!(mark[part] >= today[part])) return false;
        if (mark[part] > today[part]) return true;
    }
    return true;
}

void save_data::day_mark::set(const rt::local_date& in_today) {
    year = in_today.year;
    month = in_today.month;
    date = in_today.day;
}

rt::local_date save_data::today() { return rt::to_local(rt::loop::current().time().wall_ms()); }

// Changes members only; reset does the writing. A mark of zeros lies before any real day, so it
// agrees with the cleared flags below. offline_changes_ is left out on purpose of reset, which
// carries it over.
void save_data::set_defaults() {
    use_bgm_ = true;
    use_effect_ = true;
    did_show_prologue_ = false;
    total_play_count_ = 0;
    total_survival_score_ = 0;
    minor_update_ = {0, 0, 0};
    card_suggest_ = {0, 0, 0};
    revival_free_ = {0, 0, 0};
    msg_heart_count_ = -1;
    msg_item_count_ = -1;
    offline_baseline_ = nullptr;
    unsent_run_ends_ = json::array();
    message_option_account_.reset();
    did_show_minor_update_popup_today_ = false;
    did_show_card_suggest_today_ = false;
    did_use_revival_free_today_ = false;
}

bool save_data::load() {
    // Set before the read, because a failed read goes through reset, whose write is refused while
    // this is false.
    did_load_ = true;
    const std::optional<json> object = read_object();
    if (!object) {
        reset();
        return false;
    }
    const json& o = *object;
    use_bgm_ = read_bool(o, KEY_USE_BGM);
    use_effect_ = read_bool(o, KEY_USE_EFFECT);
    did_show_prologue_ = read_bool(o, KEY_DID_SHOW_PROLOGUE);
    total_play_count_ = read_whole<std::uint32_t>(o, KEY_TOTAL_PLAY_COUNT);
    total_survival_score_ = read_number(o, KEY_TOTAL_SURVIVAL_SCORE, 0);
    minor_update_ = {read_number(o, KEY_MINOR_UPDATE_YEAR, NOT_A_NUMBER),
                     read_number(o, KEY_MINOR_UPDATE_MONTH, NOT_A_NUMBER),
                     read_number(o, KEY_MINOR_UPDATE_DATE, NOT_A_NUMBER)};
    card_suggest_ = {read_number(o, KEY_CARD_SUGGEST_YEAR, NOT_A_NUMBER),
                     read_number(o, KEY_CARD_SUGGEST_MONTH, NOT_A_NUMBER),
                     read_number(o, KEY_CARD_SUGGEST_DATE, NOT_A_NUMBER)};
    revival_free_ = {read_number(o, KEY_REVIVAL_FREE_YEAR, NOT_A_NUMBER),
                     read_number(o, KEY_REVIVAL_FREE_MONTH, NOT_A_NUMBER),
                     read_number(o, KEY_REVIVAL_FREE_DATE, NOT_A_NUMBER)};
    msg_heart_count_ = read_whole<std::int32_t>(o, KEY_MSG_HEART_COUNT);
    msg_item_count_ = read_whole<std::int32_t>(o, KEY_MSG_ITEM_COUNT);
    did_show_account_change_help_popup_ = read_bool(o, KEY_DID_SHOW_ACCOUNT_CHANGE_HELP);
    offline_baseline_ = object_or_null(o, KEY_OFFLINE_BASELINE);
    offline_changes_ = json::array();
    if (const auto changes = o.find(KEY_OFFLINE_CHANGES); changes != o.end()) offline_changes_ = kept_changes(*changes);
    // An account counts only with both the pending flag and a text uid. write stores an empty uid
    // when there is none, so the flag is what tells the two cases apart.
    message_option_account_.reset();
    if (const auto account = o.find(KEY_MESSAGE_OPTION_UID);
        read_bool(o, KEY_MESSAGE_OPTION_PENDING) && account != o.end() && account->is_string())
        message_option_account_ = account->get<std::string>();
    unsent_run_ends_ = json::array();
    if (const auto ends = o.find(KEY_UNSENT_RUN_END); ends != o.end()) {
        // A single object is taken as a list of one; entries that are not objects are dropped.
        if (ends->is_object()) unsent_run_ends_.push_back(*ends);
        if (ends->is_array())
            for (const json& end : *ends)
                if (end.is_object()) unsent_run_ends_.push_back(end);
    }

    // Today is taken once, here; it holds until the next load.
    const rt::local_date now = today();
    did_show_minor_update_popup_today_ = minor_update_.is(now);
    did_show_card_suggest_today_ = card_suggest_.is(now);
    // A mark later than today, as after the device's clock was set back, still counts as used
    // here, while the two popups above ask for the same day.
    did_use_revival_free_today_ = revival_free_.is_on_or_after(now);
    return true;
}

bool save_data::save() { return write(); }

bool save_data::write() {
    // Before load the members do not reflect the store, and writing them would replace the
    // player's stored settings.
    if (!did_load_) return false;
    // Fields this class does not write are kept as stored.
    json o = read_object().value_or(json::object());
    o[KEY_USE_BGM] = use_bgm_;
    o[KEY_USE_EFFECT] = use_effect_;
    o[KEY_DID_SHOW_PROLOGUE] = did_show_prologue_;
    o[KEY_TOTAL_PLAY_COUNT] = total_play_count_;
    o[KEY_TOTAL_SURVIVAL_SCORE] = number_or_null(total_survival_score_);
    o[KEY_MINOR_UPDATE_YEAR] = number_or_null(minor_update_.year);
    o[KEY_MINOR_UPDATE_MONTH] = number_or_null(minor_update_.month);
    o[KEY_MINOR_UPDATE_DATE] = number_or_null(minor_update_.date);
    o[KEY_CARD_SUGGEST_YEAR] = number_or_null(card_suggest_.year);
    o[KEY_CARD_SUGGEST_MONTH] = number_or_null(card_suggest_.month);
    o[KEY_CARD_SUGGEST_DATE] = number_or_null(card_suggest_.date);
    o[KEY_REVIVAL_FREE_YEAR] = number_or_null(revival_free_.year);
    o[KEY_REVIVAL_FREE_MONTH] = number_or_null(revival_free_.month);
    o[KEY_REVIVAL_FREE_DATE] = number_or_null(revival_free_.date);
    o[KEY_MSG_HEART_COUNT] = msg_heart_count_;
    o[KEY_MSG_ITEM_COUNT] = msg_item_count_;
    o[KEY_DID_SHOW_ACCOUNT_CHANGE_HELP] = did_show_account_change_help_popup_;
    o[KEY_MESSAGE_OPTION_PENDING] = message_option_account_.has_value();
    o[KEY_MESSAGE_OPTION_UID] = message_option_account_.value_or("");
    // An empty list is stored as null, which load turns back into an empty list.
    o[KEY_UNSENT_RUN_END] = unsent_run_ends_.empty() ? json(nullptr) : unsent_run_ends_;
    o[KEY_OFFLINE_BASELINE] = offline_baseline_;
    o[KEY_OFFLINE_CHANGES] = offline_changes_.empty() ? json(nullptr) : offline_changes_;
    return write_object(o);
}

void save_data::reset() {
    // The kept changes wait for their own accounts, whoever plays next.
    json kept = std::move(offline_changes_);
    // This clears the baseline and the unsent run ends. Offline play not yet turned into a change
    // is lost with the baseline, so take_change has to run before a reset that should keep it.
    set_defaults();
    offline_changes_ = std::move(kept);
    write();
}

// True only for the call that raises the flag; later calls change and write nothing. The day is
// read afresh, so the mark names the day of use even if the game was loaded the day before. Flag
// and mark must belong to the same feature, as load derives one from the other.
bool save_data::set_once_a_day(bool& in_flag, day_mark& in_mark) {
    if (in_flag) return false;
    in_flag = true;
    in_mark.set(today());
    save();
    return true;
}

bool save_data::set_show_minor_update_popup() {
    return set_once_a_day(did_show_minor_update_popup_today_, minor_update_);
}

bool save_data::set_show_card_suggest() { return set_once_a_day(did_show_card_suggest_today_, card_suggest_); }

bool save_data::set_use_revival_free_today() { return set_once_a_day(did_use_revival_free_today_, revival_free_); }

void save_data::set_use_bgm(bool in_value) {
    // An unchanged value neither writes the store nor stops the music.
    if (in_value == use_bgm_) return;
    use_bgm_ = in_value;
    save();
    // Switching music on starts nothing: the screen starts its track when
    // the popup that changed the switch raises "event_play_bgm".
    if (!in_value) sound::SoundManager::getInstance().stop_bgm();
}

void save_data::set_use_effect(bool in_value) {
    use_effect_ = in_value;
    save();
}

void save_data::set_did_show_prologue(bool in_value) {
    did_show_prologue_ = in_value;
    save();
}

void save_data::set_total_play_count(std::uint32_t in_value) {
    total_play_count_ = in_value;
    save();
}

void save_data::set_total_survival_score(double in_value) {
    total_survival_score_ = in_value;
    save();
}

void save_data::set_msg_heart_count(std::int32_t in_value) {
    msg_heart_count_ = in_value;
    save();
}

void save_data::set_msg_item_count(std::int32_t in_value) {
    msg_item_count_ = in_value;
    save();
}

void save_data::set_did_show_account_change_help_popup(bool in_value) {
    did_show_account_change_help_popup_ = in_value;
    save();
}

// nullopt clears the pending account; write then stores a false flag and an empty uid.
void save_data::set_message_option_account(std::optional<std::string> in_account) {
    message_option_account_ = std::move(in_account);
    save();
}

// Replaces the whole list, and a value that is not a list clears it. The member has changed even
// when false is returned, so false speaks only of the store.
bool save_data::set_unsent_run_ends(json in_ends) {
    unsent_run_ends_ = json::array();
    if (in_ends.is_array())
        for (json& end : in_ends)
            if (end.is_object()) unsent_run_ends_.push_back(std::move(end));
    return save();
}

bool save_data::set_offline_baseline(json in_baseline) {
    // Whatever is not an object clears the baseline, which is how take_change drops it with
    // nullptr. An empty object still counts as a baseline and stops start_offline from fixing
    // another.
    offline_baseline_ = in_baseline.is_object() ? std::move(in_baseline) : json(nullptr);
    return save();
}

bool save_data::set_offline_changes(json in_changes) {
    // The same filter as on load, so memory never holds an entry that the next load would drop.
    offline_changes_ = kept_changes(in_changes);
    return save();
}

}  // namespace logic::game
