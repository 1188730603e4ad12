/*
 * Sends the three reward requests to the game server and applies their answers. Each callback
 * finds the manager again through getInstance(), so it holds no pointer to it. The two table
 * answers are read in full before a row changes and then raise refresh_event; the answer to a take
 * request changes no table here and ends in an optional notice or an error popup.
 */
#include "logic/reward/connect_manager.h"

#include <memory>
#include <optional>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/log/log_enum.h"
#include "logic/message/message_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/reward/action_reward/action_reward_data_manager.h"
#include "logic/reward/local_data.h"
#include "logic/user/player_request.h"
#include "logic/util/answer_reader.h"
#include "logic/util/number_records.h"
#include "logic/util/server_bounds.h"
#include "logic/util/util.h"

namespace logic::reward {

namespace {

using network::PacketIDManager;
using user::player_request;

// The one field that both table requests send.
rt::http_form db_idx_field() {
    rt::http_form fields;
    fields.add("db_idx", player_request::db_idx());
    return fields;
}

}  // namespace

connect_manager& connect_manager::getInstance() {
    return common_lib::owner::account().get<connect_manager>([] { return std::make_unique<connect_manager>(guard{}); });
}

// True says nothing about the answer, which comes through the callback.
bool connect_manager::send_get_action_reward_info_req() {
    player_request::send(PacketIDManager::PACKET_GOODS_ACTION_REWARD_GET_REQ, db_idx_field(),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_action_reward_info_ans(in_answer); });
    return true;
}

bool connect_manager::send_get_stage_reward_info_req() {
    player_request::send(PacketIDManager::PACKET_GOODS_STAGE_REWARD_GET_REQ, db_idx_field(),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_stage_reward_info_ans(in_answer); });
    return true;
}

bool connect_manager::send_action_reward_take_req(std::uint32_t in_action_type, bool in_show_notice) {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("type", std::to_string(in_action_type));
    fields.add("unique_str", util::util::make_unique_str());
    fields.add("db_idx", player_request::db_idx());
    player_request::send(PacketIDManager::PACKET_ACTION_REWARD_TAKE_REQ, std::move(fields),
                         [in_show_notice](const std::vector<std::string>& in_answer) {
                             getInstance().on_action_reward_take_ans(in_answer, in_show_notice);
                         });
    return true;
}

void connect_manager::on_action_reward_info_ans(const std::vector<std::string>& in_answer) {
    const auto records = util::read_number_triples(in_answer, PacketIDManager::PACKET_GOODS_ACTION_REWARD_GET_REQ);
    // An answer that can't be read leaves the table as it was and raises no event.
    if (!records) return;
    auto& table = action_reward::action_reward_data_manager::getInstance();
    for (const auto& [action, type, count] : *records) {
        // An action number without a row is passed over, and the remaining records still apply.
        if (action_reward::action_reward_data* row = table.get_data(action)) {
            row->set_reward_type(type);
            row->set_reward_count(count);
        }
    }
    raise(refresh_event{});
}

void connect_manager::on_stage_reward_info_ans(const std::vector<std::string>& in_answer) {
    const auto records = util::read_number_triples(in_answer, PacketIDManager::PACKET_GOODS_STAGE_REWARD_GET_REQ);
    if (!records) return;
    local_data& table = local_data::getInstance();
    // Emptied only once the answer has been read. Unlike the action rewards, which are changed row
    // by row, a stage the answer leaves out has no reward afterwards.
    table.reset();
    for (const auto& [stage_lv, type, count] : *records) {
        reward_data row;
        row.set_stage_lv(stage_lv);
        row.set_type(type);
        row.set_count(count);
        // add_data stores a copy, so passing the address of a loop local is fine. A stage listed
        // twice keeps its later row.
        table.add_data(&row);
    }
    raise(refresh_event{});
}

void connect_manager::on_action_reward_take_ans(const std::vector<std::string>& in_answer, bool in_show_notice) {
    const util::answer_reader answer(in_answer);
    const auto result = answer.to_int(1);
    // Bounded to 32 bits so that the cast below loses nothing.
    const auto type = answer.to_int_in(2, 0, UINT32_MAX);
    const auto count = answer.to_int_in(3, 0, util::server_bounds::MAX_COUNT);
    // A result other than 1, a field that can't be read or is out of range, and a count of 0 all
    // end in the same popup, even when no notice was asked for. Fields 1, 5 and 20 pass as 20 of
    // reward type 5.
    if (!result || 1 != *result || !type || !count || 0 == *count) {
        Session::getInstance().show_error_popup();
        return;
    }
    if (in_show_notice) {
        message::message_manager::getInstance().show_take_reward_msg(static_cast<std::uint32_t>(*type), *count, false,
                                                                     log::log_enum::MONEY_USAGE_ACTION_REWARD);
    }
}

}  // namespace logic::reward
