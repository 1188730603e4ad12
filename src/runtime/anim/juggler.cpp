#include "runtime/anim/juggler.h"

namespace rt {

juggler& juggler::main() {
    static juggler instance;
    return instance;
}

void juggler::add(std::shared_ptr<animatable> in_object) {
    if (!in_object || index_.contains(in_object.get())) return;
    index_.emplace(in_object.get(), objects_.size());
    objects_.push_back(std::move(in_object));
}

void juggler::remove(const animatable* in_object) {
    auto found = index_.find(in_object);
    if (found != index_.end()) erase_at(found->second);
}

bool juggler::contains(const animatable* in_object) const { return index_.contains(in_object); }

juggler::~juggler() {
    // Objects are let go one by one while the juggler is whole, because their
    // destructors may call back into it.
    clear();
}

void juggler::remove_tweens(const void* in_target_key) {
    ++busy_;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        auto* t = dynamic_cast<rt::tween*>(objects_[i].get());
        if (!t || t->target_key() != in_target_key) continue;
        // Kept alive while it stops: its own callbacks may hold its last owner.
        auto keep = objects_[i];
        erase_at(i);
        t->stop();
    }
    end_busy();
}

void juggler::clear() {
    ++busy_;
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]) erase_at(i);
    end_busy();
}

void juggler::end_busy() {
    if (--busy_ == 0) compact();
}

void juggler::erase_at(std::size_t in_slot) {
    index_.erase(objects_[in_slot].get());
    // Dropping the object may run its destructor, which may call back into
    // this juggler; the slot is emptied first.
    auto dropped = std::move(objects_[in_slot]);
    objects_[in_slot] = nullptr;
    has_holes_ = true;
    if (busy_ == 0) compact();
}

void juggler::compact() {
    if (!has_holes_) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]) continue;
        if (kept != i) {
            objects_[kept] = std::move(objects_[i]);
            index_[objects_[kept].get()] = kept;
        }
        ++kept;
    }
    objects_.resize(kept);
    has_holes_ = false;
}

void juggler::advance_sec(double in_seconds) {
    ++busy_;
    // The vector only grows while busy, so the first count slots stay put.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy keeps the object alive through its own callbacks.
        std::shared_ptr<animatable> object = objects_[i];
        if (!object) continue;
        object->advance_sec(in_seconds);
        // The object may have been removed, and even re-added in a new slot.
        if (object->is_done() && objects_[i] == object) erase_at(i);
    }
    end_busy();
}

std::shared_ptr<rt::tween> juggler::tween(const void* in_target_key, liveness_watch in_liveness,
                                          double in_seconds, transition in_transition) {
    auto made = std::make_shared<rt::tween>(in_target_key, std::move(in_liveness), in_seconds, in_transition);
    add(made);
    return made;
}

delayed_call_handle juggler::delayed_call_sec(double in_seconds, std::function<void()> in_fn) {
    auto call = std::make_shared<rt::delayed_call>(in_seconds, std::move(in_fn));
    add(call);
    return delayed_call_handle(call);
}

}  // namespace rt
