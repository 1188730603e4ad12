#pragma once
// One registration of the listener registry: the display object, the event
// name and the callback, with the subscription that keeps the listener on
// the object.
#include <functional>
#include <memory>
#include <string>

#include "runtime/events/event_dispatcher.h"

namespace common_lib::event_listener::gpu {

// A callback is known by its object: two registrations are the same only
// when they hand in the very same callback.
using listener_callback = std::shared_ptr<const rt::listener_fn>;

struct event_listener_data {
    std::weak_ptr<rt::event_dispatcher> event_dispatcher;
    std::string event_name;
    listener_callback callback;
    rt::subscription subscription;
};

}  // namespace common_lib::event_listener::gpu
