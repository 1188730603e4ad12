/*
 * Wraps one text button in a container, which builds it from a texture, changes its caption and
 * releases it again.
 */
#include "ui/dress_room/card/btn_view.h"

#include "ui/util/gpu/util.h"

namespace ui::dress_room::card {

btn_view::btn_view(const std::shared_ptr<rt::texture>& in_texture, click_fn in_click) {
    // Without a texture no button is made; set_text() then changes nothing and still returns true.
    if (!in_texture) return;
    btn_ = ui::util::gpu::util::init_text_btn(nullptr, in_texture, std::move(in_click), "", 0, 0, 0, 0,
                                              in_texture->width(), in_texture->height() - 4, 20, 0xFFFFFF);
    if (btn_) add_child(btn_);
}

bool btn_view::set_text(const std::string& in_text) {
    if (btn_) btn_->set_text(in_text);
    return true;
}

bool btn_view::clear() {
    btn_ = ui::util::gpu::util::clear_text_btn(btn_);
    remove_from_parent();
    return true;
}

}  // namespace ui::dress_room::card
