#pragma once
// One tile knocked off the board: a copy of its picture that flies off the
// screen along a curve for 1.5 s, turning as it goes, and then leaves.
#include <cstdint>
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"

namespace stages::game::effect {

class tile_effect_throw_data : public rt::container {
public:
    static constexpr double DURATION = 1.5;
    static constexpr double FAR_X = 1000;
    static constexpr int MIN_RISE = 500;
    static constexpr int RISE_RANGE = 1000;

    tile_effect_throw_data(std::shared_ptr<rt::texture> in_texture, std::uint32_t in_direction_x,
                           std::uint32_t in_direction_y);
    ~tile_effect_throw_data() override;

    std::uint32_t direction_x() const { return direction_x_; }
    std::uint32_t direction_y() const { return direction_y_; }

private:
    void on_added();
    void finish();

    std::shared_ptr<rt::texture> texture_;
    std::shared_ptr<rt::image> picture_;
    std::uint32_t direction_x_;
    std::uint32_t direction_y_;
    std::shared_ptr<rt::tween> tween_;
    rt::subscription added_;
};

}  // namespace stages::game::effect
