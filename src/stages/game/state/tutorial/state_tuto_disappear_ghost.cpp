#include "stages/game/state/tutorial/state_tuto_disappear_ghost.h"

#include "stages/game/stage_field.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::game::state::tutorial {

void state_tuto_disappear_ghost::enter(stages::game::stage_field& in_owner) {
    using E = ::tutorial::logic::tutorial_enum;
    if (E::TYPE_WORLD4_END == ::tutorial::logic::tutorial_manager::getInstance().current_type()) in_owner.hide_zerizov();
}

}  // namespace stages::game::state::tutorial
