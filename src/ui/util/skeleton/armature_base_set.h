#pragma once
// Owns one built armature: plays and stops its animations by name, keeps it
// on the skeleton clock only while an animation plays, reports every
// completed animation and scales the playback speed. Subclasses build the
// armature and own its display clip.
#include <memory>
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "runtime/skeleton/armature.h"

namespace ui::util::skeleton {

class armature_base_set : public rt::event_dispatcher {
public:
    static constexpr const char* EVENT_LOADED = "event_loaded";
    static constexpr const char* EVENT_ANI_COMPLETE = "event_ani_complete";
    static constexpr double AUTHORED_FPS = 24;

    ~armature_base_set() override;

    // Plays an animation from its start ("" = the first of the list); false
    // without an armature, for the name already current (even when it has
    // completed), for a name the armature lacks, or when it already plays.
    bool start(const std::string& in_ani_name = "");
    // Stops the animation and takes the armature off the clock.
    bool stop();
    // Stops, drops the controller, then disposes the clip and the armature.
    virtual bool clear();
    // in_fps / 24 as the time scale (24 = authored speed).
    bool set_fps(double in_fps);

    // Nothing in the base.
    virtual void show() {}
    // Nothing in the base.
    virtual void hide() {}

    const std::shared_ptr<rt::armature>& armature() const { return armature_; }
    bool is_playing() const;
    const std::string& ani_name() const { return ani_name_; }
    const std::string& armature_name() const { return armature_name_; }

protected:
    armature_base_set() = default;

    // Nothing to release in the base.
    virtual bool clear_clip() { return false; }

    std::shared_ptr<rt::armature> armature_;
    // The animation controller; our armatures control themselves, so this
    // is the armature again, dropped first when the set is cleared.
    std::shared_ptr<rt::armature> animation_;
    std::string ani_name_;
    std::string armature_name_;

private:
    std::string resolve_name(const std::string& in_ani_name) const;
    void on_complete();

    rt::subscription complete_listener_;
};

}  // namespace ui::util::skeleton
