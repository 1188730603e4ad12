/*
 * Freezes the board, the fever and combo timers and the enemies on entry, and sets them going
 * again on exit. The two methods mirror each other, so whatever enter stops needs its counterpart
 * in exit. Between them execute feeds only the scene's interface and the player's work on the
 * tiles, and it never changes the state itself.
 */
#include "stages/game/state/state_stop_near_guide.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/monster/monster_list.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/game_ui/bubble_help/bubble_help_enum.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/stage_field.h"
#include "stages/game/tile/tile_list.h"
#include "ui/figure/figure_enum.h"

namespace stages::game::state {

namespace {

using stages::game::game_ui::bubble_help::bubble_help_enum;

}  // namespace

state_stop_near_guide& state_stop_near_guide::getInstance() {
    return common_lib::owner::run().get<state_stop_near_guide>(
        [] { return std::unique_ptr<state_stop_near_guide>(new state_stop_near_guide(guard{})); });
}

void state_stop_near_guide::enter(stages::game::stage_field& in_owner) {
    if (auto* board = in_owner.tile_list()) {
        auto& physics = board->util_physics();
        // The speed must be saved before the three zeros are written; saved after them,
        // restore_speed in exit would bring back a standing board.
        physics.backup_speed();
        physics.set_tile_velocity(0);
        physics.set_tile_velocity_end(0);
        physics.set_tile_accel(0);
    }
    if (auto* gauge = in_owner.fever_gauge()) gauge->timer_pause();
    if (auto* counter = in_owner.combo()) counter->pause_combo_timer();
    // No enemy speed is kept in this class; exit relies on the list's own restore_velocity to undo
    // this zero.
    if (auto* enemies = in_owner.monster_list()) enemies->set_velocity(0);
    if (auto* hero = in_owner.hero()) {
        hero->show_bubble_help(bubble_help_enum::TYPE_MATCH, false);
        hero->set_view_front(ui::figure::figure_enum::EMOTION_HELP);
    }
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_KOLU_SHOCK);
}

// The board stands; the player swaps, drags and breaks tiles.
void state_stop_near_guide::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    in_owner.update_ui_scene(in_elapsed);
    if (auto* board = in_owner.tile_list()) {
        board->update_tile_break_queue(in_elapsed);
        board->update_tile_list_touch(in_elapsed);
    }
}

// Each part is tested for null on its own, so a missing gauge or counter does not keep the board
// from getting its speed back.
void state_stop_near_guide::exit(stages::game::stage_field& in_owner) {
    if (auto* gauge = in_owner.fever_gauge()) gauge->timer_resume();
    if (auto* counter = in_owner.combo()) counter->resume_combo_timer();
    if (auto* board = in_owner.tile_list()) board->util_physics().restore_speed();
    if (auto* enemies = in_owner.monster_list()) enemies->restore_velocity();
    if (auto* hero = in_owner.hero()) {
        hero->show_bubble_help(bubble_help_enum::TYPE_THANKS, true);
        hero->set_view_back();
    }
}

}  // namespace stages::game::state
