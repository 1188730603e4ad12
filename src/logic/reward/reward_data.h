#pragma once
// One row of the stage reward table: what the first clear of a stage pays.
// For an unlock type it is also the stage that opens the feature.
#include <cstdint>

#include "runtime/codec/json_codec.h"

namespace logic::reward {

class reward_data {
public:
    static constexpr const char* KEY_STAGE_LV = "s";
    static constexpr const char* KEY_TYPE = "g1";
    static constexpr const char* KEY_COUNT = "c1";

    // Absent keys read 0.
    void load(const rt::json_value& in_row);
    bool is_include(std::uint32_t in_type) const { return type_ == in_type; }

    // The global stage level.
    std::uint32_t stage_lv() const { return stage_lv_; }
    void set_stage_lv(std::uint32_t in_value) { stage_lv_ = in_value; }
    // A number of reward_enum.
    std::uint32_t type() const { return type_; }
    void set_type(std::uint32_t in_value) { type_ = in_value; }
    std::uint32_t count() const { return count_; }
    void set_count(std::uint32_t in_value) { count_ = in_value; }

private:
    std::uint32_t stage_lv_ = 0;
    std::uint32_t type_ = 0;
    std::uint32_t count_ = 0;
};

}  // namespace logic::reward
