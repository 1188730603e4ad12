/*
 * Shows one picture from the popup's own atlas with a close button in its upper right corner, in
 * debug builds alone. init asks for the atlas, init_contents builds the group from it, and a tap
 * on the button ends in close_by.
 */
#include "ui/popups/developer/developer.h"

#ifdef KOLU_DEBUG_TOOLS
#include "common_lib/image/image_manager.h"
#include "runtime/display/asset_registry.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::developer {

namespace {
using gpu_util = ui::util::gpu::util;
constexpr const char* TEXTURE_CLOSE = "btn/btn_close2";
constexpr double CLOSE_MARGIN = 10;
}  // namespace

developer::developer() : popup(true, true) { set_removed_when_hidden(); }

developer::~developer() = default;

void developer::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas("popups/developer/");
}

void developer::init_contents() {
    init_group();
    img_bg_ = gpu_util::init_img(group_, atlas_, "dev");
    const double width = img_bg_ ? img_bg_->width() : 0;
    // The close button's art comes from the common atlas, not from the one made in init.
    const auto common = rt::asset_registry::main().get_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_COMMON);
    std::weak_ptr<developer> me = self<developer>();
    btn_close_ = gpu_util::init_btn(
        group_, common, TEXTURE_CLOSE, "",
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_close();
        },
        0, 0, true);
    // Measured from the picture's right edge: a picture 600 wide and a button 60 wide give x 530.
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
    complete_init();
}

void developer::on_close() { close_by(btn_close_); }

// Lets go of the button before the base class clears the rest.
bool developer::clear() {
    btn_close_ = gpu_util::clear_btn(btn_close_);
    return popup::clear();
}

}  // namespace ui::popups::developer
#endif
