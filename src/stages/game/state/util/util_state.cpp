/*
 * Works out what the heroine runs into in a frame and answers with a COLLISION_RESULT code. Test
 * mode and a still board are ruled out first, then come enemies, then the tile she touches. An
 * enemy hit goes through hero_use_shield, which may change the state; failing that, the game ends.
 * The first_contact flag carries over between frames, giving her one chance to turn aside before a
 * struggle starts.
 */
#include "stages/game/state/util/util_state.h"

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/hero/hero.h"
#include "obj/monster/monster.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_list.h"
#include "obj/tile/tile.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_shield.h"
#include "stages/game/state/state_shield_card.h"

namespace stages::game::state::util {

using logic::enums;

// The flag lives with the run owner, not in a state object; the reference lets callers both read
// and write it.
bool& util_state::first_contact() {
    return common_lib::owner::value_in<bool, util_state>(common_lib::owner::run());
}

// Clears the flag along with the answer, so the next tile she meets gets its own chance to turn
// aside.
unsigned util_state::collision_no() {
    first_contact() = false;
    return enums::COLLISION_RESULT_NO;
}

unsigned util_state::check_hero_collision(stages::game::stage_field& in_stage) {
    if (logic::game::game_manager::getInstance().is_test()) return collision_no();
    auto* board = in_stage.tile_list();
    // While the board stands still nothing collides, not even enemies.
    if (!board || 0 == board->util_physics().tile_velocity()) return collision_no();
    // Enemies are tested before tiles, so when she touches both in one frame the enemy decides the
    // result.
    if (const unsigned enemy = check_hero_collision_to_enemy(in_stage); enemy != enums::COLLISION_RESULT_NO)
        return enemy;
    obj::character::hero::hero* hero = in_stage.hero();
    obj::tile::tile* tile = in_stage.find_collision_tile();
    if (!hero || !tile) return collision_no();
    // A transparent tile counts as no tile. The test stands before the pickup, so no item is taken
    // from one.
    if (logic::tile::tile_enum::TYPE_TRANSPARENT == tile->type()) return collision_no();
    // Pickups are taken also while she walks sideways.
    if (in_stage.check_take_item(tile)) return enums::COLLISION_RESULT_ITEM;
    // Moving sideways clears the flag too; a contact after she stops counts as a first one again.
    if (hero->is_moving()) return collision_no();
    if (!first_contact()) {
        // She may still turn aside; she refuses while a solid tile touches
        // her, so this only puts the struggle off by one frame.
        first_contact() = true;
        hero->auto_move();
        // Not collision_no(), which would clear the flag just set and put the struggle off without
        // end. Frame one sets it and returns here; frame two, with the tile still there, goes on
        // to the struggle.
        return enums::COLLISION_RESULT_NO;
    }
    // Read before set_struggle, so the answer rests on the tile as it was when she hit it.
    const bool is_wall = logic::tile::tile_enum::TILE_WALL == tile->index();
    in_stage.set_struggle(tile);
    return is_wall ? enums::COLLISION_RESULT_WALL : enums::COLLISION_RESULT_OK;
}

unsigned util_state::check_hero_collision_to_enemy(stages::game::stage_field& in_stage) {
    obj::character::hero::hero* hero = in_stage.hero();
    obj::monster::monster_list* monsters = in_stage.monster_list();
    if (!hero || !monsters) return enums::COLLISION_RESULT_NO;
    obj::monster::monster* monster = monsters->check_collision(hero->rect_for_enemy_collision());
    if (!monster) return enums::COLLISION_RESULT_NO;
    // The shield has to be tried first, as the next line ends the game.
    if (hero_use_shield(in_stage, *hero, *monster)) return enums::COLLISION_RESULT_USE_MONSTER_SHIELD;
    in_stage.set_game_end(enums::DEAD_REASON_MONSTER);
    return enums::COLLISION_RESULT_MONSTER;
}

bool util_state::hero_use_shield(stages::game::stage_field& in_stage, obj::character::hero::hero& in_hero,
                                 obj::monster::monster& in_monster) {
    using obj::monster::monster_enum;
    const std::uint32_t type = in_monster.type();
    bool card_shield = false;
    if (monster_enum::TYPE_BALL == type || monster_enum::TYPE_ROBOT == type) {
        // The shield booster does not stand against these two.
        card_shield = in_hero.use_big_monster_shield();
    } else if (monster_enum::TYPE_SICKLE == type) {
        card_shield = in_hero.use_sickle_shield();
        // The sickle alone has a second way out: the ordinary shield is asked only when the sickle
        // shield has refused.
        if (!card_shield) return hero_use_shield_sickle(in_stage, in_hero);
    }
    // A type not named above gets here with card_shield still false, so no shield is used against
    // it and the caller ends the game.
    if (!card_shield) return false;
    auto& card = state_shield_card::getInstance();
    // The card state is a shared instance, so it is told which monster was hit before change_state
    // starts it.
    card.collision_monster(&in_monster);
    if (auto* machine = in_stage.state_machine()) machine->change_state(&card);
    return true;
}

bool util_state::hero_use_shield_sickle(stages::game::stage_field& in_stage, obj::character::hero::hero& in_hero) {
    // A refusal here goes back through hero_use_shield as false, and the hit counts.
    if (!in_hero.use_shield()) return false;
    if (auto* machine = in_stage.state_machine()) machine->change_state(&state_shield::getInstance());
    return true;
}

}  // namespace stages::game::state::util
