/*
 * Wraps one skeleton clip and keeps its playback in step with the container's visibility.
 */
#include "stages/game/game_end/obj/fail_emotion.h"

#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::game_end::obj {

fail_emotion::fail_emotion() {
    set_touchable(false);
    deco_ = ui::util::skeleton::util::init_deco(nullptr, SKELETON_FILE, ARMATURE, 0, 0, false);
    add_child(deco_);
}

fail_emotion::~fail_emotion() { clear(); }

void fail_emotion::show(double in_x, double in_y) {
    if (deco_) deco_->show();
    set_position(in_x, in_y);
    set_visible(true);
}

void fail_emotion::hide() {
    if (deco_) deco_->hide();
    set_visible(false);
}

// The pointer doubles as the released mark: the destructor's call after an earlier clear() finds
// it null and does nothing, as do show() and hide() on the clip.
bool fail_emotion::clear() {
    if (!deco_) return false;
    deco_ = ui::util::skeleton::util::clear_deco(deco_);
    return true;
}

}  // namespace stages::game::game_end::obj
