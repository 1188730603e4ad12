/*
 * Keeps registrations in one flat list held by an application-owned instance and finds them by
 * linear search. Adding purges entries whose object is gone, looks for a duplicate, then
 * subscribes a small wrapper on the dispatcher and stores its subscription in the entry. Removing
 * erases the entry and its subscription with it. Lookup and removal do not purge, so a dead entry
 * can stay until a later add.
 */
#include "common_lib/event_listener/gpu/event_listener.h"

#include <algorithm>
#include <memory>

#include "common_lib/owner/owners.h"

namespace common_lib::event_listener::gpu {
namespace {

// The same object, judged by ownership, so a new object at the address of
// one that is gone is never taken for it.
bool same_object(const std::weak_ptr<rt::event_dispatcher>& in_a, const std::shared_ptr<rt::event_dispatcher>& in_b) {
    // Neither pointer ordering before the other means they share one control block. The weak
    // pointer keeps that block allocated, so an expired entry can be compared without locking it.
    return !in_a.owner_before(in_b) && !in_b.owner_before(in_a);
}

}  // namespace

event_listener& event_listener::getInstance() {
    // The constructor is private, so the lambda calls new itself; std::make_unique could not reach
    // it.
    return common_lib::owner::application().get<event_listener>(
        [] { return std::unique_ptr<event_listener>(new event_listener()); });
}

std::size_t event_listener::index_of(const std::shared_ptr<rt::event_dispatcher>& in_dispatcher,
                                     const std::string& in_event_name, const listener_callback& in_callback) const {
    for (std::size_t i = 0; i < list_.size(); ++i) {
        const event_listener_data& entry = list_[i];
        // The pointer comparison comes first, so names are compared only for entries with the same
        // callback.
        if (entry.callback == in_callback && entry.event_name == in_event_name &&
            same_object(entry.event_dispatcher, in_dispatcher))
            return i;
    }
    return list_.size();
}

void event_listener::drop_gone_objects() {
    std::erase_if(list_, [](const event_listener_data& in_entry) { return in_entry.event_dispatcher.expired(); });
}

bool event_listener::add_event_listener(const std::shared_ptr<rt::event_dispatcher>& in_dispatcher,
                                        const std::string& in_event_name, const listener_callback& in_callback) {
    if (!in_dispatcher || !in_callback) return false;
    // The list grows only in this method, so purging here keeps dead entries from piling up.
    drop_gone_objects();
    if (index_of(in_dispatcher, in_event_name, in_callback) != list_.size()) return false;
    event_listener_data entry;
    entry.event_dispatcher = in_dispatcher;
    entry.event_name = in_event_name;
    entry.callback = in_callback;
    // The dispatcher holds the callback only weakly: the registry owns it.
    std::weak_ptr<const rt::listener_fn> weak_callback = in_callback;
    // The lock holds a strong reference for the length of the call, so a callback that removes its
    // own registration is not destroyed while it runs.
    entry.subscription = in_dispatcher->add_listener(in_event_name, [weak_callback](rt::event& in_event) {
        if (auto callback = weak_callback.lock()) (*callback)(in_event);
    });
    list_.push_back(std::move(entry));
    return true;
}

bool event_listener::remove_event_listener(const std::shared_ptr<rt::event_dispatcher>& in_dispatcher,
                                           const std::string& in_event_name, const listener_callback& in_callback) {
    if (!in_dispatcher) return false;
    const std::size_t at = index_of(in_dispatcher, in_event_name, in_callback);
    if (at == list_.size()) return false;
    list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(at));  // its subscription takes the listener off
    return true;
}

bool event_listener::has_event_listener(const std::shared_ptr<rt::event_dispatcher>& in_dispatcher,
                                        const std::string& in_event_name, const listener_callback& in_callback) const {
    return in_dispatcher && index_of(in_dispatcher, in_event_name, in_callback) != list_.size();
}

}  // namespace common_lib::event_listener::gpu
