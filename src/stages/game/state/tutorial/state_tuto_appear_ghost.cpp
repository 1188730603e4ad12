#include "stages/game/state/tutorial/state_tuto_appear_ghost.h"

#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::game::state::tutorial {

void state_tuto_appear_ghost::enter(stages::game::stage_field& in_owner) {
    using E = ::tutorial::logic::tutorial_enum;
    if (E::TYPE_WORLD4_END == ::tutorial::logic::tutorial_manager::getInstance().current_type()) in_owner.show_zerizov();
}

void state_tuto_appear_ghost::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial
