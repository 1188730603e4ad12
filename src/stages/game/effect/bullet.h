#pragma once
// A lock killer's bullet: it flies in a straight line to the cell of the
// box it was fired at and takes one life off the box it finds there (or
// one row lower, when the board dropped a row in the meantime). Its flight
// runs on the tween clock, so a pause does not stop it.
#include <memory>

#include "logic/util/position.h"
#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "stages/game/effect/bullet_data.h"

namespace stages::game {
class istage_field;
}

namespace stages::game::effect {

class bullet : public rt::container {
public:
    static constexpr const char* ATLAS = "ingame";
    static constexpr const char* TEXTURE = "summ_bullet";
    static constexpr double FLIGHT_SECONDS = 0.35;
    // The bullet aims this far into the cell.
    static constexpr double AIM_OFFSET = 30;

    bullet(istage_field& in_field, bullet_data in_data);
    ~bullet() override;

    // Sets off from in_start towards the cell as the board stands at in_board_y.
    void fire(const logic::util::position& in_start, double in_board_y);
    const bullet_data& data() const { return data_; }

private:
    void hit();
    void release();

    istage_field& field_;
    bullet_data data_;
    std::shared_ptr<rt::image> img_;
    std::shared_ptr<rt::tween> tween_;
};

}  // namespace stages::game::effect
