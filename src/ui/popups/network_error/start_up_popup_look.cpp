/*
 * Builds the parts of a start-up popup by handing the parent and atlas on to common_popup_look,
 * then adds what a one-button panel needs: the message's text, the centred button and its caption.
 * The functions keep nothing between calls; the caller passes the panel's width and height in, so
 * it must know them before it asks for the parts that depend on them.
 */
#include "ui/popups/network_error/start_up_popup_look.h"

namespace ui::popups::network_error {

std::shared_ptr<rt::image> start_up_popup_look::make_panel(const parent_ptr& in_parent,
                                                           const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    return common::make_bg(in_parent, in_atlas);
}

std::shared_ptr<rt::image> start_up_popup_look::make_decoration(const parent_ptr& in_parent,
                                                                const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                                double in_panel_width) {
    return common::make_deco(in_parent, in_atlas, in_panel_width);
}

std::shared_ptr<rt::text_field> start_up_popup_look::make_message(const parent_ptr& in_parent, double in_panel_width,
                                                                 const std::string& in_text) {
    auto message = common::make_message(in_parent, in_panel_width);
    message->set_text(in_text);
    return message;
}

std::shared_ptr<util::gpu::button> start_up_popup_look::make_button(const parent_ptr& in_parent,
                                                                   const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                                   double in_panel_width, double in_panel_height,
                                                                   const std::string& in_caption,
                                                                   util::gpu::button::click_fn in_callback) {
    auto button = common::make_button(in_parent, in_atlas, common::TEXTURE_BTN, std::move(in_callback));
    // Without a button there is nothing to place or caption; the caller gets null and has to allow
    // for it.
    if (!button) return nullptr;
    // Half the width left over goes on each side: a panel 400 wide with a button 160 wide gives x
    // = 120.
    button->set_position((in_panel_width - button->width()) / 2, common::button_row_y(in_panel_height, button->height()));
    common::make_label(button, in_caption);
    return button;
}

}  // namespace ui::popups::network_error
