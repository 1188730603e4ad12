#include "ui/popups/option/panel_frame.h"

#include "common_lib/image/image_manager.h"
#include "runtime/display/asset_registry.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::option {

namespace {
// The frame is 74 by 74 and stretches only its middle 14 by 14; the edges
// are its own pixels, so the rounded corners and the rim stay whole.
constexpr double GRID_LEFT = 30, GRID_TOP = 30, GRID_RIGHT = 44, GRID_BOTTOM = 44;
}  // namespace

std::shared_ptr<util::scale9_image> panel_frame::make(const std::shared_ptr<rt::container>& in_parent, double in_width,
                                                      double in_height) {
    const auto common = rt::asset_registry::main().get_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_COMMON);
    const auto texture = common ? common->get_texture(TEXTURE) : nullptr;
    return ui::util::gpu::util::init_scale9_img(in_parent, texture, 0, 0, in_width, in_height, GRID_LEFT, GRID_TOP,
                                                GRID_RIGHT, GRID_BOTTOM);
}

}  // namespace ui::popups::option
