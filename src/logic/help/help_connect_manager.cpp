/*
 * Fetches the player's help states from the server into help_manager and reports single states
 * back. The fetch counts in the basic batch through a ticket, while a reported state is sent
 * without a ticket or an answer handler.
 */
#include "logic/help/help_connect_manager.h"

#include <memory>
#include <string>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/game/game_connect_manager.h"
#include "logic/help/help_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/user/player_request.h"

namespace logic::help {

namespace {

using network::PacketIDManager;

game::game_connect_manager& batches() { return game::game_connect_manager::getInstance(); }

using user::player_request;

}  // namespace

help_connect_manager& help_connect_manager::getInstance() {
    return common_lib::owner::account().get<help_connect_manager>(
        [] { return std::unique_ptr<help_connect_manager>(new help_connect_manager()); });
}

void help_connect_manager::send_get_helps(std::function<void()> in_then) {
    rt::http_form fields = player_request::fields();
    // Taken before the request leaves, so the batch already counts it when the answer comes; the
    // handler keeps the ticket to give the same one back.
    const auto ticket = batches().add_send_basic_packet_count();
    player_request::send(PacketIDManager::PACKET_GET_HELPS_REQ, std::move(fields),
                         [ticket, then = std::move(in_then)](const std::vector<std::string>& in_answer) {
                             // The states are loaded before the ticket is returned and in_then
                             // runs, so code that follows either one finds help_manager already
                             // updated.
                             help_manager::getInstance().load_by_server(in_answer);
                             batches().sub_send_basic_packet_count(ticket);
                             if (then) then();
                         });
}

// The state travels as the decimal text of to_number. No callback is passed, so the caller learns
// nothing of the outcome here.
void help_connect_manager::insert_state(help_type in_state) {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("state", std::to_string(to_number(in_state)));
    fields.add("db_idx", player_request::db_idx());
    player_request::send(PacketIDManager::PACKET_INSERT_HELP_STATE_REQ, std::move(fields));
}

}  // namespace logic::help
