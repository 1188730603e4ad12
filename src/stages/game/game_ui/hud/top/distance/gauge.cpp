/*
 * Turns the rows run into a share of the stage's length and moves the fill and the heroine's
 * marker by it. set_total_value() has to come before set_current_value(), since the share stays 0
 * while the total is 0. reset() puts the total back to 0, so the length must be given again for
 * each run. The total's text is hidden when the marker reaches it or the stage's length is run.
 */
#include "stages/game/game_ui/hud/top/distance/gauge.h"

#include <algorithm>
#include <cmath>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "stages/game/game_ui/hud/top/distance/current_distance.h"
#include "ui/util/gpu/caption_rim.h"

namespace stages::game::game_ui::hud::top::distance {

namespace {
constexpr std::uint32_t TOTAL_COLOR = 0xFFF3D6;
}  // namespace

gauge::gauge() {
    set_touchable(false);
    auto& images = common_lib::image::image_manager::getInstance();
    if (auto picture = images.get_texture_from_atlas("ingame", "hud/top/distance_gauge_bg")) {
        background_ = std::make_shared<rt::image>(picture);
        add_child(background_);
    }
    if (auto picture = images.get_texture_from_atlas("ingame", "hud/top/distance_gauge")) {
        fill_ = std::make_shared<rt::gauge_image>(picture);
        fill_->set_position(FILL_X, FILL_Y);
        fill_->set_ratio(0);
        add_child(fill_);
    }
    const double bar_width = background_ ? background_->width() : 0;
    // Light over the bar's dark trough, with the trough's deepened rim: the
    // marker's dark brown read 1.7:1 there.
    total_ = std::make_shared<rt::text_field>(TOTAL_WIDTH, 30, "0",
                                              common_lib::font::font_finder::getInstance().title_font_gpu(), 20,
                                              TOTAL_COLOR, true);
    // The rim is chosen from the background's texture, or from null when that picture is missing.
    ui::util::gpu::caption_rim::apply(*total_, ui::util::gpu::caption_rim::face_of(
                                                   background_ ? background_->get_texture() : nullptr));
    total_->set_h_align(rt::h_align::right);
    total_->set_v_align(rt::v_align::center);
    total_->set_position(bar_width - TOTAL_WIDTH - 8, 0);
    add_child(total_);
    marker_ = std::make_shared<current_distance>();
    add_child(marker_);
    reset();
}

gauge::~gauge() = default;

// The marker's x at a full share: a fill 300 wide and a picture 40 wide give 300 - 40 + 10 = 270.
// The width comes from the fill's texture, and a missing fill or texture counts as 0.
double gauge::marker_max() const {
    const double fill_width = fill_ ? fill_->get_texture() ? fill_->get_texture()->width() : 0 : 0;
    return fill_width - (marker_ ? marker_->img_width() : 0) + MARKER_SLACK;
}

void gauge::set_total_value(std::uint32_t in_total) {
    total_value_ = in_total;
    if (total_) total_->set_text(metres(in_total));
}

// With a total of 120 and a value of 60 the share is 0.5, so a marker_max() of 270 puts the marker
// at x = 135.
bool gauge::set_current_value(std::uint32_t in_value) {
    if (!fill_ || !marker_) return false;
    // The test for 0 avoids a division by zero before the length is known.
    double share = 0 == total_value_ ? 0 : static_cast<double>(in_value) / total_value_;
    if (std::isnan(share)) share = 0;
    // Rows run past the stage's length stop at the end: 150 of 120 is 1.25 and becomes 1.
    share = std::clamp(share, 0.0, 1.0);
    fill_->set_ratio(share);
    // The marker's picture sits on the gauge, just above the fill's middle.
    marker_->set_position(share * marker_max() + (1 - share) * marker_min(),
                          FILL_Y + (fill_->height() - marker_->img_width()) / 2);
    // Comes before set_arrive(): at a full share the number is written and then replaced by the
    // word. On later calls the marker refuses the number.
    marker_->set_dist(static_cast<std::int32_t>(in_value));
    if (share >= 1) marker_->set_arrive();
    // The length gives way once the heroine's picture reaches it, rather
    // than standing half hidden under her.
    if (total_) {
        // The text is right-aligned in its box, so its left edge is estimated from the right: a
        // box at x = 282 gives 282 + 110 - 56 = 336.
        const double text_left = total_->x() + TOTAL_WIDTH - TOTAL_TEXT_ROOM;
        total_->set_visible(share < 1 && marker_->x() + marker_->img_width() <= text_left);
    }
    return true;
}

void gauge::reset() {
    total_value_ = 0;
    if (fill_) fill_->set_ratio(0);
    if (total_) {
        total_->set_text("0");
        total_->set_visible(true);
    }
    if (marker_) {
        // Also lifts the marker's arrival lock, so that it takes distances again.
        marker_->reset();
        marker_->set_position(marker_min(), FILL_Y + ((fill_ ? fill_->height() : 0) - marker_->img_width()) / 2);
    }
}

void gauge::clear() {
    // The marker empties itself while the pointer is still held; the gauge's own parts are
    // released after that.
    if (marker_) marker_->clear();
    remove_children(true);
    background_.reset();
    fill_.reset();
    total_.reset();
    marker_.reset();
}

}  // namespace stages::game::game_ui::hud::top::distance
