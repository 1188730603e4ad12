#pragma once
// The stage a run is played on, as the run requests send it: its global
// level (negative for survival) and its depth.
#include <cstdint>

namespace logic::game {

struct run_stage {
    std::int32_t level = 0;
    std::uint32_t depth = 0;
};

}  // namespace logic::game
