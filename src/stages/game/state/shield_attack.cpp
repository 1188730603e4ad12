/*
 * Breaks a fixed pattern of cells in front of the heroine, one row per time step, while the scene
 * shakes. Entering computes the target rows from her cell and breaks the first at once; execute
 * then breaks one more each DURATION and reports true when both rows and shake frames have run
 * out. A row's list is emptied once it is broken, and that is the only record of progress. Leaving
 * gives her back her automatic movement, resets the board's touch helper and puts the scene back
 * at its origin.
 */
#include "stages/game/state/shield_attack.h"

#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/hero/hero.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_list.h"
#include "obj/tile/tile.h"
#include "obj/tile/util_tile.h"
#include "runtime/core/loop.h"
#include "runtime/core/random.h"
#include "sound/SoundManager.h"
#include "stages/game/effect/attack_effect.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/scene/scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_tile_list_touch.h"

namespace stages::game::state {

namespace {

using logic::tile::tile_enum;

// How far the scene is thrown each way while it shakes.
constexpr double SHAKE_RANGE = 30;

// Coins and items in the pattern are left for her to take.
bool is_pickup(const obj::tile::tile& in_tile) {
    const std::uint32_t kind = in_tile.type();
    return tile_enum::TYPE_COIN == kind || tile_enum::TYPE_ITEM == kind || tile_enum::TYPE_GAME_ITEM == kind;
}

}  // namespace

// The number of rows is fixed here for the object's life; later resets empty the inner lists but
// keep the outer size, which also decides between the wide pattern and the single cell.
shield_attack::shield_attack(std::size_t in_rows, bool in_score) : score_(in_score), target_tile_vec_(in_rows) {}

void shield_attack::reset_target_tile_vec() {
    for (auto& row : target_tile_vec_) row.clear();
}

bool shield_attack::make_target_tile_info(int in_x, int in_y) {
    reset_target_tile_vec();
    // The thunder shield's own row and the one ahead take three cells, the
    // two beyond one; a one-row attack takes her own cell only.
    const bool pattern = target_tile_vec_.size() > 1;
    // With four rows and the heroine at (3, 10), rows 10 and 11 take columns 2 to 4, and rows 12
    // and 13 take column 3 only, eight cells in all. With one row the result is just (3, 10).
    for (std::size_t i = 0; i < target_tile_vec_.size(); ++i)
        make_target_tile_info_internal(target_tile_vec_[i], in_x, in_y + static_cast<int>(i), pattern && i < 2);
    return true;
}

void shield_attack::make_target_tile_info_internal(std::vector<logic::util::position>& io_row, int in_x, int in_y,
                                                   bool in_wide) {
    io_row.emplace_back(in_x, in_y);
    if (!in_wide) return;
    io_row.emplace_back(in_x - 1, in_y);
    io_row.emplace_back(in_x + 1, in_y);
}

// Finds the first row that still has cells and breaks only that one. Because attack_internal
// empties the row, the next call moves on to the following one without any index being kept.
bool shield_attack::attack(stage_field& in_stage) {
    for (auto& row : target_tile_vec_)
        if (!row.empty()) return attack_internal(in_stage, row);
    return false;
}

bool shield_attack::attack_internal(stage_field& in_stage, std::vector<logic::util::position>& io_row) {
    const std::uint32_t points =
        score_ ? logic::score::local_data::getInstance().get_score(logic::score::score_enum::TYPE_ONE_TILE) : 0;
    auto* board = in_stage.tile_list();
    auto* grid = board ? board->container_tiles() : nullptr;
    const int board_y = board ? static_cast<int>(board->tile_start_y()) : 0;
    for (const auto& cell : io_row) {
        const int x = static_cast<int>(cell.x);
        const int y = static_cast<int>(cell.y);
        // The burst and the enemy removal come before the tile check, so they happen even where
        // the cell is empty or holds a coin or item that stays.
        if (auto* bursts = in_stage.attack_effect())
            bursts->make(effect::attack_effect_enum::TYPE1, obj::tile::util_tile::calc_real_pos(x, y, board_y));
        if (auto* enemies = in_stage.monster_list())
            enemies->remove_item_by_tile_pos(x, y, board_y, obj::monster::monster_enum::TYPE_SICKLE);
        const auto tile = grid ? grid->get_tile(x, y) : nullptr;
        // A tile can only come from a grid, and a grid only from a board, so past this point both
        // pointers are known to be set.
        if (!tile || is_pickup(*tile)) continue;
        // The index is read before the tile is removed, because the hidden-lock check at the end
        // of the loop still needs it.
        const logic::tile::tile_index index = tile->index();
        if (auto* effects = in_stage.tile_effect())
            effects->make_effect(tile.get(), tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_NONE, false);
        grid->remove_tile_totally(tile, true);
        board->check_break_help_tile(x, y);
        if (score_) in_stage.add_score(points, istage_field::NO_MATCH_KIND);
        if (tile_enum::TILE_LOCK_HIDDEN == index) board->check_make_bread(x, y);
    }
    // Without this, attack would find the same row again on each step and execute could not
    // finish.
    io_row.clear();
    return true;
}

bool shield_attack::shake(stage_field& in_stage) {
    // The count falls once per frame even when there is no scene to move, so execute can still
    // reach its end. The offset is taken from the origin each time and does not build up.
    if (shake_count_ < 1) return false;
    if (auto* scene = in_stage.get_scene()) {
        rt::random& rng = rt::loop::current().rng();
        scene->set_position(-SHAKE_RANGE / 2 + SHAKE_RANGE * rng.next(),
                            -SHAKE_RANGE / 2 + SHAKE_RANGE * rng.next());
    }
    --shake_count_;
    return true;
}

void shield_attack::enter(stage_field& in_stage) {
    total_time_ = 0;
    shake_count_ = SHAKE_COUNT;
    auto* hero = in_stage.hero();
    make_target_tile_info(hero ? hero->current_tile_x() : 0, hero ? hero->current_tile_y() : 0);
    attack(in_stage);
    if (hero) hero->set_attack_ani();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_ITEM_THUNDER);
}

bool shield_attack::execute(stage_field& in_stage, double in_elapsed) {
    shake(in_stage);
    // Breaks begun before the shield still resolve.
    if (auto* board = in_stage.tile_list()) board->update_tile_break_queue(in_elapsed);
    total_time_ += in_elapsed;
    if (total_time_ < DURATION) return false;
    // The attack is called first on purpose: it must run on each step, whatever the shake count.
    // With four rows, one breaks on entry and three on the next three steps, and the fourth step
    // finds nothing left. A one-row attack at 60 frames a second still has shaking left after its
    // first 0.1 seconds, so it waits for another step.
    if (!attack(in_stage) && 0 == shake_count_) return true;
    // What passed beyond the step is dropped: steps fall on frame boundaries.
    total_time_ = 0;
    return false;
}

void shield_attack::exit(stage_field& in_stage) {
    if (auto* hero = in_stage.hero()) hero->auto_move();
    if (auto* board = in_stage.tile_list(); board && board->util_tile_list_touch()) board->util_tile_list_touch()->reset();
    // The last shake leaves the scene at a random offset, so it has to be put back here.
    if (auto* scene = in_stage.get_scene()) scene->set_position(0, 0);
}

}  // namespace stages::game::state
