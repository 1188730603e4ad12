/*
 * Gathers the current world, the challenge stage and that stage's level, and leaves it to the
 * tutorial manager to decide whether a story starts.
 */
#include "stages/world/world_start_story.h"

#include <cstdint>

#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/world/world_manager.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::world {

bool ask_world_start_story() {
    const std::int32_t challenge = logic::stage_data::stage_data_manager::getInstance().challenge_stage_index();
    // Without a challenge stage the level is -1 too; the lookup is skipped because it takes an
    // unsigned index.
    const std::int32_t level =
        0 > challenge ? -1
                      : logic::stage_data::info::stage_info_manager::getInstance().get_level(
                            static_cast<std::uint32_t>(challenge));
    return tutorial::logic::tutorial_manager::getInstance().check_start_story_when_world_start(
        logic::world::world_manager::getInstance().current_world(), challenge, level);
}

}  // namespace stages::world
