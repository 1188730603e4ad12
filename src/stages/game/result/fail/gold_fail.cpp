/*
 * Builds a picture and a number field side by side once, then changes only the field: set_info
 * fills the text, while the two set_type methods change its width and alignment but not its
 * position. Text and layout are independent, so they can be set in either order. Only the
 * constructor makes the parts, so after clear a new object is needed to show gold again.
 */
#include "stages/game/result/fail/gold_fail.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/game/game_end_data.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::fail {

namespace {
using ui::util::gpu::util;
constexpr double TEXT_HEIGHT = 44;
constexpr double TEXT_GAP = 10;
constexpr std::uint32_t TEXT_COLOR = 0x6B4226;
}  // namespace

gold_fail::gold_fail(const std::shared_ptr<rt::texture>& in_gold_texture) {
    if (in_gold_texture) {
        // Centres the icon on the text height: (44 - 37) / 2 puts it 3.5 down.
        img_gold_ = util::init_img_using_texture(nullptr, in_gold_texture, 0, (TEXT_HEIGHT - ICON_SIZE) / 2);
        img_gold_->set_width(ICON_SIZE);
        img_gold_->set_height(ICON_SIZE);
        add_child(img_gold_);
    }
    // The field starts at 37 + 10 = 47 even when there is no picture.
    txt_ = util::init_text(nullptr, ICON_SIZE + TEXT_GAP, 0, NARROW_WIDTH, TEXT_HEIGHT, 34, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().number_font_gpu(), rt::h_align::left,
                           rt::v_align::center);
    add_child(txt_);
}

bool gold_fail::set_info(const logic::game::game_end_data* in_game_end_data) {
    if (!in_game_end_data || !txt_) return false;
    txt_->set_text("+ " + std::to_string(in_game_end_data->total_gold()));
    return true;
}

bool gold_fail::reset() {
    if (txt_) txt_->set_text("");
    return true;
}

bool gold_fail::set_type_dead_by_enemy() {
    if (!txt_) return false;
    txt_->set_width(NARROW_WIDTH);
    txt_->set_h_align(rt::h_align::left);
    return true;
}

bool gold_fail::set_type_normal() {
    if (!txt_) return false;
    // With x still at 47, the middle of the centred number lies at 47 + 150 = 197.
    txt_->set_width(WIDE_WIDTH);
    txt_->set_h_align(rt::h_align::center);
    return true;
}

bool gold_fail::clear() {
    img_gold_ = util::clear_img(img_gold_, false);
    txt_ = util::clear_text(txt_);
    return true;
}

}  // namespace stages::game::result::fail
