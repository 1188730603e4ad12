/*
 * Goes from a map to its world record, from there to the root stage, and by that stage's index
 * back to the map's button. Each link may be missing, and the first gap ends the search with
 * nullopt.
 */
#include "stages/world/state/tutorial/root_stage_pos.h"

#include "logic/world/data/world_data.h"
#include "logic/world/local_data.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"

namespace stages::world::state::tutorial {

std::optional<logic::util::position> root_stage_pos(const stages::world::worldmap::map::map_abstract* in_map) {
    // The sign is tested before the cast below, which would turn -1 into 4294967295.
    if (!in_map || 0 > in_map->world_index()) return std::nullopt;
    const auto* world =
        logic::world::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(in_map->world_index()));
    const auto* root = world ? world->root_stage() : nullptr;
    if (!root) return std::nullopt;
    auto button = in_map->get_stage_btn(root->index());
    if (!button) return std::nullopt;
    return button->world_pos();
}

}  // namespace stages::world::state::tutorial
