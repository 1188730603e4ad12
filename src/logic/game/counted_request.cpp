/*
 * Sends a player request between taking and returning a ticket of game_connect_manager's
 * basic-info batch.
 */
#include "logic/game/counted_request.h"

#include <optional>
#include <utility>

#include "logic/game/game_connect_manager.h"
#include "logic/user/player_request.h"

namespace logic::game {

void counted_request::send_basic(const char* in_packet, rt::http_form in_fields, network::answer_callback in_on_answer) {
    // With no batch open this is nullopt: the request still goes out, and handing the ticket back
    // changes nothing.
    const std::optional<game_connect_manager::batch_ticket> taken =
        game_connect_manager::getInstance().add_send_basic_packet_count();
    user::player_request::send(in_packet, std::move(in_fields),
                               [taken, on_answer = std::move(in_on_answer)](const std::vector<std::string>& in_answer) {
                                   if (on_answer) on_answer(in_answer);
                                   // Comes after the handler, so counted requests the handler
                                   // sends join the batch before this ticket, perhaps the last,
                                   // closes it.
                                   game_connect_manager::getInstance().sub_send_basic_packet_count(taken);
                               });
}

}  // namespace logic::game
