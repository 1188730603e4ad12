#pragma once
// The daily goals' link to the game server: whether the day has turned
// (asked at login, always followed by the day's progress, which is also
// read back after an offline change went up), each counted increment
// reported, and a complete goal paid by the server.
// Check, get, update and take send nothing and answer false when not
// logged in.
// A take goes under take_hold: while another take, normal or daily, waits
// for its answer it sends nothing and answers false.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace logic::achievement_daily {

class connect_manager {
    struct guard {};

public:
    static constexpr std::int64_t RESULT_OK = 1;
    static constexpr std::int64_t DAY_TURNED = 1;

    explicit connect_manager(guard) {}
    static connect_manager& getInstance();

    bool send_check_expire_time_req();
    // Logged in, the progress asked for and in_then after the answer;
    // offline false, and in_then at once.
    bool send_get_req(std::function<void()> in_then = {});
    bool send_update_req(std::int32_t in_index, std::int32_t in_value);
    bool send_take_req(std::int32_t in_index);

    void on_check_expire_time_ans(const std::vector<std::string>& in_answer);
    void on_get_ans(const std::vector<std::string>& in_answer);
    void on_update_ans(const std::vector<std::string>& in_answer);
    void on_take_ans(const std::vector<std::string>& in_answer);
};

}  // namespace logic::achievement_daily
