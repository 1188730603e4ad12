#include "stages/world/hud/msg_box_icon.h"

#include <string>

#include "logic/game/game_manager.h"

namespace stages::world::hud {

void msg_box_icon::init() {
    init_deco(FILE, ARMATURE);
    init_alarm(ALARM_X, ALARM_Y, true);
    set_visible_alarm(false);
}

void msg_box_icon::set_count(std::uint32_t in_count) {
    if (0 == in_count) {
        set_visible_alarm(false);
        return;
    }
    set_alarm_text(std::to_string(in_count));
    set_visible_alarm(true);
}

// Without the message box no message or friend request is ever held.
void msg_box_icon::refresh_count() { set_count(0); }

bool msg_box_icon::do_action() {
    logic::game::game_manager::getInstance().show_popup(POPUP_MESSAGE);
    return true;
}

}  // namespace stages::world::hud
