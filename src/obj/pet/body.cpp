/*
 * Passes animation requests to an armature set it holds only weakly, and reports each finished
 * animation through a callback.
 */
#include "obj/pet/body.h"

#include <utility>

#include "ui/util/skeleton/armature_set.h"

namespace obj::pet {

body::body(const std::shared_ptr<ui::util::skeleton::armature_set>& in_armature_set, complete_fn in_on_complete)
    : armature_set_(in_armature_set), on_complete_(std::move(in_on_complete)) {
    if (!in_armature_set) return;
    // The listener captures this, so the subscription is kept as a member and clear() drops it
    // first.
    complete_listener_ =
        in_armature_set->add_listener(ui::util::skeleton::armature_base_set::EVENT_ANI_COMPLETE, [this](rt::event&) {
            auto set = armature_set_.lock();
            if (set && on_complete_) on_complete_(set->ani_name());
        });
    set_idle_ani();
}

bool body::start(const std::string& in_ani_name) {
    // Once the set is gone, or was never given, the answer is false.
    auto set = armature_set_.lock();
    return set && set->start(in_ani_name);
}

bool body::stop() {
    auto set = armature_set_.lock();
    return set && set->stop();
}

void body::clear() {
    complete_listener_.reset();
    on_complete_ = {};
    armature_set_.reset();
}

}  // namespace obj::pet
