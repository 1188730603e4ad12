/*
 * Pairs a looping hint clip with a caption and switches them together; init() makes both and
 * clear() releases both.
 */
#include "tutorial/ui/tools/btn_next_pen.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "tutorial/ui/tools/animation.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace tutorial::ui::tools {

namespace {
using ::ui::util::gpu::util;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

void btn_next_pen::init() {
    deco_ = make_animation(*this, FILE, ARMATURE);
    txt_ = util::init_text(self<rt::container>(), 34, 125, 64, 32, 24, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                           rt::v_align::center);
    // Without a text field the hint still works, just without its word.
    if (txt_) {
        txt_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_NEXT2));
        // White over the lit meadow and board: the game's warm rim keeps it read.
        ::ui::util::gpu::caption_rim::apply(*txt_, ::ui::util::gpu::caption_rim::OVER_PICTURE);
    }
    set_touchable(false);
}

// The caption has no switch of its own: it follows this container's visibility, while the clip is
// also told to start or stop showing.
void btn_next_pen::show() {
    if (deco_) deco_->show();
    set_visible(true);
}

void btn_next_pen::hide() {
    if (deco_) deco_->hide();
    set_visible(false);
}

void btn_next_pen::clear() {
    // The clip's pointer becomes null here, so a later show() or hide() leaves it alone.
    deco_ = clear_animation(deco_);
    txt_ = util::clear_text(txt_);
}

}  // namespace tutorial::ui::tools
