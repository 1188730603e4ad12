#pragma once
// The base of the decorators that wrap a visual component (a recycling
// list) to add behaviour around it, such as scrolling under the finger. A
// decorator is an event dispatcher so that screens can listen to it.
#include <memory>

#include "runtime/events/event_dispatcher.h"
#include "ui/gpu/visual_component.h"

namespace ui::gpu::decorator {

class decorator : public rt::event_dispatcher, public visual_component {
public:
    // Throws std::invalid_argument for a null component.
    explicit decorator(std::shared_ptr<visual_component> in_component);

    unsigned move(int in_dx, int in_dy) override;
    std::shared_ptr<rt::container> sprite() const override { return nullptr; }
    std::shared_ptr<rt::container> mask() const override { return nullptr; }

protected:
    std::shared_ptr<visual_component> component_;
};

}  // namespace ui::gpu::decorator
