/*
 * Connects the game logic to the popup manager through callbacks, so the logic can ask for popups
 * by number alone. Each callback looks the manager up when it runs, not when it is installed.
 */
#include "ui/popup/gpu/popup_hooks.h"

#include <functional>
#include <memory>
#include <string>

#include "logic/Session.h"
#include "logic/game/game_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"

namespace ui::popup::gpu {

void popup_hooks::install() {
    logic::game::game_manager& game = logic::game::game_manager::getInstance();
    game.set_popup_show(
        [](unsigned in_kind, rt::payload in_argument) { return popup_manager::getInstance().show(in_kind, in_argument); });
    game.set_popup_hide([](unsigned in_kind) { return popup_manager::getInstance().hide(in_kind); });
    // The text becomes the popup's message and the callback goes to its single confirm button; the
    // function is moved, since it is needed just once.
    logic::Session::getInstance().set_error_popup([](const std::string& in_text, std::function<void()> in_on_confirm) {
        using popups::common::common_popup;
        popup_manager::getInstance().show_common_popup(
            in_text, {std::make_shared<popups::common::common_popup_btn_data>(common_popup::BTN_CONFIRM,
                                                                            std::move(in_on_confirm))});
    });
}

}  // namespace ui::popup::gpu
