/*
 * Entry looks up the lines for the manager's current story step, shows the entrance's talk and
 * fills in both texts; execute then pauses.
 */
#include "stages/game/state/tutorial/world6_go_nightmare/state_tuto_richard_talk_show.h"

#include "stages/game/game_end/scene/nightmare_entrance.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "stages/game/state/tutorial/world6_go_nightmare/richard_lines.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::game::state::tutorial::world6_go_nightmare {

void state_tuto_richard_talk_show::enter(stages::game::stage_field& in_owner) {
    auto* entrance = nightmare_entrance_of(in_owner);
    if (!entrance) return;
    // The step is read once, on entry. At a step without lines both texts are empty, yet the talk
    // is still switched on.
    const auto [left, right] = richard_lines(::tutorial::logic::tutorial_manager::getInstance().current_step());
    entrance->set_visible_talk(true);
    entrance->set_talk(left, right);
}

void state_tuto_richard_talk_show::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::world6_go_nightmare
