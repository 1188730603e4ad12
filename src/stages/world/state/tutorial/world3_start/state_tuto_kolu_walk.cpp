/*
 * Moves the heroine and two companions up the map by the same step each frame, so their spacing
 * holds, until she reaches a line set from the root stage's button. Without a button, or without a
 * heroine, the story moves on at once rather than wait.
 */
#include "stages/world/state/tutorial/world3_start/state_tuto_kolu_walk.h"

#include "stages/world/stage_world.h"
#include "stages/world/state/tutorial/root_stage_pos.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/map/world3.h"
#include "stages/world/worldmap/worldmap.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::world::state::tutorial::world3_start {

namespace {
constexpr double STOP_BELOW_BUTTON = 30;
}

void state_tuto_kolu_walk::enter(stages::world::stage_world& in_owner) {
    const std::optional<logic::util::position> button = root_stage_pos(world3_map(in_owner));
    if (!button) {
        to_idle_and_next_step(in_owner);
        return;
    }
    // A button at y 600 gives a goal of 570.
    dest_y_ = button->y - STOP_BELOW_BUTTON;
}

void state_tuto_kolu_walk::execute(stages::world::stage_world& in_owner, double in_elapsed) {
    auto* map = in_owner.get_worldmap();
    auto* hero = map ? map->get_character() : nullptr;
    if (!hero) {
        to_idle_and_next_step(in_owner);
        return;
    }
    // Scaled by the frame time, so the pace does not depend on the frame rate: 0.02 seconds moves
    // them 10 units.
    const double step = VEL * in_elapsed;
    hero->set_y(hero->y() - step);
    map->refresh_pos();
    if (auto* friends = map->friend_list())
        for (std::size_t index : {0u, 1u})
            if (auto mate = friends->get_item(index)) mate->set_y(mate->y() - step);
    if (hero->y() <= dest_y_) to_idle_and_next_step(in_owner);
}

}  // namespace stages::world::state::tutorial::world3_start
