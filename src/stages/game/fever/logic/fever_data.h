/*
 * Holds the numbers of one fever level as plain values, filled in one go by load and then only
 * read through getters. The table class local_data stores these objects in a vector and hands out
 * pointers to them, and fever_gauge keeps such a pointer. The row itself does not know its level,
 * which is its index in that vector.
 */
#pragma once
// One row of the fever table: the tuning of one fever level (how long a
// fever lasts, how the gauge fills and drains, how long a combo lives, the
// survival max-combo bonus and the odds of richer coins in fever). A value
// that is missing or no number reads 0.
#include <cstdint>

#include "runtime/codec/json_codec.h"

namespace stages::game::fever::logic {

// Copyable, and it owns nothing outside itself. A pointer obtained from local_data::get_data ends
// with the next load of the table, because build_records clears the vector first.
class fever_data {
public:
    // These strings must match the column names in the table exactly; a wrong one raises no error,
    // as its field simply reads 0.
    static constexpr const char* KEY_DURATION = "d";
    static constexpr const char* KEY_MAX_COMBO = "m";
    static constexpr const char* KEY_MAX_COMBO_SCORE = "ms";
    static constexpr const char* KEY_COMBO_INTERVAL = "e";
    static constexpr const char* KEY_GAUGE_DECREASE = "r";
    // Base and plus come in pairs, the plus key being the base key with "c" added: "a3" and "a3c".
    static constexpr const char* KEY_TILE3_BASE = "a3";
    static constexpr const char* KEY_TILE3_PLUS = "a3c";
    static constexpr const char* KEY_TILE4_BASE = "a4";
    static constexpr const char* KEY_TILE4_PLUS = "a4c";
    static constexpr const char* KEY_TILE5_BASE = "a5";
    static constexpr const char* KEY_TILE5_PLUS = "a5c";
    static constexpr const char* KEY_TILE33_BASE = "a33";
    static constexpr const char* KEY_TILE33_PLUS = "a33c";
    // Each of the three coin ratios has a second key ending in 5 that fills the tile5 variant.
    static constexpr const char* KEY_MAKE_COIN1_RATIO = "kc";
    static constexpr const char* KEY_MAKE_TILE5_COIN1_RATIO = "kc5";
    static constexpr const char* KEY_MAKE_COIN2_RATIO = "cp";
    static constexpr const char* KEY_MAKE_TILE5_COIN2_RATIO = "cp5";
    static constexpr const char* KEY_MAKE_COIN3_RATIO = "tp";
    static constexpr const char* KEY_MAKE_TILE5_COIN3_RATIO = "tp5";

    // Returns true for whatever row it is given, so the result cannot tell a full row from an
    // empty one.
    bool load(const rt::json_value& in_row);

    double duration() const { return duration_; }
    std::uint32_t max_combo() const { return max_combo_; }
    std::uint32_t max_combo_score() const { return max_combo_score_; }
    double combo_interval() const { return combo_interval_; }
    std::uint32_t gauge_decrease() const { return gauge_decrease_; }
    std::uint32_t tile3_base() const { return tile3_base_; }
    std::uint32_t tile3_plus() const { return tile3_plus_; }
    std::uint32_t tile4_base() const { return tile4_base_; }
    std::uint32_t tile4_plus() const { return tile4_plus_; }
    std::uint32_t tile5_base() const { return tile5_base_; }
    std::uint32_t tile5_plus() const { return tile5_plus_; }
    std::uint32_t tile33_base() const { return tile33_base_; }
    std::uint32_t tile33_plus() const { return tile33_plus_; }
    double make_coin1_ratio() const { return make_coin1_ratio_; }
    double make_tile5_coin1_ratio() const { return make_tile5_coin1_ratio_; }
    double make_coin2_ratio() const { return make_coin2_ratio_; }
    double make_tile5_coin2_ratio() const { return make_tile5_coin2_ratio_; }
    double make_coin3_ratio() const { return make_coin3_ratio_; }
    double make_tile5_coin3_ratio() const { return make_tile5_coin3_ratio_; }

private:
    // The zeros match what load gives for missing values, so a row never loaded looks like an
    // empty one.
    double duration_ = 0;
    std::uint32_t max_combo_ = 0;
    std::uint32_t max_combo_score_ = 0;
    double combo_interval_ = 0;
    std::uint32_t gauge_decrease_ = 0;
    std::uint32_t tile3_base_ = 0;
    std::uint32_t tile3_plus_ = 0;
    std::uint32_t tile4_base_ = 0;
    std::uint32_t tile4_plus_ = 0;
    std::uint32_t tile5_base_ = 0;
    std::uint32_t tile5_plus_ = 0;
    std::uint32_t tile33_base_ = 0;
    std::uint32_t tile33_plus_ = 0;
    double make_coin1_ratio_ = 0;
    double make_tile5_coin1_ratio_ = 0;
    double make_coin2_ratio_ = 0;
    double make_tile5_coin2_ratio_ = 0;
    double make_coin3_ratio_ = 0;
    double make_tile5_coin3_ratio_ = 0;
};

}  // namespace stages::game::fever::logic
