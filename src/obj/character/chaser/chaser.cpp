/*
 * Runs the chaser's motions through one tween, which run empties and refills, so starting a motion
 * also cancels the one before it, with its callbacks. A glide from update_pos hands over to
 * start_heart_beat when it completes, and beat then keeps calling itself through the tween's
 * completion until another motion takes over or the tween is stopped. The tween and figure exist
 * only between init and clear, so most entry points test for them first.
 */
#include "obj/character/chaser/chaser.h"

#include <algorithm>
#include <cmath>

#include "logic/enums.h"
#include "logic/util/util.h"
#include "obj/character/chaser/chaser_obj.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/display_object.h"
#include "runtime/display/tween_props.h"
#include "ui/util/gpu/util.h"

namespace obj::character::chaser {

namespace {
double screen_height() { return logic::enums::HEIGHT; }
}  // namespace

chaser::chaser() {
    set_touchable(false);
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_listener_.reset();
        init();
    });
}

chaser::~chaser() {
    if (tween_) tween_->stop();
}

void chaser::init() {
    obj_ = std::make_shared<chaser_obj>();
    // Must come before the measuring below: chaser_obj makes its picture when it reaches the
    // stage, and its size reads 0 until then.
    add_child(obj_);
    ui::util::gpu::util::set_origin_scale(obj_.get(), logic::enums::RESOLUTION_RATIO_NORMAL);
    tween_ = std::make_shared<rt::tween>();
    origin_width_ = obj_->img_width();
    origin_height_ = obj_->img_height();
    // The highest y a glide may end at: with a screen 1000 high and a picture 400 high it is 600.
    min_y_ = screen_height() - origin_height_;
    reset();
}

// Does not test tween_, so callers must know it exists. The returned tween is still empty, ready
// for the caller to add targets and callbacks.
rt::tween& chaser::run(double in_seconds, rt::transition in_transition) {
    tween_->reset(self<rt::display_object>(), in_seconds, in_transition);
    // The chaser owns its tween and stops it when it goes, so no handler
    // runs into a gone chaser.
    rt::juggler::main().add(tween_);
    return *tween_;
}

void chaser::reset() {
    if (tween_) tween_->stop();
    if (obj_) obj_->set_normal_eye();
    set_x(0);
    set_y(screen_height());
    set_alpha(APPEAR_ALPHA);
    set_scale(NORMAL_SCALE);
}

bool chaser::stop() {
    if (!tween_) return false;
    // An empty two-second tween replaces the running one, so nothing moves and a pulse loses the
    // callback that would continue it.
    run(TWEEN_RETURN_DURATION, rt::transition::linear);
    return true;
}

bool chaser::update_pos(double in_hero_x, double in_hero_y, bool in_need_tween) {
    // Cutting to whole numbers lets the exact comparison below recognise a place already reached:
    // a heroine at x 450.7 gives 150, and so does 450.2.
    const double target_x = std::trunc(in_hero_x + OFFSET_X);
    const double target_y = std::trunc(in_hero_y + OFFSET_Y);
    if (target_x == x() && target_y == y()) return false;
    if (!tween_) return false;
    if (!in_need_tween) {
        tween_->stop();
        set_x(target_x);
        set_y(target_y);
        return true;
    }
    auto me = self<rt::display_object>();
    run(TWEEN_DURATION, rt::transition::ease_in_out)
        .animate(rt::props::alpha(me), APPEAR_ALPHA)
        .animate(rt::props::x(me), target_x)
        .animate(rt::props::y(me), std::max(target_y, min_y_))
        .animate(rt::props::scale_x(me), NORMAL_SCALE)
        .animate(rt::props::scale_y(me), NORMAL_SCALE)
        .on_complete([this] { start_heart_beat(); });
    obj_->set_normal_eye();
    return true;
}

bool chaser::start_heart_beat() {
    // The resting place is stored once, before the first beat, and later beats centre on it.
    // Reading x and y afresh in each beat would let shifts made by the centring add up.
    origin_x_ = x();
    origin_y_ = y();
    beat(true);
    return true;
}

// Swings between 1.02 and 0.9, 1.5 seconds each way, so a full beat takes 3 seconds.
void chaser::beat(bool in_grow) {
    auto me = self<rt::display_object>();
    const double scale = in_grow ? BEAT_GROW_SCALE : BEAT_SHRINK_SCALE;
    run(TWEEN_DURATION, in_grow ? rt::transition::ease_in_out : rt::transition::linear)
        .animate(rt::props::scale_x(me), scale)
        .animate(rt::props::scale_y(me), scale)
        .on_update([this] {
            logic::util::util::set_center(this, origin_x_, origin_y_, origin_width_, origin_height_, NORMAL_SCALE,
                                          NORMAL_SCALE);
        })
        .on_complete([this, in_grow] { beat(!in_grow); });
}

bool chaser::appear(double in_x, double in_y, bool in_need_tween) {
    set_alpha(0);
    // For a heroine at (400, 800) this is (100, 650).
    set_x(in_x + OFFSET_X);
    set_y(in_y + APPEAR_OFFSET_Y);
    set_scale(NORMAL_SCALE);
    if (tween_) {
        if (in_need_tween)
            run(TWEEN_APPEAR_DURATION, rt::transition::ease_in_out)
                .animate(rt::props::alpha(self<rt::display_object>()), APPEAR_ALPHA);
        else
            // A motion still running would carry it away from where it appears.
            tween_->stop();
    }
    if (!in_need_tween) set_alpha(APPEAR_ALPHA);
    if (obj_) obj_->set_normal_eye();
    return true;
}

// With the heroine at (700, 500) it ends at (50, 200). The double size stays until reset, appear
// or a glide of update_pos brings the scale back to 1.
bool chaser::go_forward(double in_hero_x, double in_hero_y, double in_duration) {
    if (tween_) {
        auto me = self<rt::display_object>();
        run(in_duration, rt::transition::ease_out)
            .animate(rt::props::alpha(me), NORMAL_ALPHA)
            .animate(rt::props::x(me), std::trunc(in_hero_x + END_OFFSET_X))
            .animate(rt::props::y(me), std::trunc(in_hero_y + END_OFFSET_Y))
            .animate(rt::props::scale_x(me), BIG_SCALE)
            .animate(rt::props::scale_y(me), BIG_SCALE);
    }
    if (obj_) obj_->set_eat_eye();
    return true;
}

// Changes only the opacity, so show alone does not bring it back; appear or reset restores the
// opacity.
bool chaser::disappear() {
    if (tween_)
        run(TWEEN_DISAPPEAR_DURATION, rt::transition::linear).animate(rt::props::alpha(self<rt::display_object>()), 0);
    if (obj_) obj_->set_eat_eye();
    return true;
}

void chaser::show() { set_visible(true); }

void chaser::hide() {
    set_visible(false);
    // This turns the normal eyes on, so the figure's own reset has to follow, or they would keep
    // glowing unseen.
    reset();
    if (obj_) obj_->reset();
}

bool chaser::clear() {
    // Stopped before the figure goes, since the pulse's callbacks work on this object.
    if (tween_) tween_->stop();
    tween_.reset();
    if (obj_) {
        obj_->clear();
        obj_->remove_from_parent(true);
        obj_.reset();
    }
    return true;
}

}  // namespace obj::character::chaser
