/*
 * Lays out the switch in a row 52 high: the label takes x 0 to 140 and the slot starts at 148.
 */
#include "ui/popups/option/check_box_type1.h"

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::option {

namespace {
using gpu_util = ui::util::gpu::util;
// Dark brown: the panels behind the switches are butter-yellow, on which
// white would not read.
constexpr std::uint32_t LABEL_COLOR = 0x6B4226;
}  // namespace

void check_box_type1::init_text(const std::string& in_label) {
    txt_label_ = gpu_util::init_text(self<rt::container>(), 0, 0, LABEL_WIDTH,
                                 LABEL_HEIGHT, TEXT_SIZE, LABEL_COLOR,
                                 common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::left,
                                 rt::v_align::center);
    if (txt_label_) txt_label_->set_text(in_label);
}

void check_box_type1::init_check(const std::shared_ptr<rt::texture>& in_check,
                                 const std::shared_ptr<rt::texture>& in_slot) {
    const auto box = self<rt::container>();
    const double slot_x = LABEL_WIDTH + GAP;
    // The slot goes in before the mark, so the mark is drawn over it. If either image cannot be
    // made the method stops there, and without a slot there is no mark either.
    img_slot_ = gpu_util::init_img_using_texture(box, in_slot, slot_x, 0, -1, true);
    if (!img_slot_) return;
    img_slot_->set_y((LABEL_HEIGHT - img_slot_->height()) / 2);
    img_check_ = gpu_util::init_img_using_texture(box, in_check, 0, 0);
    if (!img_check_) return;
    // Centres the mark on the slot by half the difference in size. A slot of 40 by 40 sits at 148,
    // 6; a mark of 30 by 24 then lands at 148 + 5 = 153 and 6 + 8 = 14.
    img_check_->set_position(slot_x + (img_slot_->width() - img_check_->width()) / 2,
                             img_slot_->y() + (img_slot_->height() - img_check_->height()) / 2);
}

}  // namespace ui::popups::option
