/*
 * Keeps one progress record per world in a map ordered by index. The level lives inside the
 * record, so an index goes straight to its record while a level needs a walk over the map.
 * Questions that need more than the record go from level to index to the world table's row, and
 * from there to the stage results. Totals and repairs add up stars across worlds or stages.
 */
#include "logic/world/info/world_info_manager.h"

#include <cstdint>
#include <memory>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/connection_data.h"
#include "logic/world/data/world_data.h"
#include "logic/world/local_data.h"
#include "logic/world/save_data.h"
#include "runtime/device/device_log.h"
#include "runtime/io/local_store.h"

namespace logic::world::info {

world_info_manager& world_info_manager::getInstance() {
    return common_lib::owner::account().get<world_info_manager>(
        [] { return std::unique_ptr<world_info_manager>(new world_info_manager(guard{})); });
}

// The map's operator[] makes the missing record. Map nodes never move on insertion, so a pointer
// handed out earlier stays good while other records are added.
world_info_data* world_info_manager::get_data(std::uint32_t in_index) { return &data_[in_index]; }

// Both sides are compared as 64-bit signed values: a level of 4294967295 must not match a new
// record, whose level is -1.
world_info_data* world_info_manager::get_data_using_level(std::uint32_t in_level) {
    for (auto& [index, record] : data_)
        if (static_cast<std::int64_t>(in_level) == record.level()) return &record;
    return nullptr;
}

std::int32_t world_info_manager::get_index(std::uint32_t in_level) const {
    for (const auto& [index, record] : data_)
        if (static_cast<std::int64_t>(in_level) == record.level()) return static_cast<std::int32_t>(index);
    return -1;
}

std::int32_t world_info_manager::get_level(std::int32_t in_index) {
    // Without this test, -1 would be cast to 4294967295 and get_data would make a record under
    // that key.
    if (in_index < 0) return -1;
    return get_data(static_cast<std::uint32_t>(in_index))->level();
}

std::uint32_t world_info_manager::get_star(std::uint32_t in_level) {
    const world_info_data* record = get_data_using_level(in_level);
    return record ? record->star() : 0;
}

bool world_info_manager::set_unlock(std::uint32_t in_level, bool in_did_unlock, bool in_need_save) {
    world_info_data* record = get_data_using_level(in_level);
    if (!record) return false;
    record->set_did_unlock(in_did_unlock);
    if (in_need_save) save_data::getInstance().save();
    return true;
}

bool world_info_manager::reset(bool in_need_save) {
    // Records are reset in place, not erased, so their indexes and the pointers given out by
    // get_data survive.
    for (auto& [index, record] : data_) record.reset();
    if (in_need_save) save_data::getInstance().save();
    return true;
}

namespace {

const data::world_data* world_row(std::int32_t in_index) {
    // Takes the -1 of get_index as it comes, so callers need only one null check.
    if (in_index < 0) return nullptr;
    return local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(in_index));
}

}  // namespace

std::string world_info_manager::get_world_name(std::uint32_t in_level) {
    const data::world_data* row = world_row(get_index(in_level));
    return row ? row->name() : std::string();
}

bool world_info_manager::is_clear_world(std::uint32_t in_level) {
    const data::world_data* row = world_row(get_index(in_level));
    const connection_data* boss = row ? row->boss_stage() : nullptr;
    if (!boss || boss->index() < 0) return false;
    return stage_data::info::stage_info_manager::getInstance().is_clear_stage_using_index(
        static_cast<std::uint32_t>(boss->index()));
}

std::uint32_t world_info_manager::total_star() const {
    // Added in 64 bits and capped: a sum of 4294967300 gives 4294967295 instead of wrapping round
    // to 4.
    std::uint64_t sum = 0;
    for (const auto& [index, record] : data_)
        if (record.level() <= TOTAL_STAR_MAX_LEVEL) sum += record.star();
    return sum < UINT32_MAX ? static_cast<std::uint32_t>(sum) : UINT32_MAX;
}

bool world_info_manager::repair_stars_from_stages() {
    stage_data::info::stage_info_manager& stages = stage_data::info::stage_info_manager::getInstance();
    // However many worlds change, the store is written once.
    rt::local_store::group repair;
    bool changed = false;
    for (const std::unique_ptr<data::world_data>& row : local_data::getInstance().data()) {
        // A row without stages would add up to 0 and wipe the stars its record holds.
        if (row->index() < 0 || row->stage_count() == 0) continue;
        std::uint64_t sum = 0;
        for (const std::unique_ptr<connection_data>& stage : row->connect_data().nodes())
            if (stage->index() >= 0) sum += stages.get_star(static_cast<std::uint32_t>(stage->index()));
        const std::uint32_t stars = sum < UINT32_MAX ? static_cast<std::uint32_t>(sum) : UINT32_MAX;
        world_info_data* record = get_data(static_cast<std::uint32_t>(row->index()));
        // With stages of 3, 2 and 1 stars, a record holding 5 is set to 6, and one holding 6 is
        // left alone.
        if (record->star() == stars) continue;
        rt::device_log::write("[world_info]world " + std::to_string(row->index()) + " held " +
                              std::to_string(record->star()) + " stars, its stages " + std::to_string(stars) +
                              ": set to its stages'");
        record->set_star(stars);
        changed = true;
    }
    return changed;
}

}  // namespace logic::world::info
