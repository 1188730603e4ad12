/*
 * Shows the number of waiting messages on the icon's badge and opens the message popup on a press.
 * refresh_count either takes the total from the message manager or sends a count request to the
 * server. add_event subscribes to the manager's refresh and count events, which pass later numbers
 * to set_count, and remove_event and clear end both subscriptions.
 */
#include "stages/world/hud/msg_box_icon.h"

#include <string>

#include "logic/Session.h"
#include "logic/game/game_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"

namespace stages::world::hud {

void msg_box_icon::init() {
    init_deco(FILE, ARMATURE);
    init_alarm(ALARM_X, ALARM_Y);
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

void msg_box_icon::refresh_count() {
    using logic::message::message_manager;
    if (logic::Session::getInstance().did_login() && !logic::message::connect_manager::getInstance().is_received_get_packet()) {
        set_count(0);
        // No number is set on this path; the badge stays hidden until a subscribed event or a
        // later call brings one.
        logic::message::connect_manager::getInstance().send_get_message_count_req();
        return;
    }
    set_count(message_manager::getInstance().total_size());
}

void msg_box_icon::add_event() {
    using logic::message::message_manager;
    message_manager& box = message_manager::getInstance();
    refresh_sub_ = box.on<message_manager::refresh_event>(
        [this](const message_manager::refresh_event&) { set_count(message_manager::getInstance().total_size()); });
    // This event carries its own count, which is used in place of the box's total size.
    count_sub_ = box.on<message_manager::count_event>(
        [this](const message_manager::count_event& in_event) { set_count(in_event.count); });
}

void msg_box_icon::remove_event() {
    refresh_sub_.reset();
    count_sub_.reset();
}

bool msg_box_icon::clear() {
    remove_event();
    return icon_abstract::clear();
}

bool msg_box_icon::do_action() {
    logic::game::game_manager::getInstance().show_popup(POPUP_MESSAGE);
    return true;
}

}  // namespace stages::world::hud
