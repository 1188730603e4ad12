/*
 * Ties the card shop icon to two sets of records: the stage clears that open the feature and the
 * presses already made. refresh() settles the padlock first and the badge only when the feature is
 * open. do_action() writes the press records that refresh_alarm() reads, then opens the shop
 * popup.
 */
#include "ui/hud_icon/card_icon.h"

#include "logic/game/game_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/itutorial_manager.h"
#include "logic/reward/reward_enum.h"
#include "ui/hud_icon/feature_unlock.h"

namespace ui::hud_icon {

namespace {
using logic::help::help_enum;
using logic::reward::reward_enum;

bool is_card_shop_open() { return feature_unlock::is_open(reward_enum::TYPE_OPEN_CARD_SHOP); }
bool is_extra_slot_open() { return feature_unlock::is_open(reward_enum::TYPE_ADD_CARD_SLOT); }
}  // namespace

card_icon::card_icon() : locked_icon(reward_enum::TYPE_OPEN_CARD_SHOP) {}

void card_icon::init() {
    init_deco(FILE, ARMATURE);
    init_lock(LOCK_X, LOCK_Y);
    init_alarm(ALARM_X, ALARM_Y);
    set_alarm_text("N");
}

void card_icon::refresh() {
    // While locked, refresh_lock() has already hidden the badge, and going on could show it again.
    if (refresh_lock()) return;
    refresh_alarm();
}

// Only one record counts at a time. A press made before the extra slot opened is ignored
// afterwards, so the badge returns until the icon is pressed once more.
void card_icon::refresh_alarm() {
    const logic::help::help_manager& helps = logic::help::help_manager::getInstance();
    const bool pressed = is_extra_slot_open() ? helps.is_exist(help_enum::TYPE_CLICK_CARD_SHOP_ICON_AFTER_SLOT_OPEN)
                                              : helps.is_exist(help_enum::TYPE_CLICK_CARD_SHOP_ICON);
    if (pressed) {
        set_visible_alarm(false);
        return;
    }
    set_alarm_text("N");
    set_visible_alarm(true);
}

bool card_icon::do_action() {
    if (!is_card_shop_open()) return false;
    logic::help::help_manager& helps = logic::help::help_manager::getInstance();
    helps.push_data(help_enum::TYPE_CLICK_CARD_SHOP_ICON, true, true);
    // With the slot open one press writes both records; the first alone would leave the badge up.
    if (is_extra_slot_open()) helps.push_data(help_enum::TYPE_CLICK_CARD_SHOP_ICON_AFTER_SLOT_OPEN, true, true);
    // The card shop with no card picked; a lesson that pointed at the icon
    // goes on.
    if (logic::help::itutorial_manager* lessons = logic::help::itutorial_manager::get()) lessons->next_step();
    logic::game::game_manager& game = logic::game::game_manager::getInstance();
    game.show_popup(POPUP_CARD_SHOP, rt::payload_record{{"index", -1}, {"type", -1}});
    game.hide_popup(POPUP_CARD_PREVIEW);
    // Runs after the records are written, so the badge goes with this very press.
    refresh_alarm();
    return true;
}

}  // namespace ui::hud_icon
