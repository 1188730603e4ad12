#include "runtime/skeleton/skeleton_clock.h"

#include <algorithm>

#include "runtime/skeleton/armature.h"

namespace rt {

skeleton_clock& skeleton_clock::main() {
    // Never destroyed: figures held by other statics (a popup still open
    // when the program ends) stop their clips after the statics of this
    // file are gone, and must still find the clock.
    static skeleton_clock* const clock = new skeleton_clock;
    return *clock;
}

void skeleton_clock::add(const std::shared_ptr<armature>& in_armature) {
    if (!in_armature || contains(in_armature.get())) return;
    // A destroyed armature whose address the new one took leaves its entry.
    std::erase_if(armatures_, [&](const entry& e) { return e.address == in_armature.get(); });
    armatures_.push_back({in_armature.get(), in_armature});
}

void skeleton_clock::remove(const armature* in_armature) {
    ++removals_;
    const auto found = std::find_if(armatures_.begin(), armatures_.end(),
                                    [&](const entry& e) { return e.address == in_armature; });
    if (armatures_.end() != found) armatures_.erase(found);
}

bool skeleton_clock::contains(const armature* in_armature) const {
    // An expired entry may carry the address of a newer armature.
    return std::any_of(armatures_.begin(), armatures_.end(),
                       [&](const entry& e) { return e.address == in_armature && !e.held.expired(); });
}

std::size_t skeleton_clock::size() const {
    return static_cast<std::size_t>(
        std::count_if(armatures_.begin(), armatures_.end(), [](const entry& e) { return !e.held.expired(); }));
}

void skeleton_clock::advance_sec(double in_seconds) {
    auto snapshot = armatures_;
    const std::uint64_t removals = removals_;
    for (const entry& e : snapshot) {
        // Held for the call, so a listener dropping the armature cannot free it mid-advance.
        auto a = e.held.lock();
        // Only a removal since the call began can have taken it off the clock.
        if (a && (removals == removals_ || contains(a.get()))) a->advance_sec(in_seconds);
    }
    std::erase_if(armatures_, [](const entry& e) { return e.held.expired(); });
}

}  // namespace rt
