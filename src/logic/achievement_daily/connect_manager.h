#pragma once
// The daily goals' link to the game server: whether the day has turned
// (asked at login, always followed by the day's progress), each counted
// increment reported, a complete goal paid by the server, and the upload
// of the day after offline play (one remove, then one sync per entry).
// Check, get, update and take send nothing and answer false when not
// logged in.
// A take goes under take_hold: while another take, normal or daily, waits
// for its answer it sends nothing and answers false.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "logic/game/record_merge.h"

namespace logic::achievement_daily {

class connect_manager {
    struct guard {};

public:
    static constexpr std::int64_t RESULT_OK = 1;
    static constexpr std::int64_t DAY_TURNED = 1;

    explicit connect_manager(guard) {}
    static connect_manager& getInstance();

    bool send_check_expire_time_req();
    // Logged in, the progress asked for (its answer has what the device
    // reached without the server laid on) and in_then after the answer;
    // offline false, and in_then at once.
    bool send_get_req(std::function<void()> in_then = {});
    bool send_update_req(std::int32_t in_index, std::int32_t in_value);
    bool send_take_req(std::int32_t in_index);
    bool send_sync_req();
    // The progress as the sync's merge keeps it, by index.
    static game::record_merge::table progress();

    void on_check_expire_time_ans(const std::vector<std::string>& in_answer);
    void on_get_ans(const std::vector<std::string>& in_answer);
    void on_update_ans(const std::vector<std::string>& in_answer);
    void on_take_ans(const std::vector<std::string>& in_answer);
};

}  // namespace logic::achievement_daily
