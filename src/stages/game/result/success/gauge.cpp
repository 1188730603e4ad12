/*
 * Moves a fill bar through a chain of tweened legs, all run by one reused tween. play_ani starts
 * the first leg, on_leg_end decides at each end whether to announce a level-up and start another
 * or to finish, and complete lowers the playing flag and raises the closing event. Until init has
 * made the bar, the ratio reads 0 and writes to it are ignored.
 */
#include "stages/game/result/success/gauge.h"

#include "runtime/anim/juggler.h"

namespace stages::game::result::success {

gauge::gauge(std::shared_ptr<rt::texture> in_texture, std::shared_ptr<rt::texture> in_texture_bg)
    : texture_(std::move(in_texture)), texture_bg_(std::move(in_texture_bg)), leg_(std::make_shared<rt::tween>()) {
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { init(); });
}

// The tween sits in the main juggler and its callbacks use this object, so it has to be taken out
// first.
gauge::~gauge() { stop_leg(); }

void gauge::init() {
    // Works once only: joining the stage again builds nothing, not even after clear.
    added_listener_.reset();
    if (gauge_) return;
    if (texture_bg_) {
        img_bg_ = std::make_shared<rt::image>(texture_bg_);
        img_bg_->set_touchable(false);
        add_child(img_bg_);
    }
    if (texture_) {
        gauge_ = std::make_shared<rt::gauge_image>(texture_);
        gauge_->set_touchable(false);
        // The bar sits inside the frame's border.
        if (img_bg_) gauge_->set_position((img_bg_->width() - gauge_->width()) / 2, (img_bg_->height() - gauge_->height()) / 2);
        gauge_->set_ratio(0);
        add_child(gauge_);
    }
}

bool gauge::set_ratio(double in_ratio) {
    if (!gauge_) return false;
    gauge_->set_ratio(in_ratio);
    return true;
}

bool gauge::play_ani(double in_dest_ratio, unsigned in_level_up_count) {
    dest_ratio_ = in_dest_ratio;
    remain_ani_count_ = in_level_up_count;
    const double current = current_ratio();
    if (0 == in_level_up_count) {
        start_leg(dest_ratio_, TOTAL_DURATION);
        return true;
    }
    // The distance left over all levels, used to time the first leg. From 0.4 to 0.5 over 2
    // level-ups it is 0.6 + 0.5 + 1 = 2.1, so the first leg takes 2 * 0.6 / 2.1, about 0.57
    // seconds.
    double whole = (MAX_RATIO - current) + dest_ratio_ + (in_level_up_count - 1);
    // A full bar going to 0 over one level-up has no distance left; 1 avoids dividing zero by
    // zero, and the leg gets 0 seconds.
    if (0 == whole) whole = 1;
    start_leg(MAX_RATIO, TOTAL_DURATION * (MAX_RATIO - current) / whole);
    return true;
}

void gauge::start_leg(double in_to, double in_seconds) {
    stop_leg();
    is_playing_ = true;
    leg_->reset(this, alive_.watch(), std::min(in_seconds, TOTAL_DURATION), rt::transition::quad_ease_out);
    leg_->animate({[this] { return current_ratio(); }, [this](double in_v) { set_ratio(in_v); }}, in_to);
    leg_->on_complete([this] { on_leg_end(); });
    rt::juggler::main().add(leg_);
}

// A leg that ends below full was the last one. In the 0.4 to 0.5 run over 2 level-ups, the bar
// fills twice, raising the level-up event each time, and the third leg stops at 0.5 and completes.
void gauge::on_leg_end() {
    if (current_ratio() < MAX_RATIO) {
        complete();
        return;
    }
    if (0 == remain_ani_count_) {
        complete();
        return;
    }
    --remain_ani_count_;
    if (0 == remain_ani_count_ && 0 == dest_ratio_) {
        // The last level passed ends on an empty bar: nothing more to run.
        set_ratio(0);
        dispatch_event(EVENT_LEVEL_UP);
        complete();
        return;
    }
    // Emptied before the event, so a listener already sees the new level's bar.
    set_ratio(0);
    dispatch_event(EVENT_LEVEL_UP);
    start_leg(0 < remain_ani_count_ ? MAX_RATIO : dest_ratio_, TOTAL_DURATION);
}

void gauge::complete() {
    // Lowered before the event, so listeners find the gauge idle.
    is_playing_ = false;
    dispatch_event(EVENT_ANI_COMPLETE);
}

void gauge::stop_leg() {
    if (!leg_) return;
    rt::juggler::main().remove(leg_.get());
    leg_->stop();
}

bool gauge::reset() {
    if (!gauge_) return false;
    // A leg still running would write its own ratio over the 0 set next.
    stop_leg();
    gauge_->set_ratio(0);
    dest_ratio_ = 0;
    is_playing_ = false;
    remain_ani_count_ = 0;
    return true;
}

bool gauge::clear() {
    stop_leg();
    is_playing_ = false;
    if (img_bg_) img_bg_->remove_from_parent(true);
    if (gauge_) gauge_->remove_from_parent(true);
    img_bg_.reset();
    gauge_.reset();
    texture_.reset();
    texture_bg_.reset();
    return true;
}

}  // namespace stages::game::result::success
