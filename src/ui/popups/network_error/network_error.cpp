/*
 * Holds a retry function as a payload and runs it when the button is tapped. show and hide each
 * send a game bus event, but only after the base call has succeeded.
 */
#include "ui/popups/network_error/network_error.h"

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"

namespace ui::popups::network_error {

network_error::network_error()
    : start_up_popup(logic::lang::lang_enum::TXT_NETWORK_UNSTABLE,
                     logic::lang::lang_enum::TXT_RETRY2) {}

network_error::~network_error() = default;

bool network_error::show(const rt::payload& in_obj) {
    // Stored before the base show, so the new function is kept even if that returns false.
    if (in_obj.type() == rt::payload::kind::callable) callback_ = in_obj;
    if (!start_up_popup::show(in_obj)) return false;
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_COMMON_POPUP_SHOW);
    return true;
}

void network_error::on_button() {
    if (did_click_) return;
    // The retry runs from a copy: it may close or remove this popup.
    const rt::payload retry = callback_;
    // Set before the call, so a tap arriving during the retry is ignored.
    did_click_ = true;
    retry.call();
    // If the retry has already torn the popup down, there is no button left to press or hide.
    if (!is_built()) return;
    press(btn_);
    hide();
}

bool network_error::hide(bool in_use_tween) {
    if (!start_up_popup::hide(in_use_tween)) return false;
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_COMMON_POPUP_HIDE);
    return true;
}

bool network_error::clear() {
    // Releases whatever the retry function has captured.
    callback_ = rt::payload();
    return start_up_popup::clear();
}

}  // namespace ui::popups::network_error
