/*
 * Turns an opening's argument into indexes, an index into its stage row, and the current stage id
 * into a yes or no, keeping no state of its own.
 */
#include "ui/popups/start_info/start_target.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/stage_data/local_data.h"

namespace ui::popups::start_info::start_target {

bool read(const rt::payload& in_obj, std::int32_t& io_world_index, std::int32_t& io_stage_index) {
    if (!in_obj.has("world_index") && !in_obj.has("stage_index")) return false;
    // One key is enough to overwrite both: {stage_index: 12} alone gives world -1 and stage 12.
    io_world_index = static_cast<std::int32_t>(in_obj["world_index"].as_int(-1));
    io_stage_index = static_cast<std::int32_t>(in_obj["stage_index"].as_int(-1));
    return true;
}

logic::stage_data::data::stage_data* stage_row(std::int32_t in_stage_index) {
    // Checked before the cast, which would turn -1 into 4294967295.
    if (0 > in_stage_index) return nullptr;
    return logic::stage_data::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(in_stage_index));
}

bool is_over_world_map() {
    const auto& stages = common_lib::stage::stage_manager::getInstance();
    return stages && common_lib::stage::stage_enum::ID_WORLD == stages->current_stage_id();
}

}  // namespace ui::popups::start_info::start_target
