#include "stages/world/hud/survival_mode_icon.h"

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/reward/reward_enum.h"
#include "stages/world/hud/feature_unlock.h"
#include "ui/gpu/decoration.h"
#include "ui/popups/survival_start_info/item/slot/lock_small.h"

namespace stages::world::hud {

namespace {
using logic::help::help_enum;
using logic::reward::reward_enum;
}  // namespace

void survival_mode_icon::init() {
    init_deco(FILE, ARMATURE);
    if (auto level = feature_unlock::unlock_level(reward_enum::TYPE_OPEN_SURVIVAL_MODE)) {
        lock_ = std::make_shared<ui::popups::survival_start_info::item::slot::lock_small>(feature_unlock::lock_text(*level));
        lock_->set_position(LOCK_X, LOCK_Y);
        add_child(lock_);
    }
    init_alarm(ALARM_X, ALARM_Y, true);
    set_alarm_text("N");
}

void survival_mode_icon::refresh() {
    if (lock_) {
        if (!feature_unlock::is_open(reward_enum::TYPE_OPEN_SURVIVAL_MODE)) {
            lock_->show();
            if (deco()) deco()->set_touchable(false);
            set_visible_alarm(false);
            return;
        }
        lock_->hide();
        if (deco()) deco()->set_touchable(true);
    }
    refresh_alarm();
}

void survival_mode_icon::refresh_alarm() {
    set_visible_alarm(!logic::help::help_manager::getInstance().is_exist(help_enum::TYPE_CLICK_SURVIVAL_ICON));
}

bool survival_mode_icon::do_action() {
    logic::help::help_manager& helps = logic::help::help_manager::getInstance();
    if (!helps.is_exist(help_enum::TYPE_CLICK_SURVIVAL_ICON)) {
        set_visible_alarm(false);
        helps.push_data(help_enum::TYPE_CLICK_SURVIVAL_ICON, true, true);
    }
    // Entering survival mode belongs to the survival feature, which is not
    // in the game yet: the press goes no further.
    return true;
}

bool survival_mode_icon::clear() {
    if (lock_) {
        lock_->clear();
        lock_->remove_from_parent();
        lock_.reset();
    }
    return icon_abstract::clear();
}

}  // namespace stages::world::hud
