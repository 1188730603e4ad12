#pragma once
// The sickle: it rides down with the board from the row above the top row,
// and from y 150 blinks its danger mark a number of times before it drops
// fast down its column.
#include <memory>

#include "obj/monster/monster.h"
#include "obj/monster/sickle_additional_data.h"

namespace rt {
class image;
}
namespace ui::tween {
class tween_alpha;
}

namespace obj::monster {

class sickle : public monster {
public:
    static constexpr const char* ARMATURE_NAME_SICKLE = "sickle";
    static constexpr const char* FILE = "skeleton_anim/monster/sickle1.pack";
    static constexpr const char* ANI_NAME_IDLE = "normal";
    static constexpr const char* ANI_NAME_READY = "ready";
    static constexpr const char* ANI_NAME_ATTACK = "attack";
    static constexpr const char* DANGER_IMG = "game/ui/monster_warning/sickle/img";
    static constexpr double ATTACK_START_Y = 150;
    static constexpr double CLIP_SIZE = 120;
    static constexpr double CLIP_X = -10;
    static constexpr double DANGER_X = -7;
    static constexpr double DANGER_Y = -10;
    // One blink of the mark: down to 0.3 and back up, 0.25 s each way.
    static constexpr double BLINK_HALF_SEC = 0.25;
    static constexpr double BLINK_LOW_ALPHA = 0.3;

    sickle(std::uint32_t in_type, const monster_data& in_data, std::uint32_t in_tile_x,
           const sickle_additional_data& in_additional_data);
    ~sickle() override;

    void move(double in_dt) override;
    void clear() override;
    bool check_remove() const override;
    // Remembers the speed it had, for restore_velocity.
    bool set_velocity(double in_velocity) override;

    double accel() const { return accel_; }
    // The number of 0.5 s blinks of its danger mark.
    int blink_count() const;

protected:
    void init() override;
    double place_clip(rt::display_object& in_clip) override;
    std::string first_animation() const override { return ANI_NAME_IDLE; }

private:
    void start_ready();
    void start_attack();

    sickle_additional_data additional_data_;
    double accel_;
    std::shared_ptr<rt::image> img_danger_;
    std::unique_ptr<ui::tween::tween_alpha> tween_alpha_;
};

}  // namespace obj::monster
