/*
 * Answers the invitation packets from one list of contacts: its length is the count, the list
 * answer walks it and a new invitation extends it. The reading packets return early, and what is
 * left is handled as an invitation, where a contact who is new reaches the reward steps and the
 * mailbox.
 */
#include "support/game_server/player_invites.h"

#include <algorithm>

namespace kolu_test {

bool player_invites::serves(std::string_view in_packet) {
    static constexpr std::array<std::string_view, 4> packets{"goods_invite_get_req", "invite_get_count_req",
                                                             "invite_get_req", "invite_add_req"};
    return std::find(packets.begin(), packets.end(), in_packet) != packets.end();
}

std::vector<player_invites::step> player_invites::shipped_steps() {
    return {{10, 6, 5}, {20, 14, 5}, {30, 15, 1}, {40, 14, 24}, {99, 1, 10}};
}

std::string player_invites::steps_answer(const std::vector<step>& in_steps) {
    std::string text = "0";
    for (const step& each : in_steps)
        text += "|" + std::to_string(each[0]) + "|" + std::to_string(each[1]) + "|" + std::to_string(each[2]);
    return text;
}

std::string player_invites::answer(const game_server_request& in_request, const std::vector<step>& in_steps,
                                   player_mailbox& io_mailbox,
                                   const std::function<bool(const std::string&)>& in_is_player) {
    const std::string& packet = in_request.packet;
    if (packet == "goods_invite_get_req") return steps_answer(in_steps);
    if (packet == "invite_get_count_req") return "0|" + std::to_string(invited.size());
    if (packet == "invite_get_req") {
        // Every invitation counts as sent today: 0 days ago.
        std::string text = "0";
        for (const std::string& each : invited) text += "|" + each + "|0";
        return text;
    }
    const std::string receiver = in_request.field("receiver").value_or("");
    const std::string count = std::to_string(invited.size());
    // Tested before the repeat, so an invited contact who has since become a player answers 1, not
    // 0. Neither case adds to the list or pays.
    if (in_is_player(receiver)) return "0|1|0|0|" + count + "|" + receiver;
    if (std::find(invited.begin(), invited.end(), receiver) != invited.end())
        return "0|0|0|0|" + count + "|" + receiver;
    invited.push_back(receiver);
    // Read after the push, so it includes the new contact: the tenth one gives 10, which matches
    // the shipped step {10, 6, 5} and mails 5 of type 6.
    const auto reached = static_cast<std::int64_t>(invited.size());
    std::int64_t type = 0;
    std::int64_t reward = 0;
    // The match is exact, so the eleventh contact pays nothing and answers type 0 and reward 0. If
    // two steps name the same count, both are mailed but the answer carries the later one.
    for (const step& each : in_steps)
        if (each[0] == reached) {
            type = each[1];
            reward = each[2];
            io_mailbox.add("a_gift", type, reward);
        }
    return "0|2|" + std::to_string(type) + "|" + std::to_string(reward) + "|" + std::to_string(reached) + "|" +
           receiver;
}

}  // namespace kolu_test
