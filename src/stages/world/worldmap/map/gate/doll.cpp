/*
 * Builds two decorations in a parent that the caller owns and ties them together with two
 * listeners: a touch on the first shows the second, and the second's completed animation hides it.
 * The caller has to pass show, hide and clear on to this struct.
 */
#include "stages/world/worldmap/map/gate/doll.h"

#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "stages/world/worldmap/map/deco/deco.h"

namespace stages::world::worldmap::map::gate {

namespace {
constexpr const char* DOLL_FILE = "skeleton_anim/worldmap/obj/doll";
constexpr const char* DOLL_ARMATURE = "doll";
constexpr const char* DOLL_MSG_FILE = "skeleton_anim/worldmap/obj/doll_msg";
constexpr const char* DOLL_MSG_ARMATURE = "doll_msg";
}  // namespace

void doll_parts::make(rt::container& in_parent, double in_x, double in_y, double in_msg_x, double in_msg_y) {
    doll = std::make_shared<deco::deco>(DOLL_FILE, DOLL_ARMATURE, false);
    doll->set_position(in_x, in_y);
    in_parent.add_child(doll);
    doll->init();
    msg = std::make_shared<deco::deco>(DOLL_MSG_FILE, DOLL_MSG_ARMATURE, false);
    msg->set_position(in_msg_x, in_msg_y);
    in_parent.add_child(msg);
    msg->init();
    msg->hide();
    // Keeps the message from taking touches itself while it is up.
    msg->set_touchable(false);
    // The listeners hold plain pointers. These stay good because clear() drops the subscriptions
    // before the decorations, and on destruction the members declared last, the subscriptions, go
    // first; keep that field order.
    deco::deco* doll_ptr = doll.get();
    deco::deco* msg_ptr = msg.get();
    touch = doll->add_listener(rt::display_events::TOUCH, [doll_ptr, msg_ptr](rt::event& in_event) {
        if (rt::get_touch(in_event, doll_ptr, rt::touch_phase::began)) msg_ptr->show();
    });
    msg_done = msg->add_listener(deco::deco::EVENT_ANI_COMPLETE, [msg_ptr](rt::event&) { msg_ptr->hide(); });
}

// The message is left out, as it waits for a touch.
void doll_parts::show() {
    if (doll) doll->show();
}

void doll_parts::hide() {
    if (doll) doll->hide();
    if (msg) msg->hide();
}

void doll_parts::clear() {
    touch.reset();
    msg_done.reset();
    for (auto* part : {&doll, &msg}) {
        if (!*part) continue;
        (*part)->clear();
        (*part)->remove_from_parent();
        part->reset();
    }
}

}  // namespace stages::world::worldmap::map::gate
