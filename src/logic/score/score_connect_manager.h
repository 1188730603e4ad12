#pragma once
// Asks the game server for the friends' best scores of one stage
// ("get_user_score_req") and files the answer in score_manager under the
// stage the answer names. Holds no state; offline nothing is asked.
#include <cstdint>
#include <string>
#include <vector>

namespace logic::score {

class score_connect_manager {
    struct guard {};

public:
    // One entry per uid and at most the player and a full friend list: a
    // longer answer is cut there.
    static constexpr std::size_t MAX_ROWS = 51;

    explicit score_connect_manager(guard) {}
    static score_connect_manager& getInstance();

    // False, sending nothing, for an empty list of uids.
    bool send_get_score_req(std::uint32_t in_level, std::uint32_t in_depth, const std::vector<std::string>& in_uids);
    void on_get_score_ans(const std::vector<std::string>& in_answer);
};

}  // namespace logic::score
