#include "logic/item/item_connect_manager.h"

#include <memory>
#include <optional>

#include "common_lib/owner/owners.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/item_manager.h"
#include "logic/item/save_data.h"
#include "logic/log/log.h"
#include "logic/log/log_enum.h"
#include "logic/network/PacketIDManager.h"
#include "logic/user/player_request.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::item {

namespace {

constexpr const char* TAG = "item_connect_manager";

using logic::network::PacketIDManager;
using logic::user::player_request;

logic::game::game_connect_manager& batches() { return logic::game::game_connect_manager::getInstance(); }

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(TAG, in_text); }

std::optional<std::uint32_t> to_count(const std::optional<std::int64_t>& in_value) {
    if (!in_value) return std::nullopt;
    return static_cast<std::uint32_t>(*in_value);
}

// An element that is a count: a whole number from 0 to the counts' ceiling.
std::optional<std::uint32_t> count_at(const logic::util::answer_reader& in_answer, std::size_t in_index) {
    return to_count(in_answer.to_int_in(in_index, 0, logic::util::server_bounds::MAX_COUNT));
}

}  // namespace

item_connect_manager& item_connect_manager::getInstance() {
    return common_lib::owner::account().get<item_connect_manager>(
        [] { return std::unique_ptr<item_connect_manager>(new item_connect_manager()); });
}


void item_connect_manager::send_get_item_req(std::function<void()> in_then) {
    const auto ticket = batches().add_send_basic_packet_count();
    player_request::send(PacketIDManager::PACKET_GET_ITEM_REQ, player_request::fields(),
                         [ticket, then = std::move(in_then)](const std::vector<std::string>& in_answer) {
                             getInstance().on_get_item_ans(in_answer);
                             batches().sub_send_basic_packet_count(ticket);
                             if (then) then();
                         });
}

logic::game::record_merge::table item_connect_manager::owned_counts() {
    logic::game::record_merge::table counts;
    for (const auto& [index, info] : item_info_manager::getInstance().data())
        if (1 <= info.count()) counts[index] = {static_cast<double>(info.count())};
    return counts;
}

void item_connect_manager::on_get_item_ans(const std::vector<std::string>& in_answer) {
    using logic::util::server_bounds::MAX_COUNT;
    // Pairs (item index, count), read whole before anything is applied: a
    // pair cut short, a value that is no count (not a number, negative or
    // beyond the ceiling), an index twice with other counts or a body that
    // could not be read refuses the answer, and the items stay as they are.
    // A pair naming no item is not the device's to hold: it is left out.
    const auto pairs = logic::util::answer_reader(in_answer).records<2>({{{0, MAX_COUNT}, {0, MAX_COUNT}}}, 1,
                                                                        PacketIDManager::PACKET_GET_ITEM_REQ);
    if (!pairs) return;
    logic::game::offline_changes::took(logic::game::record_family::item);
    item_info_manager& table = item_info_manager::getInstance();
    table.reset_count();
    item_manager& items = item_manager::getInstance();
    for (const auto& [index, count] : *pairs)
        if (1 <= count && table.get_info(static_cast<std::uint32_t>(index)))
            items.set_item(static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(count), false);
    // The run's free items stay: this answer may come in the middle of a run.
    table.validate_use_state();
    items.dispatch_refresh_all_item();
    save_data::getInstance().save();
}

bool item_connect_manager::send_use_item_req(std::uint32_t in_index, std::int32_t in_stage_level) {
    const std::int32_t level = 0 > in_stage_level ? NO_STAGE_LEVEL : in_stage_level;
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("item_index", std::to_string(in_index));
    fields.add("stage_level", std::to_string(level));
    fields.add("db_idx", player_request::db_idx());
    // One item spent, however often the use is resent.
    player_request::add_key(fields);
    player_request::send(PacketIDManager::PACKET_USE_ITEM_REQ, std::move(fields),
                         [level](const std::vector<std::string>& in_answer) { getInstance().on_use_item_ans(in_answer, level); });
    return true;
}

void item_connect_manager::on_use_item_ans(const std::vector<std::string>& in_answer, std::int32_t in_stage_level) {
    const std::optional<std::uint32_t> index = count_at(logic::util::answer_reader(in_answer), 1);
    if (!index || !item_info_manager::getInstance().get_info(*index)) {
        trace("use_item_req answer ignored: no item index");
        return;
    }
    item_manager::getInstance().use_item_client(*index);
    logic::log::log::getInstance().custom_event(logic::log::log_enum::EVENT_TYPE_ITEM,
                                                logic::log::log_enum::EVENT_DETAIL_ITEM_USE,
                                                item_info_manager::getInstance().get_name(*index), "", 1, in_stage_level);
}

}  // namespace logic::item
