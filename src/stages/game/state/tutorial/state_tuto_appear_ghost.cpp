#include "stages/game/state/tutorial/state_tuto_appear_ghost.h"

#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/game/game_end/scene/jack_home.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/gpu/decoration.h"

namespace stages::game::state::tutorial {

namespace {
// Jack fades in at his house.
void bring_jack(stages::game::stage_field& in_owner) {
    auto* home = jack_home_of(in_owner);
    const auto& jack = home ? home->jack() : nullptr;
    if (!jack) return;
    jack->show();
    jack->set_alpha(0);
    rt::juggler::main().tween(jack.get(), jack, CUT_FADE_SEC, rt::transition::sine_ease_out)->animate(
        rt::props::alpha(jack), 1);
}
}  // namespace

void state_tuto_appear_ghost::enter(stages::game::stage_field& in_owner) {
    using E = ::tutorial::logic::tutorial_enum;
    const std::uint32_t type = ::tutorial::logic::tutorial_manager::getInstance().current_type();
    if (E::TYPE_WORLD4_END == type) in_owner.show_zerizov();
    if (E::TYPE_WORLD5_END == type) bring_jack(in_owner);
}

void state_tuto_appear_ghost::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial
