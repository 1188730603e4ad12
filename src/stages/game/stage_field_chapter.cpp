// Chapters and what moves on the board besides the tiles: the chapter
// change as the distance grows, the fever level, the enemies the monster
// manager asks for, and the steps of the enemies, the boss, the runaway of
// chase stages and the chaser.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "logic/stage_data/stage_data_enum.h"
#include "logic/world/world_manager.h"
#include "obj/boss/boss_list.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "obj/character/runaway/runaway.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/monster/monster_data.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_list.h"
#include "obj/monster/monster_manager.h"
#include "obj/wall/wall_manager.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/chapter/chapter_manager.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/danger/danger_list.h"
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_group.h"
#include "stages/game/game_ui/word/survival_lv.h"
#include "stages/game/stage_field.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game {

namespace {

using logic::stage_data::stage_data_enum;

// Warnings stand over columns 0 to 5: the seventh column has none.
constexpr int LAST_WARNING_COL = 5;
// A fleeing runaway rises this fast until it is this far above the screen.
constexpr double ESCAPE_SPEED = 1100;
constexpr double ESCAPED_Y = -300;
// The chase gauge's target reads in tenths of the gauge.
constexpr double CHASE_TARGET_SCALE = 10;

// The numbers are the values set_runaway_vel accepts as a plain uint32, so renumbering an entry
// changes what its callers ask for.
enum runaway_speed : std::uint32_t { RUNAWAY_NORMAL = 0, RUNAWAY_FAST = 1, RUNAWAY_STOPPED = 2 };

// The pair is handed to change_bg as its two arguments, in this order.
struct survival_background {
    std::int32_t world;
    std::int32_t variant;
};

// The background of each survival level; levels past the table keep its last row.
survival_background background_of_survival_level(std::uint32_t in_level) {
    static constexpr survival_background BY_LEVEL[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {99, 1}, {99, 2}};
    const std::uint32_t last = static_cast<std::uint32_t>(std::size(BY_LEVEL));
    // Levels count from 1 and the table from 0. Level 0 is raised to 1 and reads row 0; level 9 is
    // lowered to 6 and reads row 5. Clamping before the subtraction keeps level 0 from wrapping
    // round to a huge index.
    const std::uint32_t index = std::clamp<std::uint32_t>(in_level, 1, last) - 1;
    return BY_LEVEL[index];
}

}  // namespace

// True means there was nothing to do or the next level was set. Once the end is reserved, levels
// no longer advance, so the search for a further chapter is not repeated while the finish line is
// coming.
bool stage_field::check_level_change() {
    auto& run = game_data();
    if (run.is_reserved_stage_end() || run.dist() < run.current_level_end_dist()) return true;
    return set_level(run.current_level() + 1);
}

// Applies one chapter to the run, the tiles, the walls and the monsters. Without a row for the
// level nothing of the chapter is applied, and the stage's base type decides what happens instead.
bool stage_field::set_level(std::uint32_t in_level) {
    if (!brain_) return false;
    auto& run = game_data();
    const chapter::chapter_data* row = brain().get_chapter_data(in_level);
    if (!row) {
        const std::uint32_t base = run.current_stage_base_type();
        // Time and survival stages don't end for want of chapters: they step down until a level
        // has a row. With rows up to 5, asking for 6 applies 5 again. Level 0 stops the recursion
        // when there are no rows at all.
        if (stage_data_enum::BASE_TYPE_TIME == base || stage_data_enum::BASE_TYPE_SURVIVAL_MODE == base)
            return 0 == in_level ? false : set_level(in_level - 1);
        // The chapters have run out: the finish line comes, and a boss stage sends its boss.
        if (reserve_stage_end()) check_show_boss();
        return false;
    }
    // Must come before run.set_level: the first argument has to be read while the outgoing level
    // is still the current one, or there would be no old value to compare with the new row.
    check_change_survival_mode_level(run.current_level_stage_multiplier(), row->score_offset());
    run.set_level(in_level, row);
    if (auto* board = tile_list()) board->set_level(row, run.ban_tile_index());
    set_level_wall(in_level, *row);
    set_level_monster(*row);
    return true;
}

// Relies on set_level having stored the new level in the run first, since the end distance read
// here belongs to the run's current level.
bool stage_field::set_level_wall(std::uint32_t, const chapter::chapter_data& in_row) {
    auto& walls = obj::wall::wall_manager::getInstance();
    walls.reset_appear_vec();
    walls.set_appear_vec(&in_row.wall_data(), in_row.wall_max_count());
    walls.reset_current_type();
    const auto& run = game_data();
    const std::uint32_t end = run.current_level_end_dist();
    // Both distances are unsigned, so a run already past the end must give 0: with an end of 500
    // and a distance of 520, plain subtraction would wrap to about four billion.
    walls.calc_appear_distance(end > run.dist() ? end - run.dist() : 0);
    // The item count is taken from the wall list filled just above, so this has to follow
    // set_appear_vec.
    chapter::chapter_manager::getInstance().set_chapter_item_info(&in_row.item_data(),
                                                                  walls.item_count_in_appear_vec());
    walls.select_appear();
    return true;
}

bool stage_field::set_level_monster(const chapter::chapter_data& in_row) {
    auto& monsters = obj::monster::monster_manager::getInstance();
    monsters.reset_appear_vec();
    monsters.set_appear_vec(&in_row.monster_data(), in_row.monster_max_count());
    return true;
}

// Acts only on a rise in a survival run; an equal or lower value, as when the last chapter is
// applied again, shows no banner and keeps the background. The fraction is dropped, so 3.5 counts
// as level 3.
bool stage_field::check_change_survival_mode_level(double in_current, double in_next) {
    auto& run = game_data();
    if (!run.is_survival_mode() || in_next <= in_current) return true;
    const auto level = static_cast<std::uint32_t>(in_next);
    if (auto* banner = ui_scene_ ? ui_scene_->survival_lv() : nullptr) banner->show(static_cast<std::int32_t>(level));
    run.set_survival_mode_level(level);
    logic::world::world_manager::getInstance().refresh_survival_wall_texture_name(level);
    const survival_background background = background_of_survival_level(level);
    change_bg(background.world, background.variant);
    return true;
}

// The gauge, the combo counter and the run all get the same row. The lookup comes first, so an
// unknown level leaves all three as they were.
bool stage_field::set_fever_level(std::uint32_t in_level) {
    const fever::logic::fever_data* row = fever::logic::local_data::getInstance().get_data(in_level);
    if (!row) return false;
    if (auto* gauge = fever_gauge()) gauge->set_info(in_level, row);
    if (auto* counter = combo()) counter->set_info(row);
    game_data().set_fever_level(in_level, row);
    return true;
}

void stage_field::on_show_enemy(const rt::event& in_event) {
    const auto request = obj::monster::monster_manager::read_show_enemy(in_event);
    if (request.data) show_enemy(request.type, *request.data);
}

// One enemy at a time: while one exists, or in tile breaker mode, the request is refused before
// the manager's appear list is touched.
bool stage_field::show_enemy(std::uint32_t in_type, const obj::monster::monster_data& in_row) {
    if (!danger() || !monster_list_ || !brain_) return false;
    if (monster_list_->is_exist() || brain().is_tile_breaker_mode()) return false;
    if (obj::monster::monster_enum::TYPE_SICKLE == in_type)
        show_enemy_sickle(in_row);
    else
        show_enemy_others(in_type, in_row);
    obj::monster::monster_manager::getInstance().remove_appear_vec();
    return true;
}

// Unlike the other enemies, the sickle goes straight into the monster list, with motion data
// worked out from the tiles; the danger list is only asked whether it is enabled. A negative
// column becomes 0, because the cast to unsigned would make it huge.
bool stage_field::show_enemy_sickle(const obj::monster::monster_data& in_row) {
    auto* warnings = danger();
    if (!warnings || !warnings->is_enable_mode() || !hero_) return false;
    const auto col = static_cast<std::uint32_t>(std::max(0, hero_->current_tile_x()));
    const auto motion = obj::monster::monster_manager::getInstance().make_additional_data_for_sickle(tile_list());
    return monster_list_->make_item(obj::monster::monster_enum::TYPE_SICKLE, col, &in_row, motion);
}

// Only the warning is started here, with the row passed along to it. A hero in column 6 gets the
// warning over column 5.
bool stage_field::show_enemy_others(std::uint32_t in_type, const obj::monster::monster_data& in_row) {
    auto* warnings = danger();
    if (!warnings || !hero_) return false;
    const int col = std::clamp(hero_->current_tile_x(), 0, LAST_WARNING_COL);
    return warnings->show(in_type, static_cast<std::uint32_t>(col), &in_row, false);
}

bool stage_field::update_monster(double in_seconds) {
    if (!monster_list_) return false;
    monster_list_->update(in_seconds);
    // Collision is tested after the move, against the new positions, and is left out once the run
    // is in its end mode.
    if (brain_ && !brain().is_end_mode()) monster_list_->check_tile_collision(tile_list());
    return true;
}

bool stage_field::update_boss(double in_seconds) {
    if (!boss_list_) return false;
    boss_list_->update(in_seconds);
    return true;
}

// Once caught, the runaway is carried along with the hero and its own movement and gauge stop;
// that branch returns false although it moved the figure.
bool stage_field::update_runaway(double in_seconds) {
    if (!runaway_list_) return false;
    if (game_data().current_stage_chase_is_caught()) {
        if (hero_) runaway_list_->move_along_hero(hero_->x(), hero_->y());
        return false;
    }
    if (!runaway_list_->is_show()) return false;
    runaway_list_->update(in_seconds);
    update_runaway_ui();
    return true;
}

bool stage_field::update_runaway_ui() {
    auto* runaway = runaway_list_ ? runaway_list_->current_item() : nullptr;
    // The gauge falls as y grows. With a span of 1000 and y at 250, the ratio is 0.75 and the
    // target reads 7, the half being cut off. A span of zero or less gives a full gauge rather
    // than a division by zero.
    if (!runaway) return false;
    const double span = runaway->min_y() + runaway->max_y();
    const double behind = span > 0 ? std::clamp(runaway->y() / span, 0.0, 1.0) : 0.0;
    const double ratio = 1 - behind;
    if (auto* gauge = ui_scene_ ? ui_scene_->chase_gauge() : nullptr) gauge->set_info(ratio);
    game_data().set_current_stage_chase_gauge_ratio(ratio);
    if (auto* targets = remain_get_item_group())
        targets->refresh_chase(static_cast<std::int32_t>(ratio * CHASE_TARGET_SCALE));
    // The clamp makes the ratio exactly 0 once y reaches the span. Only then is a catch tried, and
    // it still needs the two figures to touch.
    if (ratio <= 0) check_catch_runaway();
    return true;
}

bool stage_field::check_catch_runaway() {
    if (!runaway_list_ || !hero_) return false;
    if (!runaway_list_->is_collision(hero_->rect_for_enemy_collision())) return false;
    // This flag switches update_runaway to following the hero, so later steps no longer reach the
    // catch test through it.
    game_data().set_current_stage_chase_is_caught(true);
    runaway_list_->set_catch(hero_->x(), hero_->y());
    if (auto* gauge = ui_scene_ ? ui_scene_->chase_gauge() : nullptr) gauge->catch_runaway();
    if (auto* targets = remain_get_item_group()) targets->set_chase_success();
    if (brain_) brain().start_mission_clear_sweep();
    return true;
}

// True while the runaway is still climbing, false once it is out of view or when there is nothing
// to move. Smaller y is higher: from y 250 to -300 takes 550 / 1100 = 0.5 seconds, and the last
// step may overshoot the limit a little.
bool stage_field::escape_runaway(double in_seconds) {
    if (stage_data_enum::BASE_TYPE_CHASE != game_data().current_stage_base_type()) return false;
    auto* runaway = runaway_list_ ? runaway_list_->current_item() : nullptr;
    if (!runaway || runaway->y() < ESCAPED_Y) return false;
    runaway->set_y(runaway->y() - ESCAPE_SPEED * in_seconds);
    return true;
}

// A hidden runaway keeps its speed, and an unknown state changes nothing; both return false.
bool stage_field::set_runaway_vel(std::uint32_t in_speed_state) {
    if (!runaway_list_ || !runaway_list_->is_show()) return false;
    const auto& run = game_data();
    switch (in_speed_state) {
        case RUNAWAY_NORMAL: return runaway_list_->set_vel(run.current_stage_chase_speed_normal());
        case RUNAWAY_FAST: return runaway_list_->set_vel(run.current_stage_chase_speed_fast());
        case RUNAWAY_STOPPED: return runaway_list_->set_vel(0);
        default: return false;
    }
}

// Does nothing in the end mode, which is why use_chance places the chaser directly.
bool stage_field::update_chaser_pos(bool in_tween) {
    if (!chaser_ || !hero_ || !brain_ || brain().is_end_mode()) return false;
    chaser_->update_pos(hero_->x(), hero_->y(), in_tween);
    return true;
}

// The reset happens even when the placing is refused; the result tells only whether the chaser was
// put behind the hero.
bool stage_field::reset_chaser() {
    if (!chaser_) return false;
    chaser_->reset();
    return update_chaser_pos(true);
}

}  // namespace stages::game
