#include "ui/popups/update_confirm/update_confirm.h"

#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"

namespace ui::popups::update_confirm {

update_confirm::update_confirm()
    : start_up_popup(logic::lang::lang_enum::TXT_UPDATE_DESC,
                     logic::lang::lang_enum::TXT_UPDATE) {}

update_confirm::~update_confirm() = default;

// No guard: the player may need the store page more than once.
void update_confirm::on_button() {
    press(btn_);
    logic::game::game_manager::getInstance().show_webpage(logic::enums::market_url());
}

}  // namespace ui::popups::update_confirm
