/*
 * A press opens the options popup through the game manager and returns true.
 */
#include "stages/world/hud/option_icon.h"

#include "logic/game/game_manager.h"

namespace stages::world::hud {

bool option_icon::do_action() {
    logic::game::game_manager::getInstance().show_popup(POPUP_OPTION);
    return true;
}

}  // namespace stages::world::hud
