/*
 * Adds a padlock to the icon and sets it, the figure's touchability and the badge from the state
 * of one reward type. init_lock() must come before refresh_lock(), which does nothing without a
 * padlock.
 */
#include "ui/hud_icon/locked_icon.h"

#include "ui/hud_icon/feature_unlock.h"
#include "ui/gpu/decoration.h"
#include "ui/popups/survival_start_info/item/slot/lock_small.h"

namespace ui::hud_icon {

void locked_icon::init_lock(double in_x, double in_y) {
    const auto level = feature_unlock::unlock_level(reward_type_);
    if (!level) return;
    lock_ = std::make_shared<ui::popups::survival_start_info::item::slot::lock_small>(feature_unlock::lock_text(*level));
    lock_->set_position(in_x, in_y);
    add_child(lock_);
}

bool locked_icon::refresh_lock() {
    // No padlock means no stage opens the feature. is_open() is false in that case too, so without
    // this test the icon would count as locked.
    if (!lock_) return false;
    const bool locked = !feature_unlock::is_open(reward_type_);
    if (locked) {
        lock_->show();
        set_visible_alarm(false);
    } else {
        lock_->hide();
    }
    if (deco()) deco()->set_touchable(!locked);
    return locked;
}

bool locked_icon::clear() {
    if (lock_) {
        lock_->clear();
        lock_->remove_from_parent();
        lock_.reset();
    }
    return icon_abstract::clear();
}

}  // namespace ui::hud_icon
