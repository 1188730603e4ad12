#pragma once
// The book on a closed gate: its clip rests on "normal", leans in on a
// press ("touch") and opens on release ("open"), and when it has opened it
// opens the world's book cover and settles back to "normal" half a second
// later. Until it has settled again, and while hidden, it takes no touch,
// so a touch that reaches it twice (on the book and through its gate)
// counts once. Its size is fixed, whatever its clip's, so it can be placed
// before the clip has loaded.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/touch.h"

namespace ui::gpu {
class decoration;
}

namespace stages::world::worldmap::map::gate {

class book_icon : public rt::container {
public:
    static constexpr const char* FILE = "skeleton_anim/worldmap/obj/book_icon";
    static constexpr const char* ARMATURE = "book_icon";
    static constexpr const char* ANI_NORMAL = "normal";
    static constexpr const char* ANI_TOUCH_DOWN = "touch";
    static constexpr const char* ANI_OPEN = "open";
    static constexpr double BACK_TO_NORMAL_MS = 500;
    static constexpr double WIDTH = 102;
    static constexpr double HEIGHT = 115;

    explicit book_icon(std::int32_t in_world_index);
    ~book_icon() override;

    void show();
    void hide();
    bool touch(rt::touch_phase in_phase);
    bool clear();

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }
    std::int32_t world_index() const { return world_index_; }
    const std::string& current_ani() const { return current_ani_; }
    const std::shared_ptr<ui::gpu::decoration>& deco() const { return deco_; }

protected:
    // Opens the book cover of the icon's world; false for no world.
    bool do_action();

private:
    void init();
    void start_ani(const std::string& in_name);
    void on_ani_complete();

    std::int32_t world_index_;
    std::shared_ptr<ui::gpu::decoration> deco_;
    std::string current_ani_;
    rt::subscription added_;
    rt::subscription touch_;
    rt::subscription complete_;
    rt::timer_handle back_to_normal_;
};

}  // namespace stages::world::worldmap::map::gate
