#include "ui/popups/option/option_switches.h"

#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "ui/popups/option/message_option_outbox.h"

namespace ui::popups::option {

namespace {
logic::game::save_data& settings() { return logic::game::save_data::getInstance(); }
logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
logic::user::user_connect_manager& requests() { return logic::user::user_connect_manager::getInstance(); }
}  // namespace

bool option_switches::stored_state(int in_type) {
    switch (in_type) {
        case TYPE_MUSIC: return settings().use_bgm();
        case TYPE_EFFECT: return settings().use_effect();
        case TYPE_VIBRATION: return user().is_enable_vibration();
        case TYPE_HEART: return user().is_enable_message();
        case TYPE_PUSH: return user().is_enable_push();
        default: return false;
    }
}

void option_switches::apply(int in_type, bool in_state) {
    switch (in_type) {
        case TYPE_MUSIC: set_music(in_state); break;
        case TYPE_EFFECT: set_effect(in_state); break;
        case TYPE_VIBRATION: set_vibration(in_state); break;
        case TYPE_HEART: set_heart(in_state); break;
        case TYPE_PUSH: set_push(in_state); break;
        default: break;
    }
}

// The screen asks for its music again; the sound manager refuses it while
// music is off, so one event serves both directions.
void option_switches::set_music(bool in_state) {
    settings().set_use_bgm(in_state);
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
}

void option_switches::set_effect(bool in_state) { settings().set_use_effect(in_state); }

void option_switches::set_vibration(bool in_state) {
    if (in_state == user().is_enable_vibration()) return;
    user().set_is_enable_vibration(in_state);
    requests().send_set_option_vibration_req(in_state);
}

// Before the first login there is no database index to send with; the
// choice then waits for the login instead of being lost on the server.
void option_switches::set_heart(bool in_state) {
    if (in_state == user().is_enable_message()) return;
    user().set_is_enable_message(in_state);
    if (logic::Session::getInstance().db_idx() == -1) {
        message_option_outbox::getInstance().keep();
        return;
    }
    message_option_outbox::getInstance().drop();
    requests().send_set_option_message_req(in_state);
}

void option_switches::set_push(bool in_state) {
    if (in_state == user().is_enable_push()) return;
    user().set_is_enable_push(in_state);
    requests().send_set_option_push_req(in_state);
    requests().send_set_gcm_push_req(in_state);
    // No refill notice may come once push messages are off.
    if (!in_state) logic::heart::heart_manager::getInstance().dispatch_heart_noti_cancel();
}

}  // namespace ui::popups::option
