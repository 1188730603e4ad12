#pragma once
// The stand-in server answering through the per-player record, except that
// every request of one packet (or its first only) waits for the server's
// release_held() (or its stop) before its answer goes. Header-only.
#include <optional>
#include <string>

#include "support/game_server/game_server.h"
#include "support/game_server/player_answers.h"

namespace kolu_test {

inline void hold_answers_to(game_server& io_server, player_answers& io_players, std::string in_packet) {
    io_server.set_handler([&io_players, packet = std::move(in_packet)](
                              const game_server_request& in_request) -> std::optional<game_server_answer> {
        std::optional<std::string> text = io_players.answer(in_request);
        if (!text) return std::nullopt;
        if (packet == in_request.packet) return game_server_answer::held(*text);
        return game_server_answer::enciphered(*text);
    });
}

// The same for the first request of that packet only, as an answer lost on
// its way: its resend and every later request are answered at once.
inline void hold_first_answer_to(game_server& io_server, player_answers& io_players, std::string in_packet) {
    io_server.set_handler([&io_players, packet = std::move(in_packet), held = false](
                              const game_server_request& in_request) mutable -> std::optional<game_server_answer> {
        std::optional<std::string> text = io_players.answer(in_request);
        if (!text) return std::nullopt;
        if (packet == in_request.packet && !held) {
            held = true;
            return game_server_answer::held(*text);
        }
        return game_server_answer::enciphered(*text);
    });
}

}  // namespace kolu_test
