#pragma once
// Runs one owner's states: the current one every frame (after the global
// one, which nothing sets in this game), remembering the state that was
// current before the last change. A state may change the state from inside
// its own enter or execute; the inner change runs in full at once.
//
// States are single instances that outlive the machine (a screen's states
// belong to the application, the play states to the run that owns the
// machine), so the machine holds plain pointers to them.
//
// A machine made without an owner keeps its changes of state (current and
// previous) but runs no state: the controller of a screen tested apart from
// the screen answers which state it chose without the states acting on
// anything.
#include "common_lib/state/state.h"

namespace common_lib::state {

template <class owner_t>
class state_machine {
public:
    using state_type = state<owner_t>;

    explicit state_machine(owner_t& in_owner) : owner_(&in_owner) {}
    state_machine() = default;

    // One frame step: the global state's execute, then the current one's.
    void update(double in_elapsed) {
        if (!owner_) return;
        if (global_state_) global_state_->execute(*owner_, in_elapsed);
        if (current_state_) current_state_->execute(*owner_, in_elapsed);
    }

    // False, running nothing, for no state or the current one (a state
    // cannot be restarted by changing to itself).
    bool change_state(state_type* in_new_state) {
        if (in_new_state == current_state_ || !in_new_state) return false;
        if (state_type* leaving = current_state_) {
            // While it exits, both current_state and prev_state name it.
            prev_state_ = leaving;
            if (owner_) leaving->exit(*owner_);
        }
        current_state_ = in_new_state;
        if (owner_) in_new_state->enter(*owner_);
        return true;
    }

    bool revert_to_prev_state() { return change_state(prev_state_); }

    // The current state exits; current and previous are cleared, the global
    // state is kept.
    bool reset() {
        if (current_state_ && owner_) current_state_->exit(*owner_);
        current_state_ = nullptr;
        prev_state_ = nullptr;
        return true;
    }

    state_type* current_state() const { return current_state_; }
    state_type* prev_state() const { return prev_state_; }
    state_type* global_state() const { return global_state_; }

private:
    owner_t* owner_ = nullptr;
    state_type* current_state_ = nullptr;
    state_type* prev_state_ = nullptr;
    state_type* global_state_ = nullptr;
};

}  // namespace common_lib::state
