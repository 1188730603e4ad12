#include "stages/game/state/util/util_state.h"

#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "obj/character/hero/hero.h"
#include "obj/monster/monster_list.h"
#include "obj/tile/tile.h"
#include "obj/tile/tile_enum.h"
#include "stages/game/stage_field.h"

namespace stages::game::state::util {

using logic::enums;

unsigned util_state::collision_no() {
    did_hero_auto_move_prior_to_collision_ = false;
    return enums::COLLISION_RESULT_NO;
}

unsigned util_state::check_hero_collision(stages::game::stage_field& in_stage) {
    if (logic::game::game_manager::getInstance().is_test()) return collision_no();
    auto* board = in_stage.tile_list();
    // While the board stands still nothing collides, not even enemies.
    if (!board || 0 == board->util_physics().tile_velocity()) return collision_no();
    if (const unsigned enemy = check_hero_collision_to_enemy(in_stage); enemy != enums::COLLISION_RESULT_NO)
        return enemy;
    obj::character::hero::hero* hero = in_stage.hero();
    obj::tile::tile* tile = in_stage.find_collision_tile();
    if (!hero || !tile) return collision_no();
    if (obj::tile::tile_enum::TYPE_TRANSPARENT == tile->type()) return collision_no();
    // Pickups are taken also while she walks sideways.
    if (in_stage.check_take_item(tile)) return enums::COLLISION_RESULT_ITEM;
    if (hero->is_moving()) return collision_no();
    if (!did_hero_auto_move_prior_to_collision_) {
        // She may still turn aside; she refuses while a solid tile touches
        // her, so this only puts the struggle off by one frame.
        did_hero_auto_move_prior_to_collision_ = true;
        hero->auto_move();
        return enums::COLLISION_RESULT_NO;
    }
    const bool is_wall = obj::tile::tile_enum::TILE_WALL == tile->index();
    in_stage.set_struggle(tile);
    return is_wall ? enums::COLLISION_RESULT_WALL : enums::COLLISION_RESULT_OK;
}

unsigned util_state::check_hero_collision_to_enemy(stages::game::stage_field& in_stage) {
    obj::character::hero::hero* hero = in_stage.hero();
    obj::monster::monster_list* monsters = in_stage.monster_list();
    if (!hero || !monsters) return enums::COLLISION_RESULT_NO;
    if (!monsters->check_collision(hero->rect_for_enemy_collision())) return enums::COLLISION_RESULT_NO;
    return enums::COLLISION_RESULT_MONSTER;
}

}  // namespace stages::game::state::util
