#pragma once
// The finish line: two animated posts at the sides of the road. It waits
// three rows and one post height above the screen, comes down with the
// board once the stage end is reserved, and hides itself once it has left
// the screen at the bottom.
#include <memory>
#include <vector>

#include "runtime/display/container.h"

namespace ui::gpu {
class decoration;
}

namespace stages::game::game_end::obj {

class finish_line : public rt::container {
public:
    static constexpr double OBJ_WIDTH = 91;
    static constexpr double OBJ_HEIGHT = 183;
    static constexpr double SIDE_MARGIN = 20;
    static constexpr double DESIGN_WIDTH = 768;
    static constexpr const char* SKELETON_FILE = "skeleton_anim/game_end/finishline";
    static constexpr const char* ARMATURE = "finishline";

    finish_line();
    ~finish_line() override;

    // Both posts shown (their animation runs) and visible; true.
    bool show();
    // Both posts hidden (their animation stops) and invisible; true.
    bool hide();
    // Waiting above the screen, hidden; true.
    bool reset();
    // Down by the distance; back to waiting once below the screen. False
    // while hidden.
    bool move(double in_move_elapsed);
    // Shown, its posts wholly below the screen's top edge and not yet gone
    // below its foot.
    bool stands_on_screen() const;
    // False when already released.
    bool clear();

    static double start_pos_y();
    const std::vector<std::shared_ptr<ui::gpu::decoration>>& obj_vec() const { return obj_vec_; }

private:
    void init();

    std::vector<std::shared_ptr<ui::gpu::decoration>> obj_vec_;
    rt::subscription added_listener_;
};

}  // namespace stages::game::game_end::obj
