#pragma once
// The gate at the end of a stage, drawn in front of the characters; it
// scrolls into view with the end scenery.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace stages::game::game_end::obj {

class gate : public rt::container {
public:
    static constexpr const char* ATLAS = "ingame";
    static constexpr const char* TEXTURE = "game_end/gate";
    static constexpr double START_POS_Y = -700;
    static constexpr double IMG_OFFSET_Y = 30;

    gate();
    ~gate() override;

    // Back at y -700, not stopped, visible.
    void show();
    // Back at y -700, not stopped, invisible.
    void hide();
    bool update(double in_move_elapsed);
    void clear();

    bool is_out_of_region() const { return is_out_of_region_; }

private:
    void init();
    void reset();

    bool is_out_of_region_ = false;
    std::shared_ptr<rt::image> img_gate_;
    rt::subscription added_listener_;
};

}  // namespace stages::game::game_end::obj
