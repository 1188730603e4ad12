#pragma once
// When a feature behind a stage opens: the stage of the lowest level whose
// first-clear reward is the feature's unlock type, and whether that stage
// holds a star. Without such a row the feature has no lock at all.
#include <cstdint>
#include <optional>
#include <string>

namespace ui::hud_icon {

struct feature_unlock {
    // The level of the stage that opens the reward type; none without a row.
    static std::optional<std::uint32_t> unlock_level(std::uint32_t in_reward_type);
    // True once that stage holds a star; false without a row.
    static bool is_open(std::uint32_t in_reward_type);
    // The padlock's bubble: which stage to clear first.
    static std::string lock_text(std::uint32_t in_level);
};

}  // namespace ui::hud_icon
