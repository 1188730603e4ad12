#pragma once
// One state of a screen's state machine. States are process-wide single
// instances shared by every machine of their owner's kind, so a state resets
// its per-entry data in enter and releases what it made in exit. The owner
// kind is the template argument: a state can only ever be run for the kind
// of screen it serves.
namespace common_lib::state {

template <class owner_t>
class state {
public:
    virtual ~state() = default;

    // The state becomes current.
    virtual void enter(owner_t& in_owner) = 0;
    // One frame step; in_elapsed is the frame time in seconds.
    virtual void execute(owner_t& in_owner, double in_elapsed) = 0;
    // The state stops being current.
    virtual void exit(owner_t& in_owner) = 0;
};

}  // namespace common_lib::state
