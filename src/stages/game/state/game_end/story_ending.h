#pragma once
// What a story adds to the end scene it plays in: the picture or figure
// that stands at the goal for the story of the running tutorial type.
#include <cstdint>

namespace stages::game {
class stage_field;
}

namespace stages::game::state::game_end {

// Dresses the normal end scene for the story of that tutorial type;
// false when the type brings nothing (or the scene is missing).
bool dress_story(stages::game::stage_field& in_stage, std::uint32_t in_tutorial_type);
// The stories told away from the goal, whose scene shows no gate.
bool story_without_gate(std::uint32_t in_tutorial_type);

}  // namespace stages::game::state::game_end
