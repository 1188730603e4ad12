/*
 * Draws the effects of a level as one text over a plate. init makes both parts and set_info only
 * rewrites the text, so set_info answers false until init has run and again after clear.
 */
#include "ui/popups/survival_level/slot_back.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/survival/survival_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_level {

namespace {
using gpu_util = ui::util::gpu::util;
// The plate's place on the card, and the text's colour on it.
constexpr double PLATE_X = 5, PLATE_Y = 12;
constexpr std::uint32_t TEXT_COLOR = 0x4D4332;
}  // namespace

void slot_back::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto me = self<rt::container>();
    img_bg_ = gpu_util::init_img(me, in_atlas, "desc_layer", PLATE_X, PLATE_Y);
    txt_ = gpu_util::init_text(me, PLATE_X, PLATE_Y, TEXT_WIDTH, TEXT_HEIGHT, TEXT_SIZE, TEXT_COLOR,
                               common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                               rt::v_align::center);
}

bool slot_back::set_info(const logic::survival::survival_data* in_row) {
    if (!txt_) return false;
    // Emptied first, so a null row doesn't leave the previous level's effects on the card.
    txt_->set_text("");
    if (!in_row) return false;
    std::string lines;
    for (const std::string& line : logic::survival::survival_manager::make_effect_str_vec(in_row))
        lines += (lines.empty() ? "" : "\n") + line;
    // Line breaks stand only between effects: "a" and "b" become "a\nb", with none at the end.
    txt_->set_text(lines);
    return true;
}

void slot_back::clear() {
    img_bg_ = gpu_util::clear_img(img_bg_, false);
    txt_ = gpu_util::clear_text(txt_);
    slot_abstract::clear();
}

}  // namespace ui::popups::survival_level
