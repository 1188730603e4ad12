#include "support/game_server/player_changes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "runtime/codec/json_codec.h"
#include "support/game_server/kept_figure.h"

namespace kolu_test {

namespace {

using json = rt::json_value;
// A row's columns: the device's value, or none where it changed nothing.
using row = std::vector<std::optional<std::int64_t>>;
using rows = std::map<std::int64_t, row>;

// The families of one row, key 0, and their widths.
constexpr std::size_t USER_COLUMNS = 3;
constexpr std::size_t HEART_COLUMNS = 3;

// A whole number as JSON writes one (60 or 60.0); none for anything else.
std::optional<std::int64_t> whole_of(const json& in_value) {
    if (in_value.is_number_unsigned()) {
        const auto value = in_value.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (in_value.is_number_integer()) return in_value.get<std::int64_t>();
    if (!in_value.is_number_float()) return std::nullopt;
    const double value = in_value.get<double>();
    // Well inside the range of a figure, so the cast is exact.
    if (!std::isfinite(value) || value != std::trunc(value) || std::fabs(value) > 9.0e18) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// A row key: a decimal whole number, digits only.
std::optional<std::int64_t> key_of(const std::string& in_text) {
    if (in_text.empty() || !std::all_of(in_text.begin(), in_text.end(), [](unsigned char in_c) { return std::isdigit(in_c); }))
        return std::nullopt;
    std::int64_t key = 0;
    const auto [end, error] = std::from_chars(in_text.data(), in_text.data() + in_text.size(), key);
    if (error != std::errc() || end != in_text.data() + in_text.size()) return std::nullopt;
    return key;
}

// The member of that name of an object, or null.
const json& member(const json& in_object, const char* in_name) {
    static const json none;
    if (!in_object.is_object()) return none;
    const auto found = in_object.find(in_name);
    return found == in_object.end() ? none : *found;
}

// A table family's rows of in_width columns, each null or a whole number;
// rows of another shape, and rows that change nothing, are left out.
rows rows_of(const json& in_family, std::size_t in_width) {
    rows read;
    if (!in_family.is_object()) return read;
    for (const auto& [text, values] : in_family.items()) {
        const std::optional<std::int64_t> key = key_of(text);
        if (!key || !values.is_array() || values.size() != in_width) continue;
        row columns;
        for (const json& value : values) {
            if (value.is_null()) {
                columns.emplace_back();
                continue;
            }
            const std::optional<std::int64_t> whole = whole_of(value);
            if (!whole) break;
            columns.emplace_back(whole);
        }
        const bool changes = std::any_of(columns.begin(), columns.end(), [](const auto& in_v) { return in_v.has_value(); });
        if (columns.size() == in_width && changes) read.emplace(*key, std::move(columns));
    }
    return read;
}

// The row of key 0 of a one-row family, or none.
const row* only_row(const rows& in_rows) {
    const auto found = in_rows.find(0);
    return found == in_rows.end() ? nullptr : &found->second;
}

std::int64_t below_nothing(std::int64_t in_figure) {
    if (0 <= in_figure) return 0;
    return in_figure == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -in_figure;
}

// One change being laid on, and the shortfalls it leaves.
class laying {
public:
    // The count's change added to the figure, even below nothing.
    void count(std::int64_t& io_figure, const std::optional<std::int64_t>& in_change, const char* in_family,
               std::int64_t in_key, std::size_t in_column) {
        if (!in_change) return;
        const std::int64_t before = io_figure;
        io_figure = saturated_sum(io_figure, *in_change);
        note(before, io_figure, in_family, in_key, in_column);
    }
    void count(std::string& io_amount, const std::optional<std::int64_t>& in_change, const char* in_family,
               std::int64_t in_key, std::size_t in_column) {
        if (!in_change) return;
        std::int64_t figure = whole_number(io_amount).value_or(0);
        count(figure, in_change, in_family, in_key, in_column);
        io_amount = std::to_string(figure);
    }
    // How much further below nothing a count went from in_before to in_after.
    void note(std::int64_t in_before, std::int64_t in_after, const char* in_family, std::int64_t in_key,
              std::size_t in_column) {
        const std::int64_t shortfall = below_nothing(in_after) - below_nothing(in_before);
        if (0 < shortfall)
            shortfalls_ += std::string("|") + in_family + "|" + std::to_string(in_key) + "|" + std::to_string(in_column) +
                           "|" + std::to_string(shortfall);
    }
    std::string answer() const { return "0|ok" + shortfalls_; }

private:
    std::string shortfalls_;
};

// A reward the device counted that the server paid already comes off the
// change's count in that column of the one-row family.
void take_off(rows& io_rows, std::size_t in_width, std::size_t in_column, std::int64_t in_count) {
    row& only = io_rows.try_emplace(0, row(in_width)).first->second;
    only[in_column] = saturated_sum(only[in_column].value_or(0), -in_count);
}

// The whole number at in_at of an array; none for another value.
std::optional<std::int64_t> whole_at(const json& in_array, std::size_t in_at) { return whole_of(in_array[in_at]); }

// The message family: taken by the server's index, made by the device,
// dropped (the device's own, taken back). A reward the stand-in pays at a
// take (gold, rubies, hearts) that was paid already elsewhere comes off
// the change's money and hearts. Entries of another shape are left out.
void lay_messages(const json& in_message, player_mailbox& io_box, rows& io_user, rows& io_heart) {
    const auto pay_back = [&](std::int64_t in_type, std::int64_t in_count) {
        if (player_mailbox::TYPE_GOLD == in_type) take_off(io_user, USER_COLUMNS, 0, in_count);
        if (player_mailbox::TYPE_RUBY == in_type) take_off(io_user, USER_COLUMNS, 1, in_count);
        if (player_mailbox::TYPE_HEART == in_type) take_off(io_heart, HEART_COLUMNS, 0, in_count);
    };
    auto& messages = io_box.messages;
    const auto entries = [&](const char* in_name, std::size_t in_size) {
        std::vector<json> shaped;
        const json& list = member(in_message, in_name);
        if (list.is_array())
            for (const json& entry : list)
                if (entry.is_array() && entry.size() == in_size) shaped.push_back(entry);
        return shaped;
    };
    for (const json& entry : entries("taken", 3)) {
        const auto index = whole_at(entry, 0);
        const auto type = whole_at(entry, 1);
        const auto count = whole_at(entry, 2);
        if (!index || !type || !count || *count < 0) continue;
        const auto found = std::find_if(messages.begin(), messages.end(),
                                        [&](const player_mailbox::message& in_m) { return in_m.index == *index; });
        if (found != messages.end()) messages.erase(found);
        else pay_back(*type, *count);
    }
    for (const json& entry : entries("made", 4)) {
        const auto type = whole_at(entry, 1);
        const auto count = whole_at(entry, 2);
        if (!entry[0].is_string() || !type || !count || *count < 0 || !whole_at(entry, 3)) continue;
        io_box.add(entry[0].get<std::string>(), *type, *count, true);
    }
    for (const json& entry : entries("dropped", 3)) {
        const auto type = whole_at(entry, 1);
        const auto count = whole_at(entry, 2);
        if (!entry[0].is_string() || !type || !count || *count < 0) continue;
        const std::string sender = entry[0].get<std::string>();
        const auto found = std::find_if(messages.begin(), messages.end(), [&](const player_mailbox::message& in_m) {
            return in_m.made_by_device && in_m.sender == sender && in_m.type == *type && in_m.count == *count;
        });
        if (found != messages.end()) messages.erase(found);
        else pay_back(*type, *count);
    }
}

// The sets owned (a mark each) with their experience, and the worn set the
// user family chooses, if it is owned then.
void lay_dress(const rows& in_dress, const row* in_user, const std::string& in_uid,
               const player_changes::records& io_records, laying& io_laying) {
    const bool chooses = in_user && (*in_user)[2].has_value();
    const std::int64_t worn_choice = chooses ? (*in_user)[2].value_or(0) : 0;
    if (in_dress.empty() && !chooses) return;
    player_progress& progress = io_records.progress;
    std::map<std::int64_t, std::int64_t> sets = io_records.dress.owned(in_uid);
    // The worn set's experience lives in the progress record while worn.
    const std::int64_t worn = whole_number(progress.full_set).value_or(0);
    if (sets.count(worn)) sets[worn] = whole_number(progress.full_set_exp).value_or(0);
    for (const auto& [index, columns] : in_dress) {
        if (columns[0] && 1 <= *columns[0]) sets.try_emplace(index, 0);
        if (sets.count(index)) io_laying.count(sets[index], columns[1], "dress", index, 1);
    }
    if (chooses && sets.count(worn_choice)) progress.full_set = std::to_string(worn_choice);
    const auto now_worn = sets.find(whole_number(progress.full_set).value_or(0));
    if (now_worn != sets.end()) progress.full_set_exp = std::to_string(now_worn->second);
    io_records.dress.set_owned(in_uid, std::move(sets));
}

void lay_cards(const rows& in_cards, const rows& in_equip, const std::string& in_uid, player_cards& io_cards,
               laying& io_laying) {
    const row* equip = only_row(in_equip);
    if (in_cards.empty() && !equip) return;
    player_cards::record mine = io_cards.of(in_uid);
    for (const auto& [index, columns] : in_cards) io_laying.count(mine.copies[index], columns[0], "card", index, 0);
    if (equip)
        for (std::size_t slot = 0; slot < mine.slots.size(); ++slot)
            if ((*equip)[slot]) mine.slots[slot] = *(*equip)[slot];
    io_cards.set_record(in_uid, std::move(mine));
}

void lay_items(const rows& in_items, const std::string& in_uid, player_shop& io_shop, laying& io_laying) {
    if (in_items.empty()) return;
    game_server_items owned = io_shop.items(in_uid);
    for (const auto& [index, columns] : in_items) io_laying.count(owned[index], columns[0], "item", index, 0);
    io_shop.set_items(in_uid, std::move(owned));
}

// The helps seen, the stages' best scores and stars, the worlds' stars and
// unlocks: the higher stands.
void lay_map(const json& in_changes, player_progress& io_progress) {
    for (const auto& [type, columns] : rows_of(member(in_changes, "help"), 1)) {
        const std::string seen = std::to_string(type);
        auto& helps = io_progress.helps;
        if (1 <= *columns[0] && std::find(helps.begin(), helps.end(), seen) == helps.end()) helps.push_back(seen);
    }
    for (const auto& [level, columns] : rows_of(member(in_changes, "stage"), 2)) {
        player_progress::stage_result& stage = io_progress.stages[level];
        stage.score = std::max(stage.score, columns[0].value_or(stage.score));
        stage.star = std::max(stage.star, columns[1].value_or(stage.star));
    }
    for (const auto& [level, columns] : rows_of(member(in_changes, "world"), 2)) {
        player_progress::world_result& world = io_progress.worlds[level];
        world.star = std::max(world.star, columns[0].value_or(world.star));
        world.did_unlock = world.did_unlock || 1 <= columns[1].value_or(0);
    }
}

// Both sides refill with time, so the sum is held to the slots, or to
// either side's count above them (a heart given beyond the slots stays);
// hearts are never owed.
void lay_hearts(const row* in_heart, game_server_hearts& io_hearts, laying& io_laying) {
    if (!in_heart) return;
    const std::optional<std::int64_t>& count = (*in_heart)[0];
    const std::optional<std::int64_t>& slots = (*in_heart)[1];
    const std::optional<std::int64_t>& held = (*in_heart)[2];
    io_hearts.max_heart = std::max(io_hearts.max_heart, slots.value_or(io_hearts.max_heart));
    if (!count) return;
    const std::int64_t server = io_hearts.heart;
    const std::int64_t sum = saturated_sum(server, *count);
    io_laying.note(server, sum, "heart", 0, 0);
    const std::int64_t cap = std::max({io_hearts.max_heart, server, held.value_or(0)});
    io_hearts.heart = std::clamp<std::int64_t>(sum, 0, cap);
}

// The level opened (the higher) and the one chosen (the device's, when it
// is open), as the online requests would take them.
void lay_survival(const row* in_levels, const std::string& in_uid, player_survival& io_survival) {
    if (!in_levels) return;
    player_survival::record mine = io_survival.of(in_uid);
    const std::optional<std::int64_t>& opened = (*in_levels)[0];
    const std::optional<std::int64_t>& chosen = (*in_levels)[1];
    if (opened && 1 <= *opened && *opened <= player_survival::LAST_LEVEL)
        mine.enable_level = std::max(mine.enable_level, *opened);
    if (chosen && 1 <= *chosen && *chosen <= mine.enable_level) mine.current_level = *chosen;
    io_survival.set_record(in_uid, std::move(mine));
}

// An achievement's level is a best in the order levels are reached: -1,
// every level taken, is past them all.
std::int64_t reached(std::int64_t in_level) { return 0 > in_level ? std::numeric_limits<std::int64_t>::max() : in_level; }

void lay_achievements(const json& in_changes, const std::string& in_uid, player_achievement& io_achievements,
                      laying& io_laying) {
    const rows achievements = rows_of(member(in_changes, "achievement"), 2);
    if (!achievements.empty()) {
        auto mine = io_achievements.achievements(in_uid);
        for (const auto& [index, columns] : achievements) {
            player_achievement::progress& entry = mine[index];
            const std::optional<std::int64_t> level = columns[0];
            if (level && -1 <= *level && reached(*level) > reached(entry.level)) entry.level = *level;
            io_laying.count(entry.value, columns[1], "achievement", index, 1);
        }
        io_achievements.set_achievements(in_uid, std::move(mine));
    }
    // A day's goals count on that day only.
    const json& daily = member(in_changes, "achievement_daily");
    const json& day = member(daily, "day");
    if (!day.is_string() || day.get<std::string>() != io_achievements.goal_day()) return;
    const rows goals = rows_of(member(daily, "rows"), 2);
    if (goals.empty()) return;
    auto mine = io_achievements.dailies(in_uid);
    for (const auto& [index, columns] : goals) {
        player_achievement::daily& entry = mine[index];
        io_laying.count(entry.value, columns[0], "achievement_daily", index, 0);
        entry.received = entry.received || 1 <= columns[1].value_or(0);
    }
    io_achievements.set_dailies(in_uid, std::move(mine));
}

}  // namespace

std::string player_changes::answer(const game_server_request& in_request, const records& io_records) {
    const rt::json_parse_result parsed = rt::json_codec::parse(in_request.field("changes").value_or(""));
    if (!parsed.ok() || !parsed.value.is_object()) return "0|fail";
    const json& changes = parsed.value;
    const std::string uid = in_request.field("uid").value_or("");
    laying laid;
    rows user = rows_of(member(changes, "user"), USER_COLUMNS);
    rows heart = rows_of(member(changes, "heart"), HEART_COLUMNS);
    // The messages first: they may take rewards off the money and hearts.
    lay_messages(member(changes, "message"), io_records.mailbox, user, heart);

    player_progress& progress = io_records.progress;
    const row* user_row = only_row(user);
    if (user_row) {
        laid.count(progress.gold, (*user_row)[0], "user", 0, 0);
        laid.count(progress.ruby, (*user_row)[1], "user", 0, 1);
    }
    const rows tickets = rows_of(member(changes, "ticket"), 1);
    if (const row* only = only_row(tickets)) laid.count(progress.ticket, (*only)[0], "ticket", 0, 0);
    lay_items(rows_of(member(changes, "item"), 1), uid, io_records.shop, laid);
    lay_cards(rows_of(member(changes, "card"), 1), rows_of(member(changes, "card_equip"), 2), uid, io_records.cards, laid);
    lay_dress(rows_of(member(changes, "dress"), 2), user_row, uid, io_records, laid);
    lay_map(changes, progress);
    lay_hearts(only_row(heart), progress.hearts, laid);
    const rows levels = rows_of(member(changes, "survival_lv"), 2);
    lay_survival(only_row(levels), uid, io_records.survival);
    lay_achievements(changes, uid, io_records.achievements, laid);
    return laid.answer();
}

}  // namespace kolu_test
