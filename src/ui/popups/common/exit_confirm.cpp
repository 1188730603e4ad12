/*
 * Asks whether to leave the game by handing the popup manager a message with two buttons, and
 * announces a yes as an event on the game manager instead of ending the program here. Cancel has
 * no callback, so it only closes the popup.
 */
#include "ui/popups/common/exit_confirm.h"

#include <memory>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"

namespace ui::popups::common {

void exit_confirm::show() {
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        logic::lang::text_of(logic::lang::lang_enum::TXT_EXIT),
        {std::make_shared<common_popup_btn_data>(common_popup::BTN_CANCEL, nullptr),
         std::make_shared<common_popup_btn_data>(common_popup::BTN_OK, [] {
             logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_EXIT_GAME);
         })});
}

}  // namespace ui::popups::common
