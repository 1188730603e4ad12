/*
 * Builds a panel with a message and one button, whose tap goes to the derived class's on_button.
 * The panel is made first, because its size places the other parts and becomes the group's size.
 * Once shown, the popup drops the base's click event.
 */
#include "ui/popups/network_error/start_up_popup.h"

#include "logic/lang/lang_manager.h"
#include "ui/popups/common/common_popup_look.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::network_error {

namespace {
using ui::util::gpu::util;
using look = ui::popups::common::common_popup_look;

using logic::lang::text_of;
}  // namespace

// Keeps the addresses of the ids, not their values, and reads them in init_contents. Both must
// therefore outlive the popup; a temporary would leave a dangling pointer.
start_up_popup::start_up_popup(const std::int32_t& in_message_id, const std::int32_t& in_button_id)
    : popup(true, true), message_id_(&in_message_id), button_id_(&in_button_id) {
    set_removed_when_hidden();
}

void start_up_popup::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(look::ATLAS_FOLDER, atlas_root::packaged);
}

void start_up_popup::init_contents() {
    init_group();
    img_bg_panel_ = look::make_bg(group_, atlas_);
    const double width = img_bg_panel_ ? img_bg_panel_->width() : 0;
    const double height = img_bg_panel_ ? img_bg_panel_->height() : 0;
    // The decoration lies beneath the panel, showing only above its top edge.
    img_deco_ = look::make_deco(group_, atlas_, width);
    // Made after the panel because it needs the width, then moved to index 0, or it would be drawn
    // over the panel.
    if (img_deco_) group_->set_child_index(img_deco_.get(), 0);
    txt_desc_ = look::make_message(group_, width);
    txt_desc_->set_text(text_of(*message_id_));
    std::weak_ptr<start_up_popup> me = self<start_up_popup>();
    btn_ = look::make_button(group_, atlas_, look::TEXTURE_BTN, [me](rt::event&) {
        if (auto self = me.lock()) self->on_button();
    });
    if (btn_) {
        // Centred across the panel: 500 wide with a button of 200 gives x = 150.
        btn_->set_position((width - btn_->width()) / 2, look::button_row_y(height, btn_->height()));
        look::make_label(btn_, text_of(*button_id_));
    }
    complete_init();
}

// False without a panel, as there is then no size to take.
bool start_up_popup::set_group_rect() {
    if (!img_bg_panel_) return false;
    group_width_ = img_bg_panel_->width();
    group_height_ = img_bg_panel_->height();
    return true;
}

bool start_up_popup::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    // Only its button (or, for the network error, the server) closes it.
    remove_click_event();
    return true;
}

bool start_up_popup::clear() {
    img_deco_ = util::clear_img(img_deco_);
    img_bg_panel_ = util::clear_img(img_bg_panel_);
    txt_desc_ = util::clear_text(txt_desc_);
    btn_ = util::clear_btn(btn_);
    return popup::clear();
}

}  // namespace ui::popups::network_error
