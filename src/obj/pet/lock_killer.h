#pragma once
// The lock killer: every few seconds of play it marks a box at or above
// the heroine's row, plays its attack and, when the attack ends, fires a
// bullet that takes one life off the box. In every other play state its
// clock holds.
#include <cstdint>

#include "obj/pet/pet.h"

namespace obj::pet {

class lock_killer : public pet {
public:
    static constexpr const char* NAME = "lock_killer";
    static constexpr std::uint32_t LEVEL = 5;
    static constexpr double CLIP_SCALE = 1.2;
    // A failed search comes again this much sooner than a full cooldown.
    static constexpr double RETRY_BACKOFF = 3;
    static constexpr int MIN_BOARD_ROWS = 3;
    // The bullet leaves from here, relative to the pet.
    static constexpr double BULLET_OFFSET_X = 50;

    lock_killer();

    void reset() override;
    bool update(double in_seconds) override;
    // Sets the level, takes its values and resets; true.
    bool refresh() override;

    double cooldown() const { return cooldown_; }
    double elapsed() const { return elapsed_; }
    std::uint32_t target_type() const { return target_type_; }
    int target_x() const { return target_x_; }
    int target_y() const { return target_y_; }

protected:
    void place_clip(const std::shared_ptr<rt::container>& in_clip) override;
    void on_ani_complete(const std::string& in_ani_name) override;

private:
    // The first box (in the order made) at or above her row; with
    // in_need_mark it also gets the lock-on mark. False when none.
    bool search_target(bool in_need_mark);
    void shoot();
    void drop_target();

    double cooldown_ = 0;
    double elapsed_ = 0;
    bool is_search_box_ = false;
    std::uint32_t target_type_ = 0;
    int target_x_ = -1;
    int target_y_ = -1;
};

}  // namespace obj::pet
