#pragma once
// The normal achievements' link to the game server: the progress read at
// login (and after an offline change went up), each counted increment
// reported, and a complete level paid by the server. Get, update and take
// send nothing and answer false when not logged in.
// A take goes under take_hold: while another take, normal or daily, waits
// for its answer it sends nothing and answers false.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "logic/game/record_merge.h"

namespace logic::achievement {

class connect_manager {
    struct guard {};

public:
    static constexpr std::int64_t RESULT_OK = 1;
    static constexpr std::int64_t NO_REWARD = -1;

    explicit connect_manager(guard) {}
    static connect_manager& getInstance();

    // Logged in, the progress asked for and in_then after the answer;
    // offline false, and in_then at once.
    bool send_get_req(std::function<void()> in_then = {});
    bool send_update_req(std::int32_t in_index, double in_value);
    bool send_take_req(std::int32_t in_index);
    // The progress as an offline change names it, by index: the level
    // reached (all done past every level) and the value.
    static game::record_merge::table progress();
    // A change of those rows with each level as the server names it ("all
    // done" as -1).
    static game::record_merge::json by_level(const game::record_merge::json& in_change);

    void on_get_ans(const std::vector<std::string>& in_answer);
    void on_update_ans(const std::vector<std::string>& in_answer);
    void on_take_ans(const std::vector<std::string>& in_answer);
};

}  // namespace logic::achievement
