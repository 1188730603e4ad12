/*
 * Holds the message box in memory and writes it through save_data when it changes. Beside the
 * messages it keeps the set of indexes the server's last box brought, which tells the server's
 * messages from those made on the device. That set has three states: unknown, known and empty, or
 * filled; box_record and get_empty_index depend on it. Bulk changes push without saving and then
 * save once. The manager also decides whether a reward may be taken yet, and shows the notice for
 * a reward while asking the server for fresh figures.
 */
#include "logic/message/message_manager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/friend/friend_manager.h"
#include "logic/game/game_manager.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/item/item_connect_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_enum.h"
#include "logic/message/save_data.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/ticket_shop/connect_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/util/answer_reader.h"
#include "runtime/core/loop.h"
#include "runtime/events/payload.h"

namespace logic::message {

namespace {

using reward::reward_enum;

bool is_card_draw(std::uint32_t in_type) {
    return reward_enum::TYPE_PICK_CARD_NORMAL == in_type || reward_enum::TYPE_PICK_CARD_RARE == in_type ||
           reward_enum::TYPE_PICK_CARD_ABOVE_A == in_type;
}

}  // namespace

message_manager& message_manager::getInstance() {
    return common_lib::owner::account().get<message_manager>([] { return std::make_unique<message_manager>(guard{}); });
}

// The keys are positions in the box, not message indexes; load needs them to restore the order.
message_manager::json message_manager::save() const {
    json list = json::object();
    for (std::size_t position = 0; position < data_.size(); ++position)
        list[std::to_string(position)] = data_[position].save();
    return list;
}

// False only for null, meaning nothing was stored. Entries are added to the box as it stands, and
// one that push_data refuses is skipped without failing the load.
bool message_manager::load(const json& in_list) {
    if (in_list.is_null()) return false;
    if (in_list.is_object()) {
        // Positions are decimal keys: read in their number order, so the
        // box comes back in the order it was saved.
        std::map<std::int64_t, const json*> ordered;
        // A key that is no number is passed over. As numbers "10" comes after "2", which it would
        // not as text.
        for (const auto& [key, value] : in_list.items())
            if (const auto position = util::answer_reader({key}).to_int(0)) ordered.emplace(*position, &value);
        for (const auto& [position, value] : ordered) {
            data::message_data message(0, "", 0, 0, 0);
            if (message.load(*value)) push_data(message, false, false);
        }
    }
    dispatch_count(total_size());
    return true;
}

bool message_manager::reset_data() {
    data_.clear();
    // Known and empty, not unknown: from here on no index counts as the server's.
    server_indexes_.emplace();
    save_store();
    return true;
}

// Replaces everything, the device's own messages included. An index is noted only if push_data
// took the record, so a message of a type that can't be received isn't later counted as a server
// message gone from the box.
void message_manager::take_server_box(const std::vector<data::message_data>& in_records) {
    data_.clear();
    server_indexes_.emplace();
    for (const data::message_data& record : in_records)
        if (push_data(record, false, false)) server_indexes_->insert(record.index());
    save_store();
}

message_manager::json message_manager::box_record() const { return box_change::record_of(data_, server_indexes_); }

// Null stands for unknown and an empty array for known but none; load_server_indexes keeps the two
// apart.
message_manager::json message_manager::save_server_indexes() const {
    if (!server_indexes_) return nullptr;
    json indexes = json::array();
    for (std::uint32_t index : *server_indexes_) indexes.push_back(index);
    return indexes;
}

void message_manager::load_server_indexes(const json& in_value) {
    // Unknown until the whole array has been read. A single bad entry, such as -1 or a text,
    // returns early and leaves it unknown, rather than keeping half a set.
    server_indexes_.reset();
    if (!in_value.is_array()) return;
    std::set<std::uint32_t> indexes;
    for (const json& index : in_value) {
        if (!index.is_number_unsigned() || index.get<std::uint64_t>() > UINT32_MAX) return;
        indexes.insert(index.get<std::uint32_t>());
    }
    server_indexes_ = std::move(indexes);
}

// Keeps the rule that an index occurs once in the box, which delete_data and get_data_using_index
// rely on. Callers that add many messages pass false twice, then save or send the count once
// themselves.
bool message_manager::push_data(const data::message_data& in_message, bool in_need_save, bool in_need_dispatch_count) {
    if (!reward_enum::is_enable_receive(in_message.type())) return false;
    if (get_data_using_index(in_message.index())) return false;
    data_.push_back(in_message);
    if (in_need_save) save_store();
    if (in_need_dispatch_count) dispatch_count(total_size());
    return true;
}

bool message_manager::delete_data(std::uint32_t in_index) {
    const auto found = std::find_if(data_.begin(), data_.end(),
                                    [in_index](const data::message_data& in_message) { return in_message.index() == in_index; });
    if (found == data_.end()) return false;
    // The index stays in server_indexes_, so a server message that was taken can still be
    // recognised and its index isn't given to a new one.
    data_.erase(found);
    save_store();
    return true;
}

// The lowest index free in the box and also unused by the server's last box. With server indexes
// 0, 1, 2 and message 1 already taken, the answer is 3, not 1; reusing 1 would make a device
// message look like the server's.
std::uint32_t message_manager::get_empty_index() const {
    std::uint32_t index = 0;
    while (get_data_using_index(index) || (server_indexes_ && server_indexes_->count(index))) ++index;
    return index;
}

// The pointer goes into data_ and is good only until the next push, delete or reload; null if the
// index isn't there.
const data::message_data* message_manager::get_data_using_index(std::uint32_t in_index) const {
    for (const data::message_data& message : data_)
        if (message.index() == in_index) return &message;
    return nullptr;
}

bool message_manager::has_data(std::uint32_t in_type) const {
    return std::any_of(data_.begin(), data_.end(),
                       [in_type](const data::message_data& in_message) { return in_message.type() == in_type; });
}

// The request list once it is known, the count at login before.
std::uint32_t message_manager::total_size() const {
    const std::size_t listed = friend_::friend_manager::getInstance().request_vec().size();
    // An empty list can't be told from one not yet fetched, so the login count stands in for it.
    // 48 messages and 5 requests make 53, returned as 50.
    const std::uint64_t total = data_.size() + (0 == listed ? friend_request_count_when_login_ : listed);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(total, message_enum::MAX_MSG_COUNT));
}

// Card draws share the gate of the card shop, items have one of their own, and other rewards pass
// freely. A gate missing from the reward data refuses without a popup; a stage not yet cleared
// refuses with one.
bool message_manager::check_enable_take(std::uint32_t in_type) const {
    std::uint32_t gate_type = in_type;
    if (is_card_draw(in_type)) {
        gate_type = reward_enum::TYPE_OPEN_CARD_SHOP;
    } else if (0 > reward_enum::convert_to_item_index(in_type)) {
        return true;
    }
    const reward::reward_data* gate = reward::local_data::getInstance().get_data_using_type(gate_type);
    if (!gate) return false;
    if (stage_data::info::stage_info_manager::getInstance().is_clear_stage(gate->stage_lv(), 0)) return true;
    Session::getInstance().show_error_popup(lang::lang_format::fill(
        lang::text_of(lang::lang_enum::TXT_RECEIVE_AFTER_CLEAR), {std::to_string(gate->stage_lv())}));
    return false;
}

bool message_manager::show_noti_msg(int in_type, const std::string& in_receiver, std::uint32_t in_reward_type,
                                    std::int64_t in_reward_count, const std::string& in_text, double in_delay_ms) {
    rt::payload argument(rt::payload_record{{"type", in_type},
                                            {"receiver", in_receiver},
                                            {"reward_type", static_cast<std::int64_t>(in_reward_type)},
                                            {"reward_count", in_reward_count},
                                            {"msg", in_text}});
    if (0 >= in_delay_ms) {
        game::game_manager::getInstance().show_popup(POPUP_NOTI_MSG, std::move(argument));
        return true;
    }
    // Handles of timers that have run are dropped here, before a new one is added, so the list
    // doesn't grow with every delayed notice.
    std::erase_if(noti_timers_, [](const rt::timer_handle& in_timer) { return !in_timer.active(); });
    noti_timers_.push_back(rt::loop::current().call_after_ms(in_delay_ms, [argument] {
        game::game_manager::getInstance().show_popup(POPUP_NOTI_MSG, argument);
    }));
    return true;
}

// Asks the server for the figure the reward changed, then shows the notice without waiting for the
// answer. A type that fits no branch returns false and shows nothing.
bool message_manager::show_take_reward_msg(std::uint32_t in_type, std::int64_t in_count, bool /*in_is_pick_card_direct*/,
                                           const std::string& in_usage, double in_delay_ms) {
    const std::string text = reward::reward_manager::getInstance().str_reward(in_type, in_count);
    if (reward_enum::TYPE_GOLD == in_type || reward_enum::TYPE_RUBY == in_type) {
        // An empty usage skips the request, but the notice still appears.
        if (!in_usage.empty()) user::user_connect_manager::getInstance().send_my_info_req(in_usage);
    } else if (reward_enum::TYPE_HEART == in_type) {
        heart::heart_connector_manager::getInstance().send_update_heart_req();
    } else if (is_card_draw(in_type)) {
        connect_manager::getInstance().send_get_message_count_req();
    } else if (0 <= reward_enum::convert_to_item_index(in_type)) {
        item::item_connect_manager::getInstance().send_get_item_req();
    } else if (reward_enum::TYPE_CRYSTAL == in_type) {
        ticket_shop::connect_manager::getInstance().send_ticket_get();
    } else {
        return false;
    }
    show_noti_msg(NOTI_TYPE_NORMAL, "", in_type, in_count, text, in_delay_ms);
    return true;
}

bool message_manager::save_store() const { return save_data::getInstance().save(); }

}  // namespace logic::message
