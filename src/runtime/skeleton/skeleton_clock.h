#pragma once
// Moves the playing armatures forward. An armature is on the clock only
// while it plays (play() puts it there, stop and the end of a play-once
// animation take it off), and it is held weakly, so a destroyed armature
// just drops out. The runtime never advances the clock by itself: the game's
// frame handler calls advance_sec() with its own measured time, and may call it
// again on demand (for one armature, call its advance_sec()).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

class armature;

class skeleton_clock {
public:
    // The process's clock.
    static skeleton_clock& main();

    void add(const std::shared_ptr<armature>& in_armature);
    void remove(const armature* in_armature);
    bool contains(const armature* in_armature) const;
    // Armatures on the clock that still exist.
    std::size_t size() const;

    // Advances every armature that was on the clock when the call began and
    // is still on it; listeners may start, stop or drop armatures meanwhile.
    void advance_sec(double in_seconds);

private:
    // Each armature with its address, so finding one (a stop, a start, the
    // check during an advance) compares addresses instead of locking every
    // weak pointer: a map hiding a world stops dozens of armatures at once.
    struct entry {
        const armature* address;
        std::weak_ptr<armature> held;
    };
    std::vector<entry> armatures_;
    // Counts the removals, so an advance knows whether a listener took an
    // armature off meanwhile without searching the clock for each one.
    std::uint64_t removals_ = 0;
};

}  // namespace rt
