#pragma once
// A skeleton-animation clip ready to put on a screen, a popup or a map:
// it loads one armature from its file, plays the armature's first
// animation once loaded, bounces with the press spring when touched (only
// when built with touch animation; otherwise touches pass through to what
// lies beneath) and can swap the picture a bone shows.
//
// Events on the decoration: "event_loaded" {} once the clip is added and
// its first animation started, "event_ani_complete" {} each time an
// animation completes. A file that cannot be read leaves it empty for good.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/util/skeleton/armature_set.h"

namespace ui::gpu {

class decoration : public rt::container {
public:
    static constexpr const char* EVENT_LOADED = "event_loaded";
    static constexpr const char* EVENT_ANI_COMPLETE = "event_ani_complete";
    static constexpr const char* FILE_EXTENSION = ".pack";
    static constexpr const char* PART_PREFIX = "parts/";

    // in_filename: the file below the image root, without extension.
    decoration(std::string in_filename, std::string in_armature_name, bool in_is_enable_touch_ani,
               std::string in_init_bone_name = "", std::string in_init_texture_name = "");
    ~decoration() override;

    // Starts the load; call once, after the decoration is owned by a
    // shared_ptr. For a file loaded before, "event_loaded" comes inside it.
    virtual void init();

    // The resting position and scale, applied at once.
    void set_rect_info(double in_x, double in_y, double in_scale_x, double in_scale_y);
    bool reset_rect();

    // Touch bounce back on, the animation started, visible.
    bool show(const std::string& in_ani_name = "");
    // Touch bounce off, the animation stopped and off the clock, invisible.
    bool hide();
    // show() or hide(); hides the base's plain flag setter on purpose.
    bool set_visible(bool in_visible);
    bool start_ani(const std::string& in_ani_name);

    // Shows the part texture on the bone ("" hides the bone).
    bool set_texture(const std::string& in_bone_name, const std::string& in_texture_name);
    bool set_visible_bone(const std::string& in_bone_name, bool in_visible);
    bool set_fps(double in_fps);

    // Releases the armature; the decoration stays where it is. Again does nothing.
    virtual bool clear();

    // Keeps a listener for as long as the decoration lives.
    void keep_listener(rt::subscription in_listener);

    const std::shared_ptr<util::skeleton::armature_set>& armature_set() const { return armature_set_; }
    // "" without a set.
    std::string ani_name() const;
    const std::string& filename() const { return filename_; }
    const std::string& armature_name() const { return armature_name_; }

protected:
    // Subclasses call the base first.
    virtual void onLoadedAramture(rt::event& in_event);
    // Nothing in the base; subclasses build their extra parts here.
    virtual void init_contents() {}
    virtual void onComplete(rt::event& in_event);

private:
    void add_touch_event();
    void remove_touch_event();
    void on_touch(rt::event& in_event);

    std::string filename_;
    std::string armature_name_;
    std::shared_ptr<util::skeleton::armature_set> armature_set_;
    bool is_enable_touch_ani_ = false;
    std::string init_bone_name_;
    std::string init_texture_name_;
    double origin_x_ = 0;
    double origin_y_ = 0;
    double origin_scale_x_ = 1;
    double origin_scale_y_ = 1;
    bool did_add_event_ = false;

    rt::subscription loaded_listener_;
    rt::subscription complete_listener_;
    rt::subscription touch_listener_;
    std::vector<rt::subscription> kept_listeners_;
};

}  // namespace ui::gpu
