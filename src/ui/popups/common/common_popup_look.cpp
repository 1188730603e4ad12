/*
 * Builds the pieces that the message popup and the confirmation popup have in common, each
 * function making one display object under the parent it is given and handing it back. The
 * background comes first, because its width is what centres the decoration and the message.
 * Buttons are made at the origin and placed by the popup later, once its group has its final size.
 */
#include "ui/popups/common/common_popup_look.h"

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::common {

namespace {
using gpu_util = ui::util::gpu::util;

std::string body_font() { return common_lib::font::font_finder::getInstance().string_font_gpu(); }
}  // namespace

std::shared_ptr<rt::image> common_popup_look::make_bg(const parent_ptr& in_parent,
                                                      const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    return gpu_util::init_img(in_parent, in_atlas, TEXTURE_BG);
}

std::shared_ptr<rt::image> common_popup_look::make_deco(const parent_ptr& in_parent,
                                                        const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                        double in_panel_width) {
    auto deco = gpu_util::init_img(in_parent, in_atlas, TEXTURE_DECO);
    // The picture hangs mostly above the panel: with a height of 200 its y is 24 - 200 = -176,
    // which puts its lower edge 24 below the panel's top.
    if (deco) deco->set_position((in_panel_width - deco->width()) / 2, DECO_FEET_OVER_RIM - deco->height());
    return deco;
}

std::shared_ptr<rt::text_field> common_popup_look::make_message(const parent_ptr& in_parent, double in_panel_width) {
    // Centres the fixed-width area, so a panel 636 wide gives x = (636 - 436) / 2 = 100.
    return gpu_util::init_text(in_parent, (in_panel_width - MESSAGE_WIDTH) / 2, MESSAGE_Y, MESSAGE_WIDTH, MESSAGE_HEIGHT,
                               TEXT_SIZE, MESSAGE_COLOR, body_font(), rt::h_align::center, rt::v_align::center);
}

std::shared_ptr<util::gpu::button> common_popup_look::make_button(const parent_ptr& in_parent,
                                                                  const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                                  const std::string& in_texture,
                                                                  util::gpu::button::click_fn in_callback) {
    return gpu_util::init_btn(in_parent, in_atlas, in_texture, "", std::move(in_callback), 0, 0, true);
}

std::shared_ptr<rt::text_field> common_popup_look::make_label(const std::shared_ptr<util::gpu::button>& in_button,
                                                              const std::string& in_text) {
    // A button that could not be made gets no label, so callers must expect null here.
    if (!in_button) return nullptr;
    auto label = gpu_util::init_text(in_button, 0, 0, in_button->width(), in_button->height(), TEXT_SIZE, LABEL_COLOR,
                                 body_font(), rt::h_align::center, rt::v_align::center);
    label->set_text(in_text);
    // A light caption on a lit face wears the face's deepened rim.
    ::ui::util::gpu::caption_rim::apply(*label, ::ui::util::gpu::caption_rim::face_of(in_button->up_texture()));
    return label;
}

// A panel 400 high with buttons 80 high gives 400 - 40 - 80 = 280.
double common_popup_look::button_row_y(double in_panel_height, double in_button_height) {
    return in_panel_height - BUTTON_BOTTOM_MARGIN - in_button_height;
}

}  // namespace ui::popups::common
