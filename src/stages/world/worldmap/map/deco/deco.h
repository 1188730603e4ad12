#pragma once
// A skeleton-animation decoration of the world map: its clip loads from
// "skeleton_anim/<file>.pack" and plays its first animation while shown;
// a touch gives the shared press bounce unless it is told not to. One part
// of the clip may show another picture of the clip's atlas (the cubes of
// world 3 share one clip in three colours). Until the clip arrives the
// decoration is an empty container.
#include <memory>
#include <string>

#include "runtime/display/container.h"

namespace ui::util::skeleton {
class armature_set;
}

namespace stages::world::worldmap::map::deco {

class deco : public rt::container {
public:
    deco(const std::string& in_file, const std::string& in_armature, bool in_touch_bounce = true,
         const std::string& in_part_name = "", const std::string& in_part_texture = "");
    ~deco() override;

    // Starts loading; false when the file name makes no path.
    bool init();
    // Visible, its animation running again; hide stops it.
    void show();
    void hide();
    void clear();

    bool is_loaded() const { return nullptr != clip_; }
    const std::shared_ptr<rt::container>& clip() const { return clip_; }
    // Raised on the decoration when its animation completes.
    static constexpr const char* EVENT_ANI_COMPLETE = "event_ani_complete";

private:
    void on_loaded(rt::event& in_event);

    std::string file_;
    std::string armature_;
    bool touch_bounce_;
    std::string part_name_;
    std::string part_texture_;
    std::shared_ptr<ui::util::skeleton::armature_set> armature_set_;
    std::shared_ptr<rt::container> clip_;
    bool shown_ = true;
    rt::subscription loaded_;
    rt::subscription complete_;
    rt::subscription touch_;
};

}  // namespace stages::world::worldmap::map::deco
