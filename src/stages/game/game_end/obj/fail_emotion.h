#pragma once
// The sad mark beside the heroine's head after a failed run.
#include <memory>

#include "runtime/display/container.h"

namespace ui::gpu {
class decoration;
}

namespace stages::game::game_end::obj {

class fail_emotion : public rt::container {
public:
    static constexpr const char* SKELETON_FILE = "skeleton_anim/game_ui/fail_emotion";
    static constexpr const char* ARMATURE = "fail_emotion";

    fail_emotion();
    ~fail_emotion() override;

    // The clip plays there, visible.
    void show(double in_x, double in_y);
    // The clip stopped, invisible.
    void hide();
    // False when already released.
    bool clear();

private:
    std::shared_ptr<ui::gpu::decoration> deco_;
};

}  // namespace stages::game::game_end::obj
