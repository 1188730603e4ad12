/*
 * Builds a panel's background, decoration, name and labelled confirm button into a group it is
 * given, and returns them as one record. The background comes first because its size places the
 * other parts. The caller keeps the record and calls clear on it to dispose of the parts.
 */
#include "ui/popups/survival_common/survival_frame.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_common {

namespace {
using gpu_util = ui::util::gpu::util;

// The decoration stands on the panel's top edge, this far over its rim.
constexpr double DECO_OVER_RIM = 30;
constexpr double NAME_Y = 22;
constexpr double BUTTON_BOTTOM_MARGIN = 34;
constexpr double LABEL_SIZE = 30;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
}  // namespace

survival_frame survival_frame::build(const std::shared_ptr<rt::container>& in_group,
                                     const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                     std::function<void()> in_on_confirm) {
    survival_frame frame;
    frame.bg = gpu_util::init_img(in_group, in_atlas, "bg");
    // Without a background the size is 0, and the other parts are centred around the group's
    // origin.
    frame.width = frame.bg ? frame.bg->width() : 0;
    frame.height = frame.bg ? frame.bg->height() : 0;
    frame.deco = gpu_util::init_img(in_group, in_atlas, "deco");
    if (frame.deco)
        frame.deco->set_position((frame.width - frame.deco->width()) / 2, DECO_OVER_RIM - frame.deco->height());
    frame.name = gpu_util::init_img(in_group, in_atlas, "name");
    if (frame.name) frame.name->set_position((frame.width - frame.name->width()) / 2, NAME_Y);
    frame.confirm = gpu_util::init_btn(
        in_group, in_atlas, "btn", "",
        [on_confirm = std::move(in_on_confirm)](rt::event&) {
            if (on_confirm) on_confirm();
        },
        0, 0, true);
    if (frame.confirm) {
        // On a panel of 500 by 600, a button of 200 by 80 stands at x = 150 and y = 600 - 34 - 80
        // = 486.
        frame.confirm->set_position((frame.width - frame.confirm->width()) / 2,
                                    frame.height - BUTTON_BOTTOM_MARGIN - frame.confirm->height());
        // Placed inside the button and given its full size, so the centred text follows the
        // button.
        frame.confirm_label = gpu_util::init_text(
            frame.confirm, 0, 0, frame.confirm->width(), frame.confirm->height(), LABEL_SIZE, LABEL_COLOR,
            common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center, rt::v_align::center);
        frame.confirm_label->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_CONFIRM2));
        ui::util::gpu::caption_rim::apply(*frame.confirm_label,
                                          ui::util::gpu::caption_rim::face_of(frame.confirm->up_texture()));
    }
    return frame;
}

// The label is cleared before the button it sits in. width and height keep their values.
void survival_frame::clear() {
    deco = gpu_util::clear_img(deco);
    name = gpu_util::clear_img(name);
    confirm_label = gpu_util::clear_text(confirm_label);
    confirm = gpu_util::clear_btn(confirm);
    // Only this reference is dropped; the image is not passed to clear_img as the others are, so
    // it lives on while something else holds it.
    bg.reset();
}

}  // namespace ui::popups::survival_common
