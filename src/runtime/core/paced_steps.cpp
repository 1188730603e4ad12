/*
 * Keeps a queue of steps and a loop service that runs the front one, registered when the queue
 * stops being empty and removed once it has drained.
 */
#include "runtime/core/paced_steps.h"

#include <utility>

namespace rt {

void paced_steps::add(std::function<void()> in_step) {
    steps_.push_back(std::move(in_step));
    if (steps_.size() > 1) return;
    service_ = loop::current().add_service([this] {
        if (run_next() && steps_.empty()) service_.remove();
    });
}

bool paced_steps::run_next() {
    if (steps_.empty()) return true;
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    // A step may destroy this object, so no member is touched after it until this is checked.
    const std::weak_ptr<bool> alive = alive_;
    step();
    return !alive.expired();
}

void paced_steps::finish() {
    while (!steps_.empty())
        if (!run_next()) return;
    service_.remove();
}

void paced_steps::clear() {
    steps_.clear();
    service_.remove();
}

}  // namespace rt
