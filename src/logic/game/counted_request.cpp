#include "logic/game/counted_request.h"

#include <optional>
#include <utility>

#include "logic/game/game_connect_manager.h"
#include "logic/user/player_request.h"

namespace logic::game {

namespace {

using ticket = std::optional<game_connect_manager::batch_ticket>;
using count_in_fn = ticket (game_connect_manager::*)();
using count_out_fn = bool (game_connect_manager::*)(ticket);

void send_counted(count_in_fn in_count_in, count_out_fn in_count_out, const char* in_packet, rt::http_form in_fields,
                  network::answer_callback in_on_answer) {
    const ticket taken = (game_connect_manager::getInstance().*in_count_in)();
    user::player_request::send(in_packet, std::move(in_fields),
                               [taken, in_count_out, on_answer = std::move(in_on_answer)](
                                   const std::vector<std::string>& in_answer) {
                                   if (on_answer) on_answer(in_answer);
                                   (game_connect_manager::getInstance().*in_count_out)(taken);
                               });
}

}  // namespace

void counted_request::send_basic(const char* in_packet, rt::http_form in_fields, network::answer_callback in_on_answer) {
    send_counted(&game_connect_manager::add_send_basic_packet_count, &game_connect_manager::sub_send_basic_packet_count,
                 in_packet, std::move(in_fields), std::move(in_on_answer));
}

void counted_request::send_sync(const char* in_packet, rt::http_form in_fields, network::answer_callback in_on_answer) {
    send_counted(&game_connect_manager::add_send_sync_packet_count, &game_connect_manager::sub_send_sync_packet_count,
                 in_packet, std::move(in_fields), std::move(in_on_answer));
}

}  // namespace logic::game
