/*
 * Entry switches the entrance's talk off and execute pauses; this undoes the switch made by
 * state_tuto_richard_talk_show.
 */
#include "stages/game/state/tutorial/world6_go_nightmare/state_tuto_richard_talk_hide.h"

#include "stages/game/game_end/scene/nightmare_entrance.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::world6_go_nightmare {

void state_tuto_richard_talk_hide::enter(stages::game::stage_field& in_owner) {
    // Without an entrance there is nothing to hide, and the state still goes on to its pause.
    if (auto* entrance = nightmare_entrance_of(in_owner)) entrance->set_visible_talk(false);
}

void state_tuto_richard_talk_hide::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::world6_go_nightmare
