#include "ui/popups/start_info/item/btn_group.h"

#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::item {

namespace {

survival_start_info::item::bar_layout start_info_layout() {
    survival_start_info::item::bar_layout layout;
    layout.passive_count = 3;
    layout.passive_x = 18;
    layout.passive_y = 12;
    layout.active_count = 3;
    layout.active_x = 18;
    layout.active_y = 156;
    layout.look = {"item/empty", "item/item_card", "item/item_card_use", "item/btn_info", "item/check", 89, 139};
    return layout;
}

}  // namespace

btn_group::btn_group(const std::shared_ptr<rt::texture_atlas>& in_atlas)
    : btn_group_gpu(in_atlas, start_info_layout()) {
    if (auto texture = in_atlas ? in_atlas->get_texture("item/item_bg") : nullptr) {
        img_bg_ = ui::util::gpu::util::init_scale9_img(nullptr, texture, 0, 0, WIDTH, HEIGHT, 19, 19, 33, 33);
        if (img_bg_) add_child_at(img_bg_, 0);
    }
}

bool btn_group::clear() {
    img_bg_ = ui::util::gpu::util::clear_sprite(img_bg_);
    return btn_group_gpu::clear();
}

}  // namespace ui::popups::start_info::item
