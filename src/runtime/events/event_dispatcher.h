#pragma once
// Events of two kinds on one dispatcher: named events with a payload
// (add_listener / dispatch_event), and typed events, where the event is a
// value of its own type (on<T> / raise). Both are dispatched synchronously
// in the order the listeners were added. Listeners may add or remove
// listeners (or dispatch again) from inside a handler: a listener removed
// mid-dispatch does not fire afterwards, one added mid-dispatch waits for
// the next dispatch. Registration returns a subscription that removes the
// listener when it is destroyed, so no listener outlives its owner.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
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
using typed_listener_fn = std::function<void(const void*)>;

// A named event's listener has a type and fn; a typed event's has a key and
// typed_fn (and an empty type).
struct listener_entry {
    std::string type;
    listener_fn fn;
    const void* key = nullptr;
    typed_listener_fn typed_fn;
    bool alive = true;

    // Never fires again, and lets go of what its handler holds.
    void end() {
        alive = false;
        fn = nullptr;
        typed_fn = nullptr;
    }
};
struct listener_list {
    std::vector<std::shared_ptr<listener_entry>> entries;
};

// One address per event type: typed events are keyed by it, not by a name
// or by run-time type information. `const T` is the same event as T.
template <class T>
struct type_key_holder {
    static constexpr char key = 0;
};
template <class T>
constexpr const void* type_key() {
    return &type_key_holder<std::remove_cvref_t<T>>::key;
}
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

    // Typed events: a value is heard by the listeners of exactly its type
    // (not by those of its bases), never by named-event listeners.
    template <class T>
    [[nodiscard]] subscription on(std::function<void(const T&)> in_fn) {
        return add_typed_listener(detail::type_key<T>(), [fn = std::move(in_fn)](const void* in_value) {
            fn(*static_cast<const T*>(in_value));
        });
    }
    template <class T>
    void raise(const T& in_value) {
        raise_typed(detail::type_key<T>(), &in_value);
    }

protected:
    // Told after a named-event listener is added (display nodes keep the
    // stage's list of frame listeners from it).
    virtual void listener_added(const std::string& in_type) { (void)in_type; }

private:
    subscription add_typed_listener(const void* in_key, detail::typed_listener_fn in_fn);
    void raise_typed(const void* in_key, const void* in_value);

    std::shared_ptr<detail::listener_list> listeners_;
};

}  // namespace rt
