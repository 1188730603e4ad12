#pragma once
// The player's stage results on the game server: fetched after a login as
// part of the player's data (and after an offline change went up), the
// play count of a stage about to start, a stage bought after repeated
// failures, and stage help.
// Requests that only make sense online send nothing while logged out.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/loop.h"

namespace logic::stage_data {

class connect_manager {
public:
    // The answers raise game_enum::EVENT_STAGE_BUY {score} and
    // game_enum::EVENT_STAGE_HELP on the game bus.
    static constexpr const char* KEY_SCORE = "score";
    static constexpr std::int64_t RESULT_SUCCESS = 1;

    static connect_manager& getInstance();

    connect_manager(const connect_manager&) = delete;
    connect_manager& operator=(const connect_manager&) = delete;

    // Counted in the player's-data batch; the answer replaces the results,
    // then in_then follows, whatever it held.
    void send_get_stage_brief_info_req(std::function<void()> in_then = {});
    void send_get_play_count_req(std::int32_t in_stage_lv, std::int32_t in_stage_depth);
    void send_stage_buy_req(std::int32_t in_world_lv, std::int32_t in_stage_lv, std::int32_t in_stage_depth,
                            std::int32_t in_score);
    void send_stage_help_req(std::int32_t in_world_lv, std::int32_t in_stage_lv, std::int32_t in_stage_depth);
    bool reset();

    bool is_received_stage_brief_info_packet() const { return is_received_stage_brief_info_packet_; }

    // The answers, as the server's queue hands them over.
    void on_stage_brief_info_ans(const std::vector<std::string>& in_answer);
    void on_play_count_ans(const std::vector<std::string>& in_answer);
    void on_stage_buy_ans(const std::vector<std::string>& in_answer);
    void on_stage_help_ans(const std::vector<std::string>& in_answer);

private:
    connect_manager() = default;

    // A bought stage is booked like a run's first star: the current world
    // gains the stars the stage lacked, the stage its result.
    void book_bought_stage(std::int32_t in_score);
    // The clear of a bought stage, online on the server's yes and offline
    // at once: logged, booked and announced ("event_stage_buy").
    void apply_stage_buy(std::int32_t in_stage_lv, std::int32_t in_score);

    bool is_received_stage_brief_info_packet_ = false;
};

}  // namespace logic::stage_data
