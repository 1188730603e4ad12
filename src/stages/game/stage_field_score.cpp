// Score, combo and distance of a run: every score, combo step, distance row
// and collected mission tile enters the run data here and reaches the HUD.
#include <cstdint>
#include <limits>

#include "logic/game/score_text.h"
#include "logic/help/help_enum.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/combo_big/combo_big.h"
#include "stages/game/game_ui/hud/survival/hud_survival.h"
#include "stages/game/game_ui/hud/top/hud_top.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_group.h"
#include "stages/game/game_ui/hud/top/score_ui.h"
#include "stages/game/game_ui/remain_ui.h"
#include "stages/game/game_ui/word/distance.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tile_breaker/state_tile_breaker.h"

namespace stages::game {

namespace {

using logic::game::saturating_add;

// The banner shows at every tenth step of a chain.
constexpr std::uint32_t COMBO_BIG_STEP = 10;

std::uint32_t score_entry(logic::score::score_type in_type) {
    return logic::score::local_data::getInstance().get_score(in_type);
}

}  // namespace

// The run data is written first and the HUD refreshed last, so the HUD shows a total that includes
// these points. With NO_MATCH_KIND the points count for the run but are credited to no tile kind.
bool stage_field::add_score(std::uint32_t in_points, std::int32_t in_match_kind) {
    auto& run = game_data();
    run.set_score(saturating_add(run.score(), in_points));
    if (NO_MATCH_KIND != in_match_kind) run.add_tile_score(in_match_kind, in_points);
    refresh_score();
    return true;
}

// The points are booked twice: in the separate combo sum and, through add_score, in the run's
// score. No tile kind is credited with them.
bool stage_field::add_combo_score(std::uint32_t in_score) {
    auto& run = game_data();
    run.set_combo_score(saturating_add(run.combo_score(), in_score));
    return add_score(in_score, NO_MATCH_KIND);
}

// True only when there is a brain and its closing sweep reports a start; add_score and
// add_distance ignore this result.
bool stage_field::refresh_score() {
    auto& run = game_data();
    const double total = run.total_score();
    if (auto* box = score_ui()) box->refresh(total);
    // Casting a double beyond the 32-bit range is undefined, so the total is capped first:
    // 5000000000 becomes 4294967295. The score box above gets the uncapped value.
    const auto whole = total >= std::numeric_limits<std::uint32_t>::max()
                           ? std::numeric_limits<std::uint32_t>::max()
                           : static_cast<std::uint32_t>(total);
    if (auto* top = hud_top()) top->set_star_info(whole);
    if (auto* targets = remain_get_item_group()) targets->refresh_score(whole);
    return brain_ && brain().start_mission_clear_sweep();
}

// Pays for the steps after the first: with a default combo score of 10, the first step pays
// nothing, the second 10 and the third 20. Without a counter steps is 0, so there is no bonus, yet
// the gauge and the run's combo maximum are still given that 0.
bool stage_field::add_combo(std::uint32_t in_match_kind) {
    auto* counter = combo();
    const std::int32_t count = counter ? counter->add_combo() : 0;
    const std::uint32_t steps = count > 0 ? static_cast<std::uint32_t>(count) : 0;
    if (steps > 1) {
        const std::int32_t unit = game_data().combo_default_score();
        // The product is formed in 64 bits, where two 32-bit factors cannot overflow, then capped
        // to 32. A negative unit counts as 0, since cast to unsigned it would give a huge bonus.
        const std::uint64_t wide = static_cast<std::uint64_t>(steps - 1) * static_cast<std::uint64_t>(unit > 0 ? unit : 0);
        const auto bonus = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(wide, std::numeric_limits<std::uint32_t>::max()));
        add_combo_score(bonus);
        // No null check is needed here: steps exceeds 1 only when a counter supplied the count.
        counter->add_combo_score(bonus);
        check_show_combo_big(steps, bonus);
    }
    if (auto* gauge = fever_gauge()) gauge->add_gauge(static_cast<std::int32_t>(in_match_kind), steps);
    game_data().set_combo_max(steps);
    return true;
}

// Counts of 10, 20 and 30 show the banner, 15 does not. The help popup comes at 10 alone, even
// when there is no banner to show.
bool stage_field::check_show_combo_big(std::uint32_t in_count, std::uint32_t in_score) {
    if (in_count < COMBO_BIG_STEP || 0 != in_count % COMBO_BIG_STEP) return true;
    if (auto* banner = ui_scene_ ? ui_scene_->combo_big() : nullptr)
        banner->show(static_cast<std::int32_t>(in_count), in_score);
    if (COMBO_BIG_STEP == in_count) check_show_help_popup(logic::help::help_enum::TYPE_COMBO, false);
    return true;
}

void stage_field::add_distance(std::int32_t in_rows) {
    if (!brain_ || brain().is_end_mode()) return;
    // Must stay ahead of the cast to unsigned below, which would turn -1 into 4294967295 rows.
    if (in_rows <= 0) return;
    std::uint32_t per_row = score_entry(logic::score::score_enum::TYPE_DISTANCE);
    // The dash pays its own row score and feeds the gauge its own amount.
    if (brain().is_tile_breaker_mode()) {
        const auto& dash = state::tile_breaker::state_tile_breaker::getInstance();
        per_row = dash.dist_score();
        if (auto* gauge = fever_gauge())
            gauge->add_gauge(0, 0, static_cast<std::int32_t>(dash.fever_gauge_add_per_distance()));
    }
    // The distance is stored before the refreshes because they read score and distance back from
    // the run data.
    game_data().add_distance(static_cast<std::uint32_t>(in_rows), per_row);
    refresh_score();
    refresh_distance_ui();
    check_level_change();
    if (auto* toast = distance()) toast->check_show_dist_ui();
}

bool stage_field::refresh_distance_ui() {
    auto& run = game_data();
    if (run.is_survival_mode()) {
        auto* bar = hud_survival();
        return bar ? bar->set_dist(run.dist()) : false;
    }
    auto* top = hud_top();
    return top ? top->calc_distance_ratio(run.dist()) : false;
}

// The run's tally is raised first, so the tiles count even when the HUD has no target group or the
// group turns them down. Only accepted tiles reach the toast and the closing sweep, and only they
// return true.
bool stage_field::add_get_tile_count(std::uint32_t in_tile_index, std::uint32_t in_count) {
    auto& run = game_data();
    const logic::tile::tile_index index = logic::tile::to_tile_index(in_tile_index);
    run.add_get_tile_count(index, in_count);
    auto* targets = remain_get_item_group();
    if (!targets || !targets->add_tile_count(in_tile_index, in_count)) return false;
    if (auto* toast = remain_ui()) toast->check_show_ui(in_tile_index, run.get_tile_dic_count(index));
    if (brain_) brain().start_mission_clear_sweep();
    return true;
}

}  // namespace stages::game
