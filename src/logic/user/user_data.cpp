/*
 * Keeps the player's record in memory and routes changes to it through setters that store the
 * value, save the user store and, for the name and the currencies, raise a refresh event. Loading
 * fills the fields directly from a saved record, and saving turns them back into one under the
 * same keys. Server amounts come in by a separate path that logs the difference before replacing
 * what is held. Flags in the record make the load, the first server answer and the profile message
 * request happen once until a reset clears them. The bonus and match-4 calculations at the end
 * read the full set and card managers.
 */
#include "logic/user/user_data.h"

#include <algorithm>
#include <memory>

#include "common_lib/event/common_event.h"
#include "common_lib/owner/owners.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/dress_room/full_set/full_set_enum.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/log/log.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "runtime/codec/utf8.h"
#include "runtime/core/loop.h"

namespace logic::user {

namespace {

// A member the record lacks, or holds in another type, keeps the value in
// memory: a partly written record must not zero the player's money.
void take_number(const user_data::json& in_record, const char* in_key, double& io_value) {
    const auto it = in_record.find(in_key);
    if (it != in_record.end() && it->is_number()) io_value = it->get<double>();
}

void take_int(const user_data::json& in_record, const char* in_key, std::int32_t& io_value) {
    const auto it = in_record.find(in_key);
    if (it != in_record.end() && it->is_number_integer()) io_value = it->get<std::int32_t>();
}

void take_flag(const user_data::json& in_record, const char* in_key, bool& io_value) {
    const auto it = in_record.find(in_key);
    if (it != in_record.end() && it->is_boolean()) io_value = it->get<bool>();
}

// Unlike the other helpers, a value already in memory wins over the record's; an empty string
// counts as unset.
void take_text_if_unset(const user_data::json& in_record, const char* in_key, std::string& io_value) {
    if (!io_value.empty()) return;
    const auto it = in_record.find(in_key);
    if (it != in_record.end() && it->is_string()) io_value = it->get<std::string>();
}

// A draw of 0.37 becomes 3.7, is cut to 3 and appended as '3'. The result is text because leading
// zeros count.
std::string random_digits(int in_count) {
    std::string digits;
    for (int i = 0; i < in_count; ++i)
        digits += static_cast<char>('0' + static_cast<int>(rt::loop::current().rng().next() * 10));
    return digits;
}

}  // namespace

// The lambda calls new itself because the constructor is private: written inside a member it may
// reach it, while std::make_unique could not.
user_data& user_data::getInstance() {
    return common_lib::owner::account().get<user_data>([] { return std::unique_ptr<user_data>(new user_data()); });
}

namespace {
// Held by the application owner, while user_data hangs on the account owner, so it can be read and
// set without a user_data instance.
std::string& device_id() { return common_lib::owner::value_in<std::string, user_data>(common_lib::owner::application()); }
}  // namespace

const std::string& user_data::device_uuid() { return device_id(); }

void user_data::set_device_uuid(const std::string& in_uuid) { device_id() = in_uuid; }

bool user_data::load(const json& in_record) {
    // Tested before the flag is raised, so an empty record does not use up the one load.
    if (did_load_ || !in_record.is_object() || in_record.empty()) return false;
    did_load_ = true;
    // A user id set before the load (the store login) stays; the record's
    // own is kept apart, as it names the account the stores belong to. The
    // password is never taken: none is ever stored.
    take_text_if_unset(in_record, "uid", stores_uid_);
    // If the login gave "A" and the record says "B", uid_ stays "A" while stores_uid_ becomes "B",
    // and stores_name_another_account() answers true.
    take_text_if_unset(in_record, "uid", uid_);
    take_text_if_unset(in_record, "name", name_);
    name_ = rt::utf8::cut_utf16(name_, MAX_NAME_UNITS);
    // The fields are filled directly because each setter would save while the rest of the record
    // is still unread.
    take_number(in_record, "gold", gold_);
    take_number(in_record, "ruby", ruby_);
    take_int(in_record, "ticket", ticket_);
    take_int(in_record, "login_count", login_count_);
    take_flag(in_record, "is_enable_vibration", is_enable_vibration_);
    take_flag(in_record, "is_enable_message", is_enable_message_);
    take_flag(in_record, "is_enable_push", is_enable_push_);
    take_flag(in_record, "did_accept_terms_and_services", did_accept_terms_and_services_);
    return true;
}

// The keys must match those load() reads, or a member silently keeps its default after a restart.
// stores_uid_ is not written: the record always goes out under uid_.
user_data::json user_data::save() const {
    json record = json::object();
    record["uid"] = uid_;
    record["pw"] = "";
    record["name"] = name_;
    record["gold"] = gold_;
    record["ruby"] = ruby_;
    record["ticket"] = ticket_;
    record["login_count"] = login_count_;
    record["is_enable_vibration"] = is_enable_vibration_;
    record["is_enable_message"] = is_enable_message_;
    record["is_enable_push"] = is_enable_push_;
    record["did_accept_terms_and_services"] = did_accept_terms_and_services_;
    return record;
}

bool user_data::reset() {
    uid_.clear();
    stores_uid_.clear();
    pw_.clear();
    name_.clear();
    gold_ = 0;
    ruby_ = 0;
    ticket_ = 0;
    login_count_ = 0;
    input_msg_.clear();
    did_send_input_msg_req_ = false;
    did_accept_terms_and_services_ = false;
    // Without this, the next account's first server amounts would be reported as a change from the
    // zeros set above, say from 0 to 500 gold.
    is_first_ = true;
    // Lets load() take a record again after the logout.
    did_load_ = false;
    save_store();
    return true;
}

bool user_data::load_from_server(double in_gold, double in_ruby, const std::string& in_usage) {
    // The first server amounts of a run are where the player stands, not a change.
    if (is_first_) {
        is_first_ = false;
    } else {
        // The report needs the old and the new amounts side by side, so it must run before the
        // fields are overwritten.
        log::log& report = log::log::getInstance();
        const std::int32_t stage_level = stage_data::stage_data_manager::getInstance().current_stage_lv();
        report.check_gold(in_usage, gold_, in_gold, stage_level);
        report.check_ruby(in_usage, ruby_, in_ruby, stage_level);
    }
    gold_ = in_gold;
    ruby_ = in_ruby;
    // One save covers both amounts, and the events follow only when both are set, so a gold
    // listener that also reads ruby() gets the new value.
    save_store();
    dispatch_event(EVENT_REFRESH_GOLD);
    dispatch_event(EVENT_REFRESH_RUBY);
    return true;
}

void user_data::dispatch_event(const std::string& in_name, rt::payload in_obj) {
    rt::payload wrapped;
    wrapped.set("obj", std::move(in_obj));
    common_lib::event::common_event event(in_name, std::move(wrapped));
    dispatch(event);
}

rt::subscription user_data::listen(const std::string& in_name, std::function<void(const rt::payload&)> in_fn) {
    return add_listener(in_name, [fn = std::move(in_fn)](rt::event& in_event) { fn(in_event.data["obj"]); });
}

bool user_data::check_make_account() {
    if (has_account()) return false;
    game::game_manager::getInstance().show_popup(POPUP_NICKNAME_MAKE);
    return true;
}

bool user_data::make_random_uid() {
    uid_ = random_digits(12);
    return true;
}

bool user_data::make_random_pw() {
    pw_ = random_digits(12);
    return true;
}

bool user_data::make_random_name() {
    // Four letters and eight digits make exactly MAX_NAME_UNITS, so the cut in load() leaves a
    // generated name whole.
    name_ = "Kolu" + random_digits(8);
    return true;
}

void user_data::set_uid(const std::string& in_uid) {
    uid_ = in_uid;
    save_store();
}

void user_data::set_pw(const std::string& in_pw) {
    pw_ = in_pw;
    // The password itself does not reach the record, as save() writes "pw" empty.
    save_store();
}

void user_data::set_name(const std::string& in_name) {
    // Cut here as in load(), so the name in memory has the same limit whichever way it came. An
    // empty name makes has_account() false.
    name_ = rt::utf8::cut_utf16(in_name, MAX_NAME_UNITS);
    save_store();
    dispatch_event(EVENT_REFRESH_NAME);
}

void user_data::set_gold(double in_gold) {
    // An amount below zero is held as 0: with 20 gold, setting -10 leaves 0.
    gold_ = in_gold < 0 ? 0 : in_gold;
    save_store();
    dispatch_event(EVENT_REFRESH_GOLD);
}

void user_data::set_ruby(double in_ruby) {
    ruby_ = in_ruby < 0 ? 0 : in_ruby;
    save_store();
    dispatch_event(EVENT_REFRESH_RUBY);
}

void user_data::set_ticket(std::int32_t in_ticket) {
    const std::int32_t before = ticket_;
    // Clamped before the comparison, so only tickets really held count as spent: going from 5 to
    // -2 adds 5 to the achievement, not 7. A rise adds nothing.
    ticket_ = in_ticket < 0 ? 0 : in_ticket;
    // Tickets spent count for their achievement.
    if (before > ticket_)
        achievement::achievement_info_manager::getInstance().add_value(
            achievement::achievement_enum::TYPE_USE_CRYSTAL, achievement::achievement_enum::CONDITION_USE_CRYSTAL,
            before - ticket_);
    save_store();
    dispatch_event(EVENT_REFRESH_TICKET);
}

void user_data::set_login_count(std::int32_t in_count) {
    login_count_ = in_count;
    save_store();
}

// The option setters save but raise no event, unlike those of the currencies.
void user_data::set_is_enable_vibration(bool in_value) {
    is_enable_vibration_ = in_value;
    save_store();
}

void user_data::set_is_enable_message(bool in_value) {
    is_enable_message_ = in_value;
    save_store();
}

void user_data::set_is_enable_push(bool in_value) {
    is_enable_push_ = in_value;
    save_store();
}

void user_data::set_did_accept_terms_and_services(bool in_value) {
    did_accept_terms_and_services_ = in_value;
    save_store();
}

const std::string& user_data::input_msg() {
    if (!did_send_input_msg_req_) {
        // Raised before sending, so a read made during the send does not start a second request.
        // The send's result is not looked at, so a failed one is not repeated until reset() clears
        // the flag.
        did_send_input_msg_req_ = true;
        user_connect_manager::getInstance().send_get_input_msg_req();
        // Static because the function returns a reference, which must outlive the call.
        static const std::string none;
        return none;
    }
    return input_msg_;
}

void user_data::set_input_msg(const std::string& in_msg) {
    input_msg_ = in_msg;
    // Goes out on the game bus, not on this record's own dispatcher, so listen() does not hear it.
    // The message is not part of the saved record, hence no save.
    game::game_bus::dispatch_event(game::game_enum::EVENT_REFRESH_USER_MSG);
}

void user_data::save_store() const { save_data::getInstance().save(); }

namespace {

using dress_room::full_set::full_set_manager;
using dress_room::full_set::info::full_set_info_manager;

// Other negative numbers and those too large for 32 bits become UINT32_MAX instead of wrapping:
// 4294967296 would otherwise turn into set 0.
std::uint32_t full_set_of(std::int64_t in_full_set) {
    if (-1 == in_full_set) return full_set_manager::getInstance().current_full_set_index();
    return 0 > in_full_set || UINT32_MAX < in_full_set ? UINT32_MAX : static_cast<std::uint32_t>(in_full_set);
}

}  // namespace

void user_data::calc_tile_effect_type() {
    constexpr unsigned MAX_LEVEL = 4;
    const unsigned costume =
        dress_room::full_set::full_set_enum::TYPE_VIKING == full_set_manager::getInstance().equip_full_set_index() ? 1 : 0;
    // A card level of 2 with the costume gives 3; a level of 4 with it gives 5, which is capped to
    // 4.
    tile_effect_type_ = std::min(MAX_LEVEL, card::card_manager::getInstance().check_use_tile4_effect_card() + costume);
}

// The two percentages are added, not compounded: 10 from the set and 5 from the cards give 15.
// With -1 for the set, the result follows what is worn at the time of the call.
std::int32_t user_data::calc_gold_add(std::int64_t in_full_set, std::int64_t in_card1, std::int64_t in_count1,
                                      std::int64_t in_card2, std::int64_t in_count2) {
    return static_cast<std::int32_t>(full_set_info_manager::getInstance().gold_add(full_set_of(in_full_set))) +
           card::card_manager::getInstance().calc_gold_add(in_card1, in_count1, in_card2, in_count2);
}

// Built like calc_gold_add, with the same handling of the set number, so both bonuses can be asked
// for with the same arguments.
std::int32_t user_data::calc_score_add(std::int64_t in_full_set, std::int64_t in_card1, std::int64_t in_count1,
                                       std::int64_t in_card2, std::int64_t in_count2) {
    return static_cast<std::int32_t>(full_set_info_manager::getInstance().score_add(full_set_of(in_full_set))) +
           card::card_manager::getInstance().calc_score_add(in_card1, in_count1, in_card2, in_count2);
}

}  // namespace logic::user
