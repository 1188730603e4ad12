#pragma once
// A small ally that runs beside the heroine in a run. It loads its skeleton
// when it first reaches the display, then resets and shows itself; until
// the skeleton is in, its animation calls do nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::util::skeleton {
class armature_set;
}

namespace obj::pet {

class body;
class pet_list;

class pet : public rt::container {
public:
    static constexpr const char* SKELETON_FOLDER = "skeleton_anim/pet/";

    ~pet() override;

    void set_owner(pet_list* in_owner) { owner_ = in_owner; }
    // Idle animation and visible.
    void show();
    // The animation stopped and invisible.
    void hide();
    virtual void reset();
    virtual bool update(double in_seconds);
    virtual bool refresh();
    void stop();
    void set_idle_ani();
    void set_attack_ani();
    // False before the skeleton has loaded.
    bool set_fps(double in_fps);
    // Releases the body and the skeleton; a late load is ignored.
    void clear();

    std::uint32_t type() const { return type_; }
    std::uint32_t level() const { return level_; }
    // None before the pet has reached the display.
    const std::shared_ptr<ui::util::skeleton::armature_set>& armature_set() const { return armature_set_; }

protected:
    // in_name: the skeleton file below the pet folder and its armature.
    pet(std::uint32_t in_type, std::string in_name);

    // Puts the loaded clip into the pet; the base adds it as it is.
    virtual void place_clip(const std::shared_ptr<rt::container>& in_clip);
    // An animation of the pet's has ended.
    virtual void on_ani_complete(const std::string& in_ani_name) = 0;

    pet_list* owner() const { return owner_; }
    body* pet_body() const { return body_.get(); }

    std::uint32_t level_ = 0;

private:
    void init_skeleton();
    void on_loaded(rt::event& in_event);

    std::uint32_t type_;
    std::string name_;
    pet_list* owner_ = nullptr;
    std::shared_ptr<ui::util::skeleton::armature_set> armature_set_;
    std::unique_ptr<body> body_;
    rt::subscription added_listener_;
    rt::subscription loaded_listener_;
};

}  // namespace obj::pet
