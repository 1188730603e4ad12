#pragma once
// The event record of the GPU display tree's objects (widgets, screens,
// popups, decorations): a name and a payload, the base's type and data.
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"

namespace common_lib::event::gpu {

class common_event : public rt::event {
public:
    common_event(std::string in_name, rt::payload in_object, bool in_bubbles = false, bool in_cancelable = false);

    const std::string& name_() const { return type; }
    const rt::payload& object_() const { return data; }
    bool cancelable() const { return cancelable_; }

private:
    bool cancelable_ = false;
};

}  // namespace common_lib::event::gpu
