/*
 * Keeps named and typed listeners in one shared list and runs the matching ones synchronously. A
 * registration adds an entry to the list and returns a subscription holding that entry, with a
 * weak link back to the list. Dispatch works on a snapshot of entries, and the alive flag tells it
 * which have ended since. This lets handlers remove listeners, or destroy the dispatcher, while a
 * dispatch is running.
 */
#include "runtime/events/event_dispatcher.h"

#include <algorithm>

namespace rt {

namespace {
// Runs the listeners that match, in the order they were added, as the list
// stood when the dispatch began: one removed meanwhile is skipped, one added
// meanwhile waits for the next dispatch. in_run answers false to stop. The
// list is held, so a listener may destroy the dispatcher that owns it.
template <class Matches, class Run>
void run_listeners(std::shared_ptr<detail::listener_list> in_list, Matches in_matches, Run in_run) {
    // Iterating the live list would break when a handler adds or removes entries. The shared
    // pointers also keep removed entries readable until the loop ends.
    std::vector<std::shared_ptr<detail::listener_entry>> snapshot;
    for (auto& e : in_list->entries)
        if (in_matches(*e)) snapshot.push_back(e);
    for (auto& e : snapshot) {
        // Checked just before each call, not when the snapshot is made: with A, B and C listed, A
        // removing B leaves A and C to run.
        if (!e->alive) continue;
        if (!in_run(*e)) break;
    }
}

subscription add_entry(const std::shared_ptr<detail::listener_list>& in_list,
                       std::shared_ptr<detail::listener_entry> in_entry) {
    in_list->entries.push_back(in_entry);
    return subscription(in_list, std::move(in_entry));
}
}  // namespace

subscription& subscription::operator=(subscription&& in_other) noexcept {
    if (this != &in_other) {
        // The listener held so far must be ended first; overwriting the pointers alone would leave
        // it in the list, still firing.
        reset();
        list_ = std::move(in_other.list_);
        entry_ = std::move(in_other.entry_);
    }
    return *this;
}

void subscription::reset() {
    if (entry_) {
        // Erasing from the list is not enough, since a running dispatch may hold the entry in its
        // snapshot; ending it makes that dispatch skip it.
        entry_->end();
        // The lock fails when the dispatcher is already gone, so a subscription may outlive it.
        if (auto l = list_.lock()) {
            auto& v = l->entries;
            v.erase(std::remove(v.begin(), v.end(), entry_), v.end());
        }
    }
    entry_.reset();
    list_.reset();
}

event_dispatcher::event_dispatcher() : listeners_(std::make_shared<detail::listener_list>()) {}

event_dispatcher::~event_dispatcher() {
    // Entries may live on in subscriptions or a running snapshot, so they are marked dead here.
    // Their handlers are freed with the last holder of the entry.
    for (auto& e : listeners_->entries) e->alive = false;
}

subscription event_dispatcher::add_listener(const std::string& in_type, listener_fn in_fn) {
    auto e = std::make_shared<detail::listener_entry>();
    e->type = in_type;
    e->fn = std::move(in_fn);
    subscription out = add_entry(listeners_, std::move(e));
    // Called once the entry is in the list, so an override that asks has_listener() already gets
    // true.
    listener_added(in_type);
    return out;
}

bool event_dispatcher::has_listener(const std::string& in_type) const {
    for (auto& e : listeners_->entries)
        if (e->alive && !e->key && e->type == in_type) return true;
    return false;
}

void event_dispatcher::remove_all_listeners() {
    // Ending the entries before clearing makes their subscriptions inactive and stops a running
    // dispatch from calling them.
    for (auto& e : listeners_->entries) e->end();
    listeners_->entries.clear();
}

void event_dispatcher::invoke_listeners(event& in_event) {
    in_event.current_target = this;
    run_listeners(
        listeners_, [&](const detail::listener_entry& in_e) { return !in_e.key && in_e.type == in_event.type; },
        [&](const detail::listener_entry& in_e) {
            auto fn = in_e.fn;  // the listener may reset its own subscription
            if (fn) fn(in_event);
            // Plain stop_propagation() does not end this loop: the object's other listeners still
            // run.
            return !in_event.stopped_now();
        });
}

subscription event_dispatcher::add_typed_listener(const void* in_key, detail::typed_listener_fn in_fn) {
    auto e = std::make_shared<detail::listener_entry>();
    e->key = in_key;
    e->typed_fn = std::move(in_fn);
    return add_entry(listeners_, std::move(e));
}

void event_dispatcher::raise_typed(const void* in_key, const void* in_value) {
    run_listeners(
        listeners_, [&](const detail::listener_entry& in_e) { return in_e.key == in_key; },
        [&](const detail::listener_entry& in_e) {
            auto fn = in_e.typed_fn;  // the listener may reset its own subscription
            if (fn) fn(in_value);
            // Typed events carry no stop flag, so a handler cannot hold back the ones after it.
            return true;
        });
}

void event_dispatcher::dispatch(event& in_event) {
    // A target set earlier is kept, so passing an event on to another dispatcher still names where
    // it began.
    if (!in_event.target) in_event.target = this;
    invoke_listeners(in_event);
}

void event_dispatcher::dispatch_event(const std::string& in_type, rt::payload in_data, bool in_bubbles) {
    event e;
    e.type = in_type;
    e.data = std::move(in_data);
    e.bubbles = in_bubbles;
    // The call is virtual, so a derived class's own routing, such as bubbling, applies here too.
    dispatch(e);
}

}  // namespace rt
