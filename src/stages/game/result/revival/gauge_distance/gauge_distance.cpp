/*
 * Stacks a gauge, a ruler and two distance labels from top to bottom and fills them from a run's
 * distance and the stage's total. The constructor places everything from the frame's doubled size,
 * and set_info() then changes just the bar's ratio and the label texts.
 */
#include "stages/game/result/revival/gauge_distance/gauge_distance.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::revival::gauge_distance {

namespace {
using ui::util::gpu::util;
constexpr double RULER_GAP = 4;
constexpr std::uint32_t LABEL_COLOR = 0x6B4226;

std::string metres(std::uint32_t in_value) {
    return std::to_string(in_value) + logic::lang::text_of(logic::lang::lang_enum::TXT_METER);
}
}  // namespace

gauge_distance::gauge_distance(std::shared_ptr<rt::texture> in_bar, std::shared_ptr<rt::texture> in_frame,
                               std::shared_ptr<rt::texture> in_ruler) {
    set_touchable(false);
    gauge_ = std::make_shared<gauge>(std::move(in_bar), in_frame);
    add_child(gauge_);
    const double width = in_frame ? in_frame->width() * 2 : 0;
    // y runs down the stack: below the frame and a gap for the ruler, then below the ruler for the
    // labels. Without a ruler the labels move up into its place.
    double y = in_frame ? in_frame->height() * 2 + RULER_GAP : 0;
    if (in_ruler) {
        ruler_ = util::init_img_using_texture(nullptr, in_ruler, 0, y);
        util::set_big_scale(ruler_.get());
        add_child(ruler_);
        y += ruler_->height();
    }
    const auto& fonts = common_lib::font::font_finder::getInstance();
    // Both labels are right-aligned, so their text ends at the mark. For a frame shown 500 wide
    // the boxes span 110 to 250 and 360 to 500.
    txt_dist_current_ = util::init_text(nullptr, width / 2 - LABEL_WIDTH, y, LABEL_WIDTH, LABEL_HEIGHT, 24, LABEL_COLOR,
                                        fonts.number_font_gpu(), rt::h_align::right, rt::v_align::top);
    txt_dist_end_ = util::init_text(nullptr, width - LABEL_WIDTH, y, LABEL_WIDTH, LABEL_HEIGHT, 24, LABEL_COLOR,
                                    fonts.number_font_gpu(), rt::h_align::right, rt::v_align::top);
    add_child(txt_dist_current_);
    add_child(txt_dist_end_);
}

bool gauge_distance::set_info(std::uint32_t in_current_distance, std::uint32_t in_total_distance) {
    // Tested against the total first, so a total of 0 cannot wrap below it.
    std::uint32_t current = in_current_distance;
    // A run of 500 in a stage of 500 counts as 499, a ratio of 0.998. With a total of 0 the gauge
    // refuses the ratio and keeps its old fill.
    if (0 < in_total_distance && current >= in_total_distance) current = in_total_distance - 1;
    gauge_->calc_ratio(current, in_total_distance);
    // Whole-number division: a total of 625 puts 312 on the middle mark.
    txt_dist_current_->set_text(metres(in_total_distance / 2));
    txt_dist_end_->set_text(metres(in_total_distance));
    return true;
}

bool gauge_distance::reset() {
    if (!gauge_ || !gauge_->bar()) return false;
    gauge_->reset();
    return true;
}

bool gauge_distance::clear() {
    if (gauge_) gauge_->clear();
    gauge_ = util::clear_sprite(gauge_);
    ruler_ = util::clear_img(ruler_, false);
    txt_dist_current_ = util::clear_text(txt_dist_current_);
    txt_dist_end_ = util::clear_text(txt_dist_end_);
    return true;
}

}  // namespace stages::game::result::revival::gauge_distance
