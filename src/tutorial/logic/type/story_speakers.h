#pragma once
// The speakers of the story scenes who stand where no fixed bubble of the
// base points: the figures on the world map, and the ghosts and friends
// of the end scenes. Each is a talk bubble at a place of the scene's
// artwork, pointing down at a speaker under it or up at one above it.
#include <cstdint>

#include "tutorial/logic/type/step_row.h"

namespace tutorial::logic::type::words {

// Where a bubble stands: its top-left corner and the x of its pointer.
struct bubble_place {
    double x;
    double y;
    double pointer_x;
};

constexpr shows said_at(speaker in_bubble, const std::int32_t* in_text, bubble_place in_place) {
    return shows{.who = in_bubble, .text = in_text, .x = in_place.x, .y = in_place.y, .pointer_x = in_place.pointer_x};
}
// A bubble above the speaker, pointing down at them.
constexpr shows said_over(const std::int32_t* in_text, bubble_place in_place) {
    return said_at(speaker::bubble_down, in_text, in_place);
}
// A bubble below the speaker, pointing up at them.
constexpr shows said_under(const std::int32_t* in_text, bubble_place in_place) {
    return said_at(speaker::bubble_up, in_text, in_place);
}

// A speaker who stands at one place of the scene: called with a line, says
// it in a bubble over them (pointing down) or under them (pointing up).
struct bubble_at {
    speaker bubble;
    bubble_place place;
    constexpr shows operator()(const std::int32_t* in_text) const { return said_at(bubble, in_text, place); }
};
constexpr bubble_at over(bubble_place in_place) { return {speaker::bubble_down, in_place}; }
constexpr bubble_at under(bubble_place in_place) { return {speaker::bubble_up, in_place}; }

// The end scene: the heroine after her walk up to the reward place, and
// her two friends at their result places.
constexpr bubble_place UNDER_KOLU_AT_REWARD{50, 700, 310};
constexpr bubble_place UNDER_COOK_AT_END{20, 700, 130};
constexpr bubble_place UNDER_LOCK_KILLER_AT_END{200, 700, 320};
constexpr bubble_place OVER_LOCK_KILLER_AT_END{200, 300, 300};
// A story figure standing near the top of the end scene, about (340, 400).
constexpr bubble_place OVER_END_FIGURE{100, 160, 210};

}  // namespace tutorial::logic::type::words
