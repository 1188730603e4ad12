#pragma once
// One of the heroine's two companions as a walking figure outside play:
// a front view (whose face can cry) and a back view. It has no game logic;
// its owner places it, turns it and walks it.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"

namespace ui::gpu {
class decoration;
}

namespace ui::figure::friend_ {

class companion : public rt::container {
public:
    static constexpr std::uint32_t LOCATION_LEFT = 0;
    static constexpr std::uint32_t LOCATION_RIGHT = 1;
    static constexpr double HOME_X_LEFT = 120;
    static constexpr double HOME_X_RIGHT = 555;
    static constexpr std::uint32_t RESULT_STEP1 = 0;
    static constexpr std::uint32_t RESULT_STEP2 = 1;
    static constexpr double DEST_STEP1_POS_X_LEFT = 300;
    static constexpr double DEST_STEP1_POS_X_RIGHT = 320;
    static constexpr double ARRIVE_POS_Y = -300;
    static constexpr double SLOW_OFFSET = 0.8;
    static constexpr double RESULT_POS_Y = 540;
    // The end scenery scrolls this far into view.
    static constexpr double RESULT_MOVE_DOWN_OFFSET = 700;
    static constexpr const char* BONE_HEAD = "head";
    static constexpr const char* TEXTURE_HEAD = "head";
    static constexpr const char* TEXTURE_CRY = "cry";

    companion(std::shared_ptr<ui::gpu::decoration> in_front, std::shared_ptr<ui::gpu::decoration> in_back,
              std::uint32_t in_location);
    ~companion() override;

    // Result step 0, result place, front view with a normal face.
    void set_result(bool in_move_down);
    // y 540, or 700 higher when it comes down with the scenery; home x.
    void set_result_pos(bool in_move_down);
    bool reset_horizontal_pos();
    // Down by the distance while visible; false and no move while hidden.
    bool move(double in_distance);
    // One step of the end-of-stage walk: sideways to the middle, then up.
    bool result_move(double in_distance);
    bool did_arrive() const { return y() <= ARRIVE_POS_Y; }
    void set_view_back();
    void set_view_front(bool in_is_normal = true);
    void set_fail() { set_view_front(false); }
    void set_fps(double in_fps);
    void show();
    void hide();
    void clear();

    std::uint32_t location() const { return location_; }
    std::uint32_t result_step() const { return result_step_; }
    double home_x() const { return LOCATION_LEFT == location_ ? HOME_X_LEFT : HOME_X_RIGHT; }
    const std::shared_ptr<ui::gpu::decoration>& front() const { return front_; }
    const std::shared_ptr<ui::gpu::decoration>& back() const { return back_; }

private:
    std::shared_ptr<ui::gpu::decoration> front_;
    std::shared_ptr<ui::gpu::decoration> back_;
    std::uint32_t location_;
    std::uint32_t result_step_ = RESULT_STEP1;
};

}  // namespace ui::figure::friend_
