#pragma once
// The stand-in server answering through the per-player record, except that
// every request of one packet waits for the server's release_held() (or
// its stop) before its answer goes. Header-only.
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

}  // namespace kolu_test
