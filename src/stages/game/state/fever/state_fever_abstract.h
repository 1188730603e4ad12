#pragma once
// What the three fever states share: their frame (the board and the
// figures move, enemies do not) and the fever's contact rule, under which
// whatever she runs into that is not a pickup bursts into coins together
// with its two row neighbours.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}  // namespace stages::game
namespace stages::game::tile {
class tile_list;
}

namespace stages::game::state::fever {

class state_fever_abstract : public common_lib::state::state<stages::game::stage_field> {
protected:
    state_fever_abstract() = default;

    // True when she touched something this frame (taken or burst).
    bool check_hero_collision(stages::game::stage_field& in_stage);
    // The shared frame; false when it left the fever (a time stage's last
    // second forces the fast-up even in fever).
    bool update(stages::game::stage_field& in_stage, double in_elapsed);
    // The board's speed as the state wants it on entry; false when the
    // state has nothing to set.
    virtual bool set_tile_list_enter(stages::game::tile::tile_list&) { return false; }

    // Seconds spent in the current state.
    double total_time_ = 0;
};

}  // namespace stages::game::state::fever
