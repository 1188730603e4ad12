#pragma once
// Anything the juggler moves forward in time: tweens, delayed calls, and the
// display's frame animations and particle systems.
namespace rt {

class animatable {
public:
    virtual ~animatable() = default;

    // Moves the object forward by in_seconds of passed time.
    virtual void advance_sec(double in_seconds) = 0;
    // True once the object has nothing left to do; the juggler then lets it
    // go. Objects that run until they are removed keep the default.
    virtual bool is_done() const { return false; }
};

}  // namespace rt
