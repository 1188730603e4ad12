#include "ui/util/gpu/touch_image.h"

namespace ui::util::gpu {

touch_image::touch_image(std::shared_ptr<rt::texture> in_texture) : rt::image(std::move(in_texture)) {
    set_touchable(true);
}

}  // namespace ui::util::gpu
