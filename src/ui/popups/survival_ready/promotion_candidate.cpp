/*
 * Draws a plate with one centred label that reads either the up text or the down text. It starts
 * hidden, and set_up and set_down change only the words, so the caller chooses the text and then
 * calls show.
 */
#include "ui/popups/survival_ready/promotion_candidate.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready {

namespace {
using ui::util::gpu::util;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

promotion_candidate::promotion_candidate(const std::shared_ptr<rt::texture>& in_plate) {
    img_plate_ = util::init_img_using_texture(nullptr, in_plate);
    // The label's box is the plate's size, which centres the text on it. Without a plate the box
    // is 0 x 0, but txt_ still exists, so set_up and set_down need no test.
    const double width = img_plate_ ? img_plate_->width() : 0;
    const double height = img_plate_ ? img_plate_->height() : 0;
    if (img_plate_) add_child(img_plate_);
    txt_ = util::init_text(nullptr, 0, 0, width, height, TEXT_SIZE, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                           rt::v_align::center);
    add_child(txt_);
    set_visible(false);
}

bool promotion_candidate::set_up() {
    txt_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_SURVIVAL_CONDIDATE_UP));
    return true;
}

bool promotion_candidate::set_down() {
    txt_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_SURVIVAL_CONDIDATE_DOWN));
    return true;
}

const std::string& promotion_candidate::label() const { return txt_->text(); }

bool promotion_candidate::clear() {
    // Takes plate and label off the display; txt_ itself is kept, so label() can still be read
    // afterwards.
    remove_children();
    img_plate_.reset();
    return true;
}

}  // namespace ui::popups::survival_ready
