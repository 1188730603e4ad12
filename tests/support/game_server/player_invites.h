#pragma once
// One player's invitations as a game server keeps them: the contacts the
// player invited, counted and listed, and a new invitation, which pays the
// reward of the step its count reaches into the player's message box
// (gifts "a_gift"). The reward steps are the server's own table, the
// game's built-in steps unless a test sets others.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_server/game_server.h"
#include "support/game_server/player_mailbox.h"

namespace kolu_test {

struct player_invites {
    // (invite count, reward type, reward count).
    using step = std::array<std::int64_t, 3>;

    // The contacts invited, in order.
    std::vector<std::string> invited;

    // The packets of the invitations, goods_invite_get_req among them.
    static bool serves(std::string_view in_packet);
    static std::vector<step> shipped_steps();
    // The reward steps' answer.
    static std::string steps_answer(const std::vector<step>& in_steps);
    // Counts, lists and invites. Results of an invitation: 1 when the
    // contact already plays (in_is_player), 0 when already invited, 2 sent.
    std::string answer(const game_server_request& in_request, const std::vector<step>& in_steps,
                       player_mailbox& io_mailbox, const std::function<bool(const std::string&)>& in_is_player);
};

}  // namespace kolu_test
