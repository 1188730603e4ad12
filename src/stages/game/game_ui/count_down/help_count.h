#pragma once
// The seconds left of a struggle, over the heroine's head; every new
// second sounds, even one without a picture.
#include <cstdint>

#include "runtime/display/container.h"
#include "stages/game/game_ui/count_down/count_pictures.h"

namespace stages::game::game_ui::count_down {

class help_count : public rt::container {
public:
    static constexpr double OFFSET_X = 40;
    static constexpr double OFFSET_Y = -80;

    help_count();

    void show(double in_hero_x, double in_hero_y, std::int32_t in_index);
    void hide();
    void clear();

    std::int32_t index() const { return counts_.index(); }
    const count_pictures &counts() const { return counts_; }

private:
    count_pictures counts_;
};

}  // namespace stages::game::game_ui::count_down
