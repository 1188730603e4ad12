/*
 * Builds a centred text line with a gauge under it, and fills both from a set index and an exp
 * amount. The set manager does the arithmetic: refresh() asks it for the level first, then passes
 * that level back for the top-level test and the gauge ratio.
 */
#include "ui/dress_room/level.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room {

namespace {
using ui::util::gpu::util;
// The level word over the gauge, both as wide as the gauge.
constexpr double TEXT_HEIGHT = 26, GAP = 2;
constexpr std::uint32_t TEXT_COLOR = 0xFFE066;
}  // namespace

level::level(const std::shared_ptr<rt::texture>& in_gauge, const std::shared_ptr<rt::texture>& in_gauge_bg) {
    set_touchable(false);
    // Without a background texture the text is laid out 150 wide.
    const double width = in_gauge_bg ? in_gauge_bg->width() : 150;
    txt_level_ = util::init_text(nullptr, 0, 0, width, TEXT_HEIGHT, 20, TEXT_COLOR,
                                 common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    add_child(txt_level_);
    gauge_bg_ = std::make_shared<rt::image>(in_gauge_bg);
    gauge_bg_->set_position(0, TEXT_HEIGHT + GAP);
    add_child(gauge_bg_);
    gauge_ = std::make_shared<rt::gauge_image>(in_gauge);
    // Same position as the background, and added after it, so the filling part is drawn on top.
    gauge_->set_position(gauge_bg_->x(), gauge_bg_->y());
    gauge_->set_ratio(0);
    add_child(gauge_);
}

bool level::refresh(std::uint32_t in_full_set_index, std::int64_t in_exp) {
    const auto& sets = logic::dress_room::full_set::full_set_manager::getInstance();
    const std::int32_t reached = sets.calc_level(in_full_set_index, in_exp);
    // A negative level leaves before anything is touched, so text and gauge never show two
    // different sets.
    if (reached < 0) return false;
    using logic::lang::lang_enum;
    const std::string word = logic::lang::text_of(lang_enum::TXT_LEVEL) + " ";
    // Level 3 gives the level word, a space and "3"; at the top level the number gives way to the
    // TXT_MAX2 word.
    txt_level_->set_text(sets.is_max_level(in_full_set_index, reached) ? word + logic::lang::text_of(lang_enum::TXT_MAX2)
                                                                       : word + std::to_string(reached));
    gauge_->set_ratio(sets.calc_levelup_ratio(in_full_set_index, reached, in_exp));
    return true;
}

bool level::clear() {
    txt_level_ = util::clear_text(txt_level_);
    gauge_bg_ = util::clear_img(gauge_bg_, false);
    gauge_ = util::clear_img(gauge_, false);
    return true;
}

}  // namespace ui::dress_room
