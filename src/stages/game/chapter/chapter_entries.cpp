/*
 * Registers the chapter table with the game manager and gives the stage table a way to ask for a
 * chapter's length.
 */
#include "stages/game/chapter/chapter_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/stage_data/data/stage_data.h"
#include "stages/game/chapter/local_data.h"

namespace stages::game::chapter {

void chapter_entries::install() {
    logic::game::game_manager::getInstance().set_table(logic::game::static_table::chapter, &local_data::getInstance());
    logic::stage_data::data::stage_data::set_chapter_dist_source(
        [](std::uint32_t in_chapter_id) -> std::optional<std::uint32_t> {
            // Looked up on each call, so nothing is cached here; an unknown id gives no value,
            // distinct from a length of 0.
            const chapter_data* row = local_data::getInstance().get_data_using_index(in_chapter_id);
            if (!row) return std::nullopt;
            return row->dist();
        });
}

}  // namespace stages::game::chapter
