/*
 * Once the session has taken the name, the entry is hidden and a message with one confirm button
 * appears. Confirming it hides this popup, sends the event that resumes the loading gauge and then
 * moves the session on, in that order.
 */
#include "ui/popups/nickname_make/nickname_make.h"

#include <memory>

#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"

namespace ui::popups::nickname_make {

nickname_make::nickname_make()
    : nickname_popup(logic::lang::lang_enum::TXT_CONFIRM) {}

void nickname_make::on_complete() {
    // Hidden first, so the entry neither covers the message nor comes back
    // when the message closes.
    if (form_nickname_) form_nickname_->set_visible_text_write(false);
    // Held weakly, so the message's button does nothing if this popup is already gone.
    std::weak_ptr<nickname_make> me = self<nickname_make>();
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        logic::lang::text_of(logic::lang::lang_enum::TXT_NICKNAME_MAKE_OK),
        {std::make_shared<common::common_popup_btn_data>(common::common_popup::BTN_CONFIRM, [me] {
            if (auto self = me.lock()) self->on_message_confirmed();
        })});
}

void nickname_make::on_message_confirmed() {
    // A confirm that act_once refuses must not resume the gauge or advance the session again.
    if (!act_once()) return;
    hide();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_LOADING_GAUGE_RESUME);
    logic::Session::getInstance().next_state_after_login();
}

}  // namespace ui::popups::nickname_make
