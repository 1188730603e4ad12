/*
 * Draws the survival mode icon with its padlock and badge, both made in init. refresh settles the
 * lock first and then the badge, which is visible while the help record TYPE_CLICK_SURVIVAL_ICON
 * is absent.
 */
#include "stages/world/hud/survival_mode_icon.h"

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/survival/survival_manager.h"

namespace stages::world::hud {

namespace {
using logic::help::help_enum;
using logic::reward::reward_enum;
}  // namespace

survival_mode_icon::survival_mode_icon() : locked_icon(reward_enum::TYPE_OPEN_SURVIVAL_MODE) {}

void survival_mode_icon::init() {
    init_deco(FILE, ARMATURE);
    init_lock(LOCK_X, LOCK_Y);
    init_alarm(ALARM_X, ALARM_Y, true);
    set_alarm_text("N");
}

void survival_mode_icon::refresh() {
    // A true result ends the refresh here, so the help record is not looked at.
    if (refresh_lock()) return;
    refresh_alarm();
}

void survival_mode_icon::refresh_alarm() {
    set_visible_alarm(!logic::help::help_manager::getInstance().is_exist(help_enum::TYPE_CLICK_SURVIVAL_ICON));
}

bool survival_mode_icon::do_action() {
    logic::help::help_manager& helps = logic::help::help_manager::getInstance();
    // Done before check_enter, so the badge goes whatever that call decides.
    if (!helps.is_exist(help_enum::TYPE_CLICK_SURVIVAL_ICON)) {
        set_visible_alarm(false);
        helps.push_data(help_enum::TYPE_CLICK_SURVIVAL_ICON, true, true);
    }
    logic::survival::survival_manager::getInstance().check_enter();
    return true;
}

}  // namespace stages::world::hud
