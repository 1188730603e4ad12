#pragma once
// The animated arrow pointing up the screen; it plays once where it is
// shown and hides itself when its animation is over.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::gpu {
class decoration;
}

namespace tutorial::ui::tools {

class arrow : public rt::container {
public:
    static constexpr const char* FILE = "skeleton_anim/tutorial/arrow1";
    static constexpr const char* ARMATURE = "arrow";
    static constexpr double ARROW_WIDTH = 70;
    static constexpr double ARROW_HEIGHT = 358;

    void init();
    // The arrow's top-left corner at the point; the animation starts again.
    void show(double in_x, double in_y);
    void hide();
    void clear();

    const std::shared_ptr<::ui::gpu::decoration>& animation() const { return deco_; }

private:
    std::shared_ptr<::ui::gpu::decoration> deco_;
    rt::subscription complete_;
};

}  // namespace tutorial::ui::tools
