/*
 * Sends the dress requests through player_request and routes each answer on: the owned-set list
 * goes to full_set_info_manager, the set named by an equip answer to full_set_manager. The list
 * request goes out in two ways, one counted in game_connect_manager's batch and one that reports
 * to its caller whether the answer was read.
 */
#include "logic/dress_room/dress_room_connect_manager.h"

#include <memory>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/user/player_request.h"
#include "logic/util/answer_reader.h"

namespace logic::dress_room {

namespace {

using network::PacketIDManager;
using user::player_request;

game::game_connect_manager& batches() { return game::game_connect_manager::getInstance(); }

}  // namespace

dress_room_connect_manager& dress_room_connect_manager::getInstance() {
    return common_lib::owner::account().get<dress_room_connect_manager>(
        [] { return std::make_unique<dress_room_connect_manager>(guard{}); });
}

void dress_room_connect_manager::send_get_have_req(std::function<void()> in_then) {
    // Taken before the send and captured by value, so the answer gives back the very ticket this
    // request was counted under.
    const auto ticket = batches().add_send_basic_packet_count();
    player_request::send(PacketIDManager::PACKET_GET_DRESSROOM_HAVE_REQ, player_request::fields(),
                         [ticket, then = std::move(in_then)](const std::vector<std::string>& in_answer) {
                             // The order matters: the answer is loaded before the batch count is
                             // given back and before then runs, so whatever follows the batch
                             // works with the new records.
                             getInstance().on_get_have_ans(in_answer);
                             batches().sub_send_basic_packet_count(ticket);
                             if (then) then();
                         });
}

void dress_room_connect_manager::ask_owned(std::function<void(bool in_read)> in_then) {
    const bool sent = player_request::send(
        PacketIDManager::PACKET_GET_DRESSROOM_HAVE_REQ, player_request::fields(),
        [in_then](const std::vector<std::string>& in_answer) {
            in_then(full_set::info::full_set_info_manager::getInstance().load_by_server(in_answer));
        });
    // A send that returns false is reported here. The lambda above copied in_then instead of
    // moving it because this line still needs it.
    if (!sent) in_then(false);
}

void dress_room_connect_manager::on_get_have_ans(const std::vector<std::string>& in_answer) {
    full_set::info::full_set_info_manager::getInstance().load_by_server(in_answer);
}

void dress_room_connect_manager::send_equip_req(std::uint32_t in_index) {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("index", std::to_string(in_index));
    fields.add("db_idx", player_request::db_idx());
    player_request::send(PacketIDManager::PACKET_EQUIP_DRESSROOM_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_equip_ans(in_answer); });
}

// A set index that is missing or no number wears nothing.
void dress_room_connect_manager::on_equip_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    const auto index = answer.to_int_in(1, 0, full_set::info::full_set_info_manager::SET_COUNT - 1);
    if (!index) {
        util::answer_reader::trace_refused(PacketIDManager::PACKET_EQUIP_DRESSROOM_REQ);
        return;
    }
    // The final false is in_need_send_server: the server has just named this set, and telling it
    // again would bring another answer and start a loop.
    full_set::full_set_manager::getInstance().set_current_full_set(static_cast<std::uint32_t>(*index), true, true, false);
}

}  // namespace logic::dress_room
