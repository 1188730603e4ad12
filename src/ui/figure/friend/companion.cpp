/*
 * Places and walks one companion and switches between its two views, either of which may be null.
 * The views are not added as children here; the maker of the companion does that. The end-of-stage
 * walk is a small state machine: set_result() puts it in the first step, and repeated
 * result_move() calls carry it sideways, then up, until did_arrive() holds.
 */
#include "ui/figure/friend/companion.h"

#include <utility>

#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace ui::figure::friend_ {

companion::companion(std::shared_ptr<ui::gpu::decoration> in_front, std::shared_ptr<ui::gpu::decoration> in_back,
                     std::uint32_t in_location)
    : front_(std::move(in_front)), back_(std::move(in_back)), location_(in_location) {
    set_touchable(false);
    // One view at a time: the front until the owner turns it.
    if (back_) back_->hide();
}

companion::~companion() { clear(); }

void companion::set_result(bool in_move_down) {
    result_step_ = RESULT_STEP1;
    set_result_pos(in_move_down);
    set_view_front(true);
}

// Moving down starts at y = 540 - 700 = -160, otherwise at 540.
void companion::set_result_pos(bool in_move_down) {
    set_y(in_move_down ? RESULT_POS_Y - RESULT_MOVE_DOWN_OFFSET : RESULT_POS_Y);
    set_x(home_x());
}

bool companion::reset_horizontal_pos() {
    set_x(home_x());
    return true;
}

bool companion::move(double in_distance) {
    if (!visible()) return false;
    set_y(y() + in_distance);
    return true;
}

// The first step runs even while hidden, the climb only while visible. With a distance of 10, the
// left one goes from 120 past 300 in 19 calls; the right one moves 8 a call and goes from 555
// below 320 in 30. The call that crosses the bound only switches the step; climbing starts with
// the next one.
bool companion::result_move(double in_distance) {
    if (RESULT_STEP1 == result_step_) {
        if (LOCATION_LEFT == location_) {
            set_x(x() + in_distance);
            if (x() > DEST_STEP1_POS_X_LEFT) result_step_ = RESULT_STEP2;
        } else {
            set_x(x() - SLOW_OFFSET * in_distance);
            if (x() < DEST_STEP1_POS_X_RIGHT) result_step_ = RESULT_STEP2;
        }
        return true;
    }
    if (!visible()) return false;
    set_y(y() - in_distance);
    return true;
}

void companion::set_view_back() {
    if (front_) front_->hide();
    if (back_) back_->show();
}

void companion::set_view_front(bool in_is_normal) {
    if (back_) back_->hide();
    if (!front_) return;
    front_->show();
    front_->set_texture(BONE_HEAD, in_is_normal ? TEXTURE_HEAD : TEXTURE_CRY);
}

void companion::set_fps(double in_fps) {
    if (front_) front_->set_fps(in_fps);
    if (back_) back_->set_fps(in_fps);
}

void companion::show() {
    set_view_front(true);
    set_visible(true);
}

// Both views are hidden too, so turning one on later does not bring the figure back; show() does,
// facing front with the normal face.
void companion::hide() {
    if (front_) front_->hide();
    if (back_) back_->hide();
    set_visible(false);
}

// The location falls back to left, so home_x() gives 120 from then on, also for the right
// companion.
void companion::clear() {
    front_ = ui::util::skeleton::util::clear_deco(front_);
    back_ = ui::util::skeleton::util::clear_deco(back_);
    location_ = LOCATION_LEFT;
}

}  // namespace ui::figure::friend_
