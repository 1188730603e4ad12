/*
 * Runs one frame for the fever states and applies their contact rule. The game moves first, then
 * the clock, and her contact is tested last, so the test sees this frame's positions. A state that
 * gets false from update must do nothing more in that frame, since the fever is already over.
 */
#include "stages/game/state/fever/state_fever_abstract.h"

#include "logic/game/game_manager.h"
#include "logic/tile/tile_enum.h"
#include "obj/tile/tile.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/stage_field.h"
#include "stages/game/tile/container/container_tiles.h"

namespace stages::game::state::fever {

namespace {
using logic::tile::tile_enum;
constexpr int LAST_COLUMN = 6;
}  // namespace

bool state_fever_abstract::update(stages::game::stage_field& in_stage, double in_elapsed) {
    in_stage.update_game(in_elapsed);
    in_stage.update_blitz_time(in_elapsed);
    // A time stage's last second may have forced the fast-up.
    if (!in_stage.brain().is_fever_mode()) return false;
    check_hero_collision(in_stage);
    return true;
}

bool state_fever_abstract::check_hero_collision(stages::game::stage_field& in_stage) {
    if (logic::game::game_manager::getInstance().is_test()) return false;
    obj::tile::tile* touched = in_stage.find_collision_tile();
    if (!touched || tile_enum::TILE_NONE == touched->index()) return false;
    // A pickup ends the check here: its row neighbours stay whole.
    if (in_stage.check_take_item(touched)) return true;
    auto* board = in_stage.tile_list();
    auto* tiles = board ? board->container_tiles() : nullptr;
    if (!tiles) return true;
    // Read before the burst: the touched tile may be among those removed.
    const int row = touched->array_pos_y();
    const int col = touched->array_pos_x();
    // A touch at column 0 gives x = -1, 0 and 1; -1 is skipped, so two cells burst instead of
    // three.
    for (int x = col - 1; x <= col + 1; ++x) {
        if (x < 0 || x > LAST_COLUMN) continue;
        const auto cell = tiles->get_tile(x, row);
        // An empty cell stays empty: a coin only replaces a tile that was there.
        if (!cell) continue;
        if (auto* effects = in_stage.tile_effect()) effects->make_effect(cell.get(), tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_NONE, false);
        tiles->remove_tile_totally(cell, true);
        tiles->make_tile(x, row, tile_enum::TILE_COIN);
    }
    return true;
}

}  // namespace stages::game::state::fever
