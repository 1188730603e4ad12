#pragma once
// The kinds a stage row names: how the stage runs (base types), what clears
// it (clear types), the bonus kinds and the score-bonus levels of the ready
// panel, with the tests the game runs on them. Each _END is one past the
// last value of its group; clear type 5 has no name.
#include <cstdint>

namespace logic::stage_data {

struct stage_data_enum {
    static constexpr std::uint32_t BASE_TYPE_START = 0;
    static constexpr std::uint32_t BASE_TYPE_DISTANCE = 0;
    static constexpr std::uint32_t BASE_TYPE_TIME = 1;
    static constexpr std::uint32_t BASE_TYPE_SURVIVAL_MODE = 2;
    static constexpr std::uint32_t BASE_TYPE_TRIAL = 3;
    static constexpr std::uint32_t BASE_TYPE_CHASE = 4;
    static constexpr std::uint32_t BASE_TYPE_END = 5;

    static constexpr std::uint32_t CLEAR_TYPE_START = 0;
    static constexpr std::uint32_t CLEAR_TYPE_DISTANCE = 0;
    static constexpr std::uint32_t CLEAR_TYPE_BONUS_GOLD = 1;
    static constexpr std::uint32_t CLEAR_TYPE_SCORE = 2;
    static constexpr std::uint32_t CLEAR_TYPE_BREAK_TILE = 3;
    static constexpr std::uint32_t CLEAR_TYPE_BOSS = 4;
    static constexpr std::uint32_t CLEAR_TYPE_TRIAL_MAGICIAN = 6;
    static constexpr std::uint32_t CLEAR_TYPE_TRIAL_VIKING = 7;
    static constexpr std::uint32_t CLEAR_TYPE_TRIAL_GREENBEAR = 8;
    static constexpr std::uint32_t CLEAR_TYPE_TRIAL_KNIGHT = 9;
    static constexpr std::uint32_t CLEAR_TYPE_END = 10;

    static constexpr std::uint32_t BONUS_TYPE_START = 0;
    static constexpr std::uint32_t BONUS_TYPE_ITEM = 0;
    static constexpr std::uint32_t BONUS_TYPE_DRESS = 1;
    static constexpr std::uint32_t BONUS_TYPE_RUBY = 2;
    static constexpr std::uint32_t BONUS_TYPE_END = 3;

    static constexpr std::int32_t SCORE_LEVEL_BAD = 0;
    static constexpr std::int32_t SCORE_LEVEL_NORMAL = 1;
    static constexpr std::int32_t SCORE_LEVEL_GOOD = 2;

    static constexpr std::uint32_t COLOR_SCORE_LEVEL_BAD = 0xFF0000;
    static constexpr std::uint32_t COLOR_SCORE_LEVEL_NORMAL = 0xFFFFFF;
    static constexpr std::uint32_t COLOR_SCORE_LEVEL_GOOD = 0x00FF00;

    static bool is_chase_mode(std::uint32_t in_base_type) { return BASE_TYPE_CHASE == in_base_type; }
    // The run ends when the heroine reaches the end of the path.
    static bool is_arrival_mode(std::uint32_t in_clear_type) {
        return CLEAR_TYPE_DISTANCE == in_clear_type || CLEAR_TYPE_SCORE == in_clear_type;
    }
    static bool is_gain_something_mode(std::uint32_t in_clear_type) { return CLEAR_TYPE_BREAK_TILE == in_clear_type; }
    // Red, white or green; white for anything else, -1 included.
    static std::uint32_t get_score_level_text_color(std::int32_t in_score_level) {
        if (SCORE_LEVEL_BAD == in_score_level) return COLOR_SCORE_LEVEL_BAD;
        if (SCORE_LEVEL_GOOD == in_score_level) return COLOR_SCORE_LEVEL_GOOD;
        return COLOR_SCORE_LEVEL_NORMAL;
    }
};

}  // namespace logic::stage_data
