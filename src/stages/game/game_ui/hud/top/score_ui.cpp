/*
 * Shows the total score as a number counting up inside a frame. Nothing is drawn until the box
 * first reaches the stage: build() then makes the frame, the text and the counter, and refresh()
 * and the layout calls give false before that. From then on refresh() hands the counter a new
 * value and the counter writes the text through its callback. After clear() the box is not built
 * again.
 */
#include "stages/game/game_ui/hud/top/score_ui.h"

#include <cmath>
#include <string>

#include "common_lib/font/bitmap_font_gpu.h"
#include "common_lib/image/image_manager.h"
#include "runtime/display/display_object.h"

namespace stages::game::game_ui::hud::top {

namespace {
constexpr double TEXT_HEIGHT = 48;
constexpr double TEXT_SIZE = 40;
// Free space kept on both sides of the digits, so it counts twice in the text's width.
constexpr double TEXT_MARGIN = 12;
constexpr double SURVIVAL_TEXT_MARGIN = 4;
// Places of the box inside the bar of each layout, and inside the survival bar.
constexpr double NORMAL_X = 524, NORMAL_Y = 24;
constexpr double MULTI_X = 594, MULTI_Y = 54;
// In the survival bar the box stands at the right end, above the distance.
constexpr double SURVIVAL_X = 506, SURVIVAL_Y = 10;
constexpr std::uint32_t SCORE_COLOR = 0xFFFFFF;
}  // namespace

score_ui::score_ui(istage_field& in_owner) : owner_(&in_owner) {
    set_touchable(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { build(); });
}

score_ui::~score_ui() = default;

void score_ui::build() {
    // Dropping the subscription makes this a one-time step; set_parent can put the box on the
    // stage again without a second frame and text.
    added_.reset();
    auto& images = common_lib::image::image_manager::getInstance();
    normal_bg_ = images.get_texture_from_atlas("ingame", "hud/top/score_bg");
    small_bg_ = images.get_texture_from_atlas("ingame", "hud/top/score_bg_small");
    survival_bg_ = images.get_texture_from_atlas("ingame", "hud/survival/score_bg");
    frame_ = std::make_shared<rt::image>(normal_bg_);
    add_child(frame_);
    // The digits are the number font the asset build draws, so the score
    // reads the same on every device.
    auto font = common_lib::font::bitmap_font_gpu::getInstance().get_number_font();
    text_ = std::make_shared<rt::text_field>(frame_->width(), TEXT_HEIGHT, "0", font ? font->face() : "",
                                             TEXT_SIZE, SCORE_COLOR, false);
    text_->set_h_align(rt::h_align::center);
    text_->set_v_align(rt::v_align::center);
    add_child(text_);
    counter_ = std::make_unique<ui::tween::tween_score>(COUNT_SEC);
    // The callback may use this object because the counter is owned by it and goes with it.
    counter_->set_callback([this](std::int64_t in_value) {
        if (text_) text_->set_text(std::to_string(in_value));
    });
    // Needs the frame and the text, so it runs after both exist. It also sets the final text width
    // and the box's place.
    set_type_normal();
}

bool score_ui::reset() {
    if (counter_) {
        // The count is stopped before the text is set to 0, so a count still running does not
        // write over it.
        counter_->stop();
        counter_->reset();
    }
    if (text_) text_->set_text("0");
    return true;
}

bool score_ui::refresh(double in_total_score) {
    if (!text_ || !counter_) return false;
    // The fraction is cut, not rounded: 1234.9 counts to 1234. NaN and infinity become 0, as
    // converting them to an integer is undefined.
    const double whole = std::trunc(in_total_score);
    counter_->set_value(std::isfinite(whole) ? static_cast<std::int64_t>(whole) : 0);
    return true;
}

bool score_ui::set_type(const std::shared_ptr<rt::texture>& in_frame, double in_x, double in_y,
                        std::uint32_t in_color, double in_margin) {
    if (!frame_ || !text_) return false;
    frame_->set_texture(in_frame);
    // The frame takes the new picture's size before its width and height are read below. A frame
    // 200 wide and 64 high with margin 12 gives a text box 176 wide at x 12 and y (64 - 48) / 2 =
    // 8.
    frame_->readjust_size();
    const double margin = in_margin;
    text_->set_box_width(frame_->width() - 2 * margin);
    text_->set_position(margin, (frame_->height() - TEXT_HEIGHT) / 2);
    text_->set_color(in_color);
    set_position(in_x, in_y);
    return true;
}

bool score_ui::set_type_normal() { return set_type(normal_bg_, NORMAL_X, NORMAL_Y, SCORE_COLOR, TEXT_MARGIN); }

bool score_ui::set_type_multi() { return set_type(small_bg_, MULTI_X, MULTI_Y, SCORE_COLOR, TEXT_MARGIN); }

bool score_ui::set_type_survival() { return set_type(survival_bg_, SURVIVAL_X, SURVIVAL_Y, SURVIVAL_COLOR, SURVIVAL_TEXT_MARGIN); }

bool score_ui::set_parent(rt::container* in_container) {
    if (!in_container) return false;
    // This shared pointer keeps the box alive when the former parent held the last reference to
    // it.
    auto me = self<rt::display_object>();
    if (parent()) parent()->remove_child(this);
    in_container->add_child(me);
    return true;
}

bool score_ui::clear() {
    added_.reset();
    // The counter goes before the text its callback writes to. With the counter, frame and text
    // gone, refresh() and the layout calls give false again.
    if (counter_) counter_->stop();
    counter_.reset();
    remove_children(true);
    frame_.reset();
    text_.reset();
    normal_bg_.reset();
    small_bg_.reset();
    survival_bg_.reset();
    owner_ = nullptr;
    return true;
}

}  // namespace stages::game::game_ui::hud::top
