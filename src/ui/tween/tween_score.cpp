#include "ui/tween/tween_score.h"

#include "runtime/anim/juggler.h"

namespace ui::tween {

tween_score::tween_score(double in_duration) : duration_(in_duration), tween_(std::make_shared<rt::tween>()) {}

tween_score::~tween_score() { stop(); }

bool tween_score::set_value(std::int64_t in_target) {
    if (in_target == tween_score_) return false;
    rt::juggler::main().remove(tween_.get());
    tween_->reset(this, alive_.watch(), duration_, rt::transition::linear);
    // The counter keeps whole values: the fraction is cut toward zero.
    tween_->animate({[this] { return static_cast<double>(tween_score_); },
                     [this](double in_v) { tween_score_ = static_cast<std::int64_t>(in_v); }},
                    static_cast<double>(in_target));
    tween_->on_update([this] { on_update(); });
    rt::juggler::main().add(tween_);
    return true;
}

void tween_score::on_update() {
    if (tween_score_ == last_score_) return;
    last_score_ = tween_score_;
    if (callback_) callback_(last_score_);
}

bool tween_score::reset() {
    tween_score_ = 0;
    last_score_ = 0;
    return true;
}

bool tween_score::stop() {
    if (!tween_) return false;
    rt::juggler::main().remove(tween_.get());
    tween_->stop();
    return true;
}

}  // namespace ui::tween
