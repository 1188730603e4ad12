#pragma once
// Plays a pet's animations on its armature set and hands every finished
// animation, by name, to the pet.
#include <functional>
#include <memory>
#include <string>

#include "runtime/events/event_dispatcher.h"

namespace ui::util::skeleton {
class armature_set;
}

namespace obj::pet {

class body {
public:
    static constexpr const char* ANI_NAME_IDLE = "Normal";
    static constexpr const char* ANI_NAME_ATTACK = "Attack";
    static constexpr const char* ANI_NAME_ATTACK2 = "Attack 2";

    using complete_fn = std::function<void(const std::string& in_ani_name)>;

    // Starts "Normal" at once. The pet owns the armature set.
    body(const std::shared_ptr<ui::util::skeleton::armature_set>& in_armature_set, complete_fn in_on_complete);
    body(const body&) = delete;
    body& operator=(const body&) = delete;

    // The animation that is current already is not started again.
    bool start(const std::string& in_ani_name);
    bool stop();
    bool set_idle_ani() { return start(ANI_NAME_IDLE); }
    bool set_attack_ani() { return start(ANI_NAME_ATTACK); }
    bool set_attack2_ani() { return start(ANI_NAME_ATTACK2); }
    // Drops the callback and the set.
    void clear();

private:
    std::weak_ptr<ui::util::skeleton::armature_set> armature_set_;
    complete_fn on_complete_;
    rt::subscription complete_listener_;
};

}  // namespace obj::pet
