#pragma once
// Holds animatables and moves them all forward by the passed time. The main
// juggler is the display's: the app advances it once a frame, and the game's
// pause never stops it (a shot fired before a pause still lands).
//
// Advancing works on the objects present when it began, so anything may
// change from inside a callback: objects added then wait for the next
// advance, objects removed then are not advanced any more, and a tween may
// restart itself, kill others or dispose its target. Objects that report
// they are done are let go after their advance.
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/anim/animatable.h"
#include "runtime/anim/delayed_call.h"
#include "runtime/anim/transitions.h"
#include "runtime/anim/tween.h"

namespace rt {

class juggler {
public:
    // The process's display juggler.
    static juggler& main();

    juggler() = default;
    ~juggler();
    juggler(const juggler&) = delete;
    juggler& operator=(const juggler&) = delete;

    // Adds an object once; adding it again changes nothing.
    void add(std::shared_ptr<animatable> in_object);
    // Stops advancing the object; a tween keeps its values and callbacks
    // (reset replaces them before it runs again).
    void remove(const animatable* in_object);
    bool contains(const animatable* in_object) const;
    // Stops every tween of the target without callbacks and removes them.
    void remove_tweens(const void* in_target_key);
    // Removes everything.
    void clear();
    std::size_t size() const { return index_.size(); }

    void advance_sec(double in_seconds);

    // A fire-and-forget tween, already added; the caller adds properties and
    // callbacks to it. With no transition named it eases out quadratically.
    std::shared_ptr<rt::tween> tween(const void* in_target_key, liveness_watch in_liveness, double in_seconds,
                                     transition in_transition = transition::quad_ease_out);

    // Calls in_fn once after in_seconds of this juggler's time, unless the
    // handle is cancelled or destroyed first.
    [[nodiscard]] delayed_call_handle delayed_call_sec(double in_seconds, std::function<void()> in_fn);

private:
    void erase_at(std::size_t in_slot);
    void end_busy();
    void compact();

    // Slots emptied while the juggler walks its list stay null until the walk
    // ends, so the order of the others and the walk's range stay intact.
    std::vector<std::shared_ptr<animatable>> objects_;
    std::unordered_map<const animatable*, std::size_t> index_;
    int busy_ = 0;
    bool has_holes_ = false;
};

}  // namespace rt
