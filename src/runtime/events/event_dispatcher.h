#pragma once
// Named events with a payload, dispatched synchronously in the order the
// listeners were added. Listeners may add or remove listeners (or dispatch
// again) from inside a handler: a listener removed mid-dispatch does not
// fire afterwards, one added mid-dispatch waits for the next dispatch.
// Registration returns a subscription that removes the listener when it is
// destroyed, so no listener outlives its owner.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/payload.h"

namespace rt {

class event_dispatcher;

struct event {
    std::string type;
    rt::payload data;
    bool bubbles = false;
    // The object that dispatched the event, and the one whose listener runs.
    event_dispatcher* target = nullptr;
    event_dispatcher* current_target = nullptr;

    void stop_propagation() { stopped_ = true; }
    void stop_immediate_propagation() { stopped_ = stopped_now_ = true; }
    bool stopped() const { return stopped_; }
    bool stopped_now() const { return stopped_now_; }

private:
    bool stopped_ = false;
    bool stopped_now_ = false;
};

using listener_fn = std::function<void(event&)>;

namespace detail {
struct listener_entry {
    std::string type;
    listener_fn fn;
    bool alive = true;
};
struct listener_list {
    std::vector<std::shared_ptr<listener_entry>> entries;
};
}  // namespace detail

// Move-only; removes its listener when destroyed or reset.
class subscription {
public:
    subscription() = default;
    subscription(std::weak_ptr<detail::listener_list> in_list, std::shared_ptr<detail::listener_entry> in_entry)
        : list_(std::move(in_list)), entry_(std::move(in_entry)) {}
    subscription(const subscription&) = delete;
    subscription& operator=(const subscription&) = delete;
    subscription(subscription&&) noexcept = default;
    subscription& operator=(subscription&& in_other) noexcept;
    ~subscription() { reset(); }

    void reset();
    bool active() const { return entry_ && entry_->alive && !list_.expired(); }

private:
    std::weak_ptr<detail::listener_list> list_;
    std::shared_ptr<detail::listener_entry> entry_;
};

class event_dispatcher {
public:
    event_dispatcher();
    virtual ~event_dispatcher();
    event_dispatcher(const event_dispatcher&) = delete;
    event_dispatcher& operator=(const event_dispatcher&) = delete;

    [[nodiscard]] subscription add_listener(const std::string& in_type, listener_fn in_fn);
    bool has_listener(const std::string& in_type) const;
    void remove_all_listeners();

    // Dispatches to this object's listeners (and along the bubble chain for
    // display objects when the event bubbles).
    virtual void dispatch(event& in_event);
    void dispatch_event(const std::string& in_type, rt::payload in_data = {}, bool in_bubbles = false);

    // Runs this object's own listeners for the event (no bubbling).
    void invoke_listeners(event& in_event);

private:
    std::shared_ptr<detail::listener_list> listeners_;
};

}  // namespace rt
