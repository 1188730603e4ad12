/*
 * Moves the heroine into the intro with two position calls made when the state is entered. The
 * target comes from root_stage_pos; without a map or a button she is left where she is.
 */
#include "stages/world/state/tutorial/intro/state_tuto_kolu_move.h"

#include "logic/enums.h"
#include "stages/world/stage_world.h"
#include "stages/world/state/tutorial/root_stage_pos.h"
#include "stages/world/worldmap/worldmap.h"

namespace stages::world::state::tutorial::intro {

namespace {
constexpr std::int32_t FIRST_WORLD_LEVEL = 1;
constexpr double BESIDE_BUTTON_X = 50;
constexpr double BELOW_SCREEN = 50;
constexpr double ABOVE_BUTTON = 50;
}  // namespace

void state_tuto_kolu_move::enter(stages::world::stage_world& in_owner) {
    auto* map = in_owner.get_worldmap();
    if (!map) return;
    const std::optional<logic::util::position> button = root_stage_pos(map->get_map_using_world_level(FIRST_WORLD_LEVEL));
    if (!button) return;
    const double x = button->x + BESIDE_BUTTON_X;
    // Puts her below the screen first; the second call then walks her from there. Both share one
    // x, so she comes straight up: a button at (300, 500) has her stop at (350, 450).
    map->set_character_pos(x, logic::enums::HEIGHT + BELOW_SCREEN, true);
    map->set_character_pos(x, button->y - ABOVE_BUTTON);
}

}  // namespace stages::world::state::tutorial::intro
