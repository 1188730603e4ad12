#pragma once
// For kill tests: a server handler that answers as the stand-in's players
// do and kills the child process (once its id is known) at the request a
// rule names: as it arrives, before the players book it (the request is
// cut off), or just after they have answered it.
#include <signal.h>
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "support/game_server/game_server.h"
#include "support/game_server/player_answers.h"

namespace kolu_test {

enum class child_kill { none, before_booking, after_booking };

using child_kill_rule = std::function<child_kill(const game_server_request& in_request)>;

inline game_server::handler_fn killing_handler(player_answers& io_players, const std::atomic<pid_t>& in_child,
                                               child_kill_rule in_kill_at) {
    return [&io_players, &in_child, kill_at = std::move(in_kill_at)](
               const game_server_request& in_request) -> std::optional<game_server_answer> {
        const pid_t child = in_child.load();
        const child_kill when = 0 < child ? kill_at(in_request) : child_kill::none;
        if (child_kill::before_booking == when) {
            ::kill(child, SIGKILL);
            return game_server_answer::cut_off();
        }
        std::optional<std::string> text = io_players.answer(in_request);
        if (child_kill::after_booking == when) ::kill(child, SIGKILL);
        if (!text) return std::nullopt;
        return game_server_answer::enciphered(*text);
    };
}

// The rule that kills at every in_packet, before or after its booking.
inline child_kill_rule kill_at_packet(std::string in_packet, bool in_after_the_answer) {
    return [packet = std::move(in_packet), in_after_the_answer](const game_server_request& in_request) {
        if (packet != in_request.packet) return child_kill::none;
        return in_after_the_answer ? child_kill::after_booking : child_kill::before_booking;
    };
}

}  // namespace kolu_test
