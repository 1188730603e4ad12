#pragma once
// Work too long for one frame, done a step a turn: the steps run in the
// order they were added, one in the delivery phase of each turn after the
// turn the first was added in. finish() runs every step left at once, for a
// caller that needs the whole result now. Steps not run when it goes are
// dropped.
#include <deque>
#include <functional>
#include <memory>

#include "runtime/core/loop.h"

namespace rt {

class paced_steps {
public:
    paced_steps() = default;
    paced_steps(const paced_steps&) = delete;
    paced_steps& operator=(const paced_steps&) = delete;

    void add(std::function<void()> in_step);
    // Every step left, now, in order (a step may still add more).
    void finish();
    // Drops the steps not run.
    void clear();
    bool done() const { return steps_.empty(); }

private:
    // Runs the first step; false when this object went inside it.
    bool run_next();

    std::deque<std::function<void()>> steps_;
    hook_handle service_;
    // Whether this object outlives the step it runs.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt
