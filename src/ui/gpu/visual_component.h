#pragma once
// What the recycling lists, their rows and the scroll decorators share: a
// move by whole design units and the containers that show it.
#include <memory>

#include "runtime/display/container.h"

namespace ui::gpu {

class visual_component {
public:
    virtual ~visual_component() = default;

    // One of the results of visual_component_enum.
    virtual unsigned move(int in_dx, int in_dy) = 0;
    // The component's container in the display tree.
    virtual std::shared_ptr<rt::container> sprite() const = 0;
    // The layer that moves inside the container; null where nothing moves.
    virtual std::shared_ptr<rt::container> mask() const = 0;
};

}  // namespace ui::gpu
