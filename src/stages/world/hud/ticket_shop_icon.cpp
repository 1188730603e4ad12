/*
 * Draws the ticket shop icon and opens its popup; the badge depends on the help record
 * TYPE_CLICK_TICKET_SHOP_ICON, which do_action writes and show reads.
 */
#include "stages/world/hud/ticket_shop_icon.h"

#include "logic/game/game_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"

namespace stages::world::hud {

namespace {
using logic::help::help_enum;
}

void ticket_shop_icon::init() {
    init_deco(FILE, ARMATURE);
    init_alarm(ALARM_X, ALARM_Y, true);
    set_alarm_text("N");
}

void ticket_shop_icon::show() {
    icon_abstract::show();
    // Comes after the base's show, so the record has the last word on the badge.
    set_visible_alarm(!logic::help::help_manager::getInstance().is_exist(help_enum::TYPE_CLICK_TICKET_SHOP_ICON));
}

bool ticket_shop_icon::do_action() {
    logic::help::help_manager& helps = logic::help::help_manager::getInstance();
    // Once the record exists, a press only opens the popup.
    if (!helps.is_exist(help_enum::TYPE_CLICK_TICKET_SHOP_ICON)) {
        set_visible_alarm(false);
        helps.push_data(help_enum::TYPE_CLICK_TICKET_SHOP_ICON, true, true);
    }
    logic::game::game_manager::getInstance().show_popup(POPUP_TICKET_SHOP);
    return true;
}

}  // namespace stages::world::hud
