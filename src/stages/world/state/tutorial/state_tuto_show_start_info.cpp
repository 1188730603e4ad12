/*
 * Opens the start popup for the stage the player is to challenge, going from the challenge index
 * to a level and from the level to the stage and world records. If a link of that path is absent
 * no popup opens, yet the state still ends on its first frame.
 */
#include "stages/world/state/tutorial/state_tuto_show_start_info.h"

#include "logic/game/game_manager.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/data/world_data.h"
#include "logic/world/world_manager.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/worldmap.h"

namespace stages::world::state::tutorial {

void state_tuto_show_start_info::enter(stages::world::stage_world& in_owner) {
    auto* map = in_owner.get_worldmap();
    const std::int32_t challenge = map ? map->current_challenge_stage_index() : -1;
    // Negative means there is no stage to challenge. It has to be caught before the cast, which
    // would turn -1 into 4294967295.
    if (0 > challenge) return;
    auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
    const std::int32_t level = stages.get_level(static_cast<std::uint32_t>(challenge));
    if (0 > level) return;
    const auto* stage = stages.get_data_using_level(static_cast<std::uint32_t>(level), 0);
    const auto* world =
        logic::world::world_manager::getInstance().get_world_data_using_stage_level(static_cast<std::uint32_t>(level));
    if (!stage || !world) return;
    logic::game::game_manager::getInstance().show_start_info_popup(world->index(), static_cast<int>(stage->index()),
                                                                   false);
}

}  // namespace stages::world::state::tutorial
