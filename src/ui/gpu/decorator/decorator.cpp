/*
 * Refuses a null component at construction, so derived decorators start with a usable component_;
 * the base move does nothing and answers 0.
 */
#include "ui/gpu/decorator/decorator.h"

#include <stdexcept>

namespace ui::gpu::decorator {

decorator::decorator(std::shared_ptr<visual_component> in_component) : component_(std::move(in_component)) {
    if (!component_) throw std::invalid_argument("[decorator] in_component is null");
}

unsigned decorator::move(int /*in_dx*/, int /*in_dy*/) { return 0; }

}  // namespace ui::gpu::decorator
