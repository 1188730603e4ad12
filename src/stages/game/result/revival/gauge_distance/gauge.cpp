/*
 * Draws a fill bar over a frame and turns a value and its maximum into the share of the bar that
 * shows.
 */
#include "stages/game/result/revival/gauge_distance/gauge.h"

#include <algorithm>
#include <cmath>

#include "ui/util/gpu/util.h"

namespace stages::game::result::revival::gauge_distance {

namespace {
using ui::util::gpu::util;
// The bar lies inside the frame's rim.
constexpr double BAR_INSET = 6;
}  // namespace

gauge::gauge(std::shared_ptr<rt::texture> in_bar, std::shared_ptr<rt::texture> in_frame) {
    set_touchable(false);
    if (in_frame) {
        frame_ = std::make_shared<rt::image>(in_frame);
        util::set_big_scale(frame_.get());
        add_child(frame_);
    }
    if (in_bar) {
        bar_ = std::make_shared<rt::gauge_image>(in_bar);
        util::set_big_scale(bar_.get());
        // The bar is added after the frame and so is drawn over it, moved in by the rim on both
        // axes.
        bar_->set_position(BAR_INSET, BAR_INSET);
        bar_->set_ratio(0);
        add_child(bar_);
    }
}

bool gauge::calc_ratio(double in_current_value, double in_max_value) {
    if (!bar_ || 0 == in_max_value) return false;
    double ratio = in_current_value / in_max_value;
    // std::clamp would let a NaN through, so it is replaced first. Otherwise 30 of 120 gives 0.25,
    // and 150 of 120 gives 1.25, cut to 1.
    if (std::isnan(ratio)) ratio = 0;
    bar_->set_ratio(std::clamp(ratio, 0.0, 1.0));
    return true;
}

void gauge::reset() {
    if (bar_) bar_->set_ratio(0);
}

bool gauge::clear() {
    frame_ = util::clear_img(frame_, false);
    bar_ = util::clear_img(bar_, false);
    return true;
}

}  // namespace stages::game::result::revival::gauge_distance
