#pragma once
// The figures a story at the goal brings in with the end scene, before its
// first line: Zizi caught with the gold box in front of the companions
// after world 3's boss (and world 8's). The carpet moves them down with
// the scene.
namespace stages::game {
class stage_field;
}

namespace stages::game::state::game_end {

struct story_figures {
    // Nothing for a story that brings no figure, or with no story running.
    static void set(stage_field& in_stage);
};

}  // namespace stages::game::state::game_end
