/*
 * Moves a decoration clip back and forth by setting the container's own x on every frame. Showing
 * and walking are separate: show() restarts the position and plays the clip, while the walk runs
 * only between add_event() and remove_event().
 */
#include "ui/dress_room/roof_cook.h"

#include "logic/game/game_manager.h"
#include "ui/util/skeleton/util.h"

namespace ui::dress_room {

roof_cook::roof_cook() = default;

void roof_cook::init() {
    if (deco_) return;
    deco_ = ui::util::skeleton::util::init_deco(self<rt::container>(), "skeleton_anim/pet/cooking_front", "cooking_front",
                                                0, 0, false);
}

void roof_cook::reset() {
    set_x(MIN_X);
    // The direction lives in the walker, not in x, so both must be reset together.
    walk_.to_right = true;
}

void roof_cook::show() {
    reset();
    set_visible(true);
    if (deco_) deco_->show();
}

void roof_cook::hide() {
    set_visible(false);
    if (deco_) deco_->hide();
}

void roof_cook::add_event() {
    // The listener captures this, so clear() drops it before releasing the clip.
    frame_listener_ = add_listener(rt::display_events::ENTER_FRAME, [this](rt::event&) {
        set_x(walk_.step(x(), logic::game::game_manager::getInstance().elapsed_time()));
    });
}

void roof_cook::remove_event() { frame_listener_.reset(); }

bool roof_cook::clear() {
    remove_event();
    deco_ = ui::util::skeleton::util::clear_deco(deco_);
    return true;
}

}  // namespace ui::dress_room
