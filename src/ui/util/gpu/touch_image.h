#pragma once
// A picture that takes touches (currency icons, lock icons, shop item
// pictures). Its owner listens to its touches for what they do.
#include <memory>

#include "runtime/display/image.h"

namespace ui::util::gpu {

class touch_image : public rt::image {
public:
    explicit touch_image(std::shared_ptr<rt::texture> in_texture);
};

}  // namespace ui::util::gpu
