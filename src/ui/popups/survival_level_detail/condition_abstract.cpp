/*
 * Draws one condition row and leaves the wording and the test to subclasses through describe and
 * met. init builds the mark and the text. set_info calls met once and takes the stored flag, the
 * colour and the mark from that one answer, so they can't disagree.
 */
#include "ui/popups/survival_level_detail/condition_abstract.h"

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_level_detail {

namespace {
constexpr double CHECK_X = 0, TEXT_X = 62, ROW_HEIGHT = 52;
}  // namespace

void condition_abstract::init() {
    check_ = std::make_shared<ui::gpu::check_gpu>();
    check_->set_position(CHECK_X, (ROW_HEIGHT - check_->height()) / 2);
    check_->set_touchable(false);
    add_child(check_);
    txt_ = ui::util::gpu::util::init_text(self<rt::container>(), TEXT_X, 0, TEXT_WIDTH, ROW_HEIGHT, TEXT_SIZE, COLOR_UNMET,
                                          common_lib::font::font_finder::getInstance().string_font_gpu(),
                                          rt::h_align::left, rt::v_align::center);
}

bool condition_abstract::set_info(std::uint32_t in_need_value) {
    is_met_ = met(in_need_value);
    if (txt_) {
        txt_->set_text(describe(in_need_value));
        txt_->set_color(is_met_ ? COLOR_MET : COLOR_UNMET);
    }
    if (check_) check_->set_info(is_met_);
    return is_met_;
}

void condition_abstract::clear() {
    // The mark clears itself while the pointer still holds it, because the next line replaces the
    // pointer.
    if (check_) check_->clear();
    check_ = ui::util::gpu::util::clear_sprite(check_);
    txt_ = ui::util::gpu::util::clear_text(txt_);
}

}  // namespace ui::popups::survival_level_detail
