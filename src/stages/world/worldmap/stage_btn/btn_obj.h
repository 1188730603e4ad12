#pragma once
// The animated plate of the play marker: a skeleton clip whose "btn" part
// wears the picture named at construction. Hidden until shown; while shown
// a touch bounces it and a release runs the callback it was shown with.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::gpu {
class decoration;
}

namespace stages::world::worldmap::stage_btn {

class btn_obj : public rt::container {
public:
    static constexpr const char* FILE = "skeleton_anim/worldmap/obj/special_stage1";
    static constexpr const char* ARMATURE = "special_stage";
    static constexpr const char* BONE = "btn";

    explicit btn_obj(std::string in_tex_name);
    ~btn_obj() override;

    // Keeps the callback; false when already shown, else listens to
    // touches and shows itself.
    bool show(std::function<void()> in_click_callback);
    // False when already hidden; else stops listening, drops the callback
    // and hides.
    bool hide();
    // Runs the callback; false without one.
    bool click();
    bool clear();

    ui::gpu::decoration* clip() const { return clip_.get(); }

private:
    void build();
    void on_touch(rt::event& in_event);

    std::string tex_name_;
    std::function<void()> click_callback_;
    std::shared_ptr<ui::gpu::decoration> clip_;
    rt::subscription added_;
    rt::subscription touch_;
};

}  // namespace stages::world::worldmap::stage_btn
