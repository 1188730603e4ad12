#pragma once
// A registry that puts a listener on a display object only once and takes
// off only what it put on. A registration is the triple (object, event
// name, callback); the same object and callback under two names are two
// registrations. The registry holds the objects weakly: a registration of
// an object that is gone is dropped.
//
// The callback must not hold its own object strongly, or the registry keeps
// both alive until the registration is removed.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/event_listener/gpu/event_listener_data.h"

namespace common_lib::event_listener::gpu {

class event_listener {
public:
    static event_listener& getInstance();

    event_listener(const event_listener&) = delete;
    event_listener& operator=(const event_listener&) = delete;

    // False for no object or a triple already registered (nothing is added).
    bool add_event_listener(const std::shared_ptr<rt::event_dispatcher>& in_dispatcher,
                            const std::string& in_event_name, const listener_callback& in_callback);
    // False for no object or a triple not registered (the object is left alone).
    bool remove_event_listener(const std::shared_ptr<rt::event_dispatcher>& in_dispatcher,
                               const std::string& in_event_name, const listener_callback& in_callback);
    bool has_event_listener(const std::shared_ptr<rt::event_dispatcher>& in_dispatcher,
                            const std::string& in_event_name, const listener_callback& in_callback) const;

private:
    event_listener() = default;

    // The position of the triple in the list, or the list's size.
    std::size_t index_of(const std::shared_ptr<rt::event_dispatcher>& in_dispatcher,
                         const std::string& in_event_name, const listener_callback& in_callback) const;
    void drop_gone_objects();

    std::vector<event_listener_data> list_;
};

}  // namespace common_lib::event_listener::gpu
