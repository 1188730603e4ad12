#pragma once
// What both start screens read of their opening: the {world_index,
// stage_index} argument (kept when a show comes without it), the stage's
// row, and whether they stand over the world map or the game screen.
#include <cstdint>

#include "logic/stage_data/data/stage_data.h"
#include "runtime/events/payload.h"

namespace ui::popups::start_info::start_target {

// Copies the indexes when the argument names either; false otherwise.
bool read(const rt::payload& in_obj, std::int32_t& io_world_index, std::int32_t& io_stage_index);
// The stage table's row of that index; null for -1 or an index without one.
logic::stage_data::data::stage_data* stage_row(std::int32_t in_stage_index);
bool is_over_world_map();

}  // namespace ui::popups::start_info::start_target
