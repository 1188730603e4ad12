#pragma once
// One row of the stage pass table: from how many plays of a stage of a
// world level the pass is offered, and its ruby price.
#include <cstdint>

#include "runtime/codec/json_codec.h"

namespace logic::stage_buy {

class stage_buy_data {
public:
    static constexpr const char* KEY_WORLD = "c";
    static constexpr const char* KEY_FAIL_COUNT = "f";
    static constexpr const char* KEY_COST = "v";

    void load(const rt::json_value& in_row);

    // The world level the row belongs to.
    std::int32_t world() const { return world_; }
    // The play count of the current stage from which the row applies.
    std::int32_t fail_count() const { return fail_count_; }
    // Rubies.
    std::int32_t cost() const { return cost_; }

private:
    std::int32_t world_ = 0;
    std::int32_t fail_count_ = 0;
    std::int32_t cost_ = 0;
};

}  // namespace logic::stage_buy
