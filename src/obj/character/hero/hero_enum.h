#pragma once
// The heroine's fixed figures on the game screen.
namespace obj::character::hero {

struct hero_enum {
    // The heroine's screen y while she runs: the screen height less this.
    static constexpr double START_POS_FROM_BOTTOM = 372;
    // Set once at start-up from the screen height, before any game screen
    // exists.
    static inline double START_POS_Y = 0;
};

}  // namespace obj::character::hero
