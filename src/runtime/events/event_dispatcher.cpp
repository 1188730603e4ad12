#include "runtime/events/event_dispatcher.h"

#include <algorithm>

namespace rt {

subscription& subscription::operator=(subscription&& in_other) noexcept {
    if (this != &in_other) {
        reset();
        list_ = std::move(in_other.list_);
        entry_ = std::move(in_other.entry_);
    }
    return *this;
}

void subscription::reset() {
    if (entry_) {
        entry_->alive = false;
        entry_->fn = nullptr;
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
    for (auto& e : listeners_->entries) e->alive = false;
}

subscription event_dispatcher::add_listener(const std::string& in_type, listener_fn in_fn) {
    auto e = std::make_shared<detail::listener_entry>();
    e->type = in_type;
    e->fn = std::move(in_fn);
    listeners_->entries.push_back(e);
    return subscription(listeners_, e);
}

bool event_dispatcher::has_listener(const std::string& in_type) const {
    for (auto& e : listeners_->entries)
        if (e->alive && e->type == in_type) return true;
    return false;
}

void event_dispatcher::remove_all_listeners() {
    for (auto& e : listeners_->entries) {
        e->alive = false;
        e->fn = nullptr;
    }
    listeners_->entries.clear();
}

void event_dispatcher::invoke_listeners(event& in_event) {
    // Snapshot: the list may change while we iterate. Hold the list itself
    // too, in case a listener destroys this dispatcher.
    auto keep = listeners_;
    std::vector<std::shared_ptr<detail::listener_entry>> snapshot;
    for (auto& e : keep->entries)
        if (e->type == in_event.type) snapshot.push_back(e);
    in_event.current_target = this;
    for (auto& e : snapshot) {
        if (!e->alive) continue;
        auto fn = e->fn;  // the listener may reset its own subscription
        if (fn) fn(in_event);
        if (in_event.stopped_now()) break;
    }
}

void event_dispatcher::dispatch(event& in_event) {
    if (!in_event.target) in_event.target = this;
    invoke_listeners(in_event);
}

void event_dispatcher::dispatch_event(const std::string& in_type, rt::payload in_data, bool in_bubbles) {
    event e;
    e.type = in_type;
    e.data = std::move(in_data);
    e.bubbles = in_bubbles;
    dispatch(e);
}

}  // namespace rt
