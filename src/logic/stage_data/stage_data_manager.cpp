/*
 * Combines the stage table, the world data and the player's stars to judge a run and to pick the
 * stage to play next. calc_star rules out failed runs and then turns the score into stars, while
 * next_stage_index and challenge_stage_index read star counts along the connection nodes. The
 * current stage is state set from outside: until it is set, current_stage_lv and next_stage_index
 * answer -1 and the survival test answers false.
 */
#include "logic/stage_data/stage_data_manager.h"

#include <memory>

#include "common_lib/event/common_event.h"
#include "common_lib/owner/owners.h"
#include "logic/all_world/local_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/world/connection_graph.h"
#include "logic/world/local_data.h"
#include "logic/world/world_manager.h"

namespace logic::stage_data {

namespace {

// A negative index counts as no stars. The test comes before the cast, which would turn -1 into
// 4294967295 and ask for a stage of that number.
std::uint32_t star_count_of(std::int32_t in_stage_index) {
    if (0 > in_stage_index) return 0;
    return info::stage_info_manager::getInstance().get_star(static_cast<std::uint32_t>(in_stage_index));
}

}  // namespace

stage_data_manager& stage_data_manager::getInstance() {
    return common_lib::owner::account().get<stage_data_manager>(
        [] { return std::unique_ptr<stage_data_manager>(new stage_data_manager(guard{})); });
}

bool stage_data_manager::reset() {
    // Only the pointer is dropped; the manager does not own the stage record, so nothing is
    // deleted here.
    current_stage_ = nullptr;
    current_stage_name_.clear();
    return true;
}

std::uint32_t stage_data_manager::calc_star(std::uint32_t in_dead_reason, const data::stage_data* in_stage,
                                            double in_total_score, std::uint32_t, const tile_map* in_get_tiles,
                                            const tile_map* in_need_tiles, bool in_is_chase_catch) const {
    // The collected tiles are required for every kind of stage, though only the break-tile case
    // reads them. The needed tiles may be null for the other kinds.
    if (!in_stage || !in_get_tiles) return 0;
    if (0 != in_dead_reason) return 0;
    // The chase test looks at the base type and the switch below at the clear type, so a chase
    // stage must pass both: the catch first, then its own clear rule.
    if (stage_data_enum::is_chase_mode(in_stage->base_type()) && !in_is_chase_catch) return 0;
    switch (in_stage->type()) {
        // With star thresholds 100, 200 and 300, a score of 50 earns one star here but none under
        // the score rule; from 200 upward both rules agree.
        case stage_data_enum::CLEAR_TYPE_DISTANCE:
            // A distance stage ended normally earns one star whatever the score.
            if (in_total_score < in_stage->condition_star2()) return 1;
            if (in_total_score < in_stage->condition_star3()) return 2;
            return 3;
        case stage_data_enum::CLEAR_TYPE_SCORE:
        case stage_data_enum::CLEAR_TYPE_BOSS:
            return calc_star_score(in_stage, in_total_score);
        case stage_data_enum::CLEAR_TYPE_BREAK_TILE:
            return check_clear_get_tile(in_get_tiles, in_need_tiles) ? calc_star_score(in_stage, in_total_score) : 0;
        // Every clear type without a case above, such as bonus gold or the trial types, earns no
        // stars here.
        default:
            return 0;
    }
}

// A score equal to a threshold reaches it: with 100, 200 and 300, a score of 99 gives 0, 100 gives
// 1, 299 gives 2 and 300 gives 3.
std::uint32_t stage_data_manager::calc_star_score(const data::stage_data* in_stage, double in_total_score) const {
    if (!in_stage) return 0;
    if (in_total_score < in_stage->condition_star1()) return 0;
    if (in_total_score < in_stage->condition_star2()) return 1;
    if (in_total_score < in_stage->condition_star3()) return 2;
    return 3;
}

bool stage_data_manager::check_clear_get_tile(const tile_map* in_get_tiles, const tile_map* in_need_tiles) const {
    if (!in_get_tiles || !in_need_tiles) return false;
    // One short kind is enough to fail. If 5 of kind 2 and 1 of kind 3 are needed, having 6 of
    // kind 2 alone gives false, because kind 3 is not in the collected map. Extra kinds are
    // ignored.
    for (const auto& [kind, need] : *in_need_tiles) {
        auto got = in_get_tiles->find(kind);
        if (in_get_tiles->end() == got || got->second < need) return false;
    }
    // The loop finds nothing short in an empty requirement, so this test is what keeps such a
    // stage from counting as cleared.
    return !in_need_tiles->empty();
}

void stage_data_manager::dispatch_refresh_stage() {
    common_lib::event::common_event event(EVENT_REFRESH_STAGE, rt::payload_record{});
    dispatch(event);
}

// The index must first name a row of the stage table; only then are the worlds searched. Worlds
// without a boss stage are skipped.
bool stage_data_manager::is_boss_stage(std::int32_t in_stage_index) const {
    if (0 > in_stage_index || !local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(in_stage_index)))
        return false;
    for (const auto& world : world::local_data::getInstance().data())
        if (world->boss_stage() && in_stage_index == world->boss_stage()->index()) return true;
    return false;
}

// With thresholds 10, 20, 30 and 40, a bonus of 5 or 15 gives 0, 25 gives 1, and 30 or more gives
// 2. The fourth threshold counts only in the test for all zeros.
std::int32_t stage_data_manager::calc_score_lv_index(const data::stage_data* in_stage, std::uint32_t in_score_add) const {
    if (!in_stage) return -1;
    const std::int64_t lv1 = in_stage->get_score_lv(0);
    const std::int64_t lv2 = in_stage->get_score_lv(1);
    const std::int64_t lv3 = in_stage->get_score_lv(2);
    const std::int64_t lv4 = in_stage->get_score_lv(3);
    if (0 == lv1 && 0 == lv2 && 0 == lv3 && 0 == lv4) return -1;
    // Widened to a signed 64-bit value so that the whole unsigned range compares correctly with
    // the thresholds.
    const std::int64_t bonus = in_score_add;
    if (bonus < lv1) return stage_data_enum::SCORE_LEVEL_BAD;
    if (bonus < lv2) return stage_data_enum::SCORE_LEVEL_BAD;
    if (bonus < lv3) return stage_data_enum::SCORE_LEVEL_NORMAL;
    return stage_data_enum::SCORE_LEVEL_GOOD;
}

std::int32_t stage_data_manager::current_stage_lv() const {
    if (!current_stage_ || 0 > current_stage_->index()) return -1;
    return info::stage_info_manager::getInstance().get_level(static_cast<std::uint32_t>(current_stage_->index()));
}

// With the current stage at index 7: without stars the answer is 7 again; with a star it is the
// index of the first node after 7 in the current world; if no node follows, the answer comes from
// the next world. A stage that is not in the current world gives -1.
std::int32_t stage_data_manager::next_stage_index() const {
    const world::data::world_data* current_world = world::world_manager::getInstance().current_world();
    if (!current_world || !current_stage_) return -1;
    if (0 == star_count_of(current_stage_->index())) return current_stage_->index();
    const world::connection_data* node = current_world->get_connect_data_using_index(current_stage_->index());
    if (!node) return -1;
    if (const world::connection_data* next = node->first_next()) return next->index();

    // Reached only at the end of a world. The same first-next step is repeated one level up, among
    // the worlds, and the world found there supplies its root stage.
    const world::connection_data* world_node =
        all_world::local_data::getInstance().data().get_connect_data_using_index(current_world->index());
    const world::connection_data* next_world_node = world_node ? world_node->first_next() : nullptr;
    if (!next_world_node || 0 > next_world_node->index()) return -1;
    const world::data::world_data* next_world =
        world::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(next_world_node->index()));
    if (!next_world || !next_world->root_stage()) return -1;
    return next_world->root_stage()->index();
}

std::int32_t stage_data_manager::challenge_stage_index() const {
    world::world_manager& worlds = world::world_manager::getInstance();
    // The refresh has to come before current_world() is read, or the path could be taken from a
    // world that is no longer the current one.
    worlds.refresh_current_world();
    const world::data::world_data* current_world = worlds.current_world();
    if (!current_world || !current_world->root_stage()) return -1;
    // A circle along the main path ends the path where it closes.
    const auto path = world::connection_graph::main_path_until_circle(current_world->root_stage());
    for (const world::connection_data* node : path)
        if (0 == star_count_of(node->index())) return node->index();
    // By here no node on the path lacks a star, so the last one is offered even though it is
    // already cleared.
    return path.back()->index();
}

bool stage_data_manager::is_current_stage_survival_mode() const {
    return current_stage_ && stage_data_enum::BASE_TYPE_SURVIVAL_MODE == current_stage_->base_type();
}

}  // namespace logic::stage_data
