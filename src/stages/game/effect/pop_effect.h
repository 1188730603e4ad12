#pragma once
// A picture of the "outgame" atlas that bounces in over a character, stays
// a moment and fades: the question mark of the tutorials.
#include <string>

#include "runtime/display/container.h"

namespace stages::game::effect {

class pop_effect : public rt::container {
public:
    static constexpr const char* ATLAS = "outgame";
    static constexpr double GROW = 0.5;
    static constexpr double HOLD = 0.2;
    static constexpr double FADE = 0.1;

    pop_effect() { set_touchable(false); }
    // False when the atlas has no such picture.
    bool make(const std::string& in_name, double in_x, double in_y, double in_delay);
};

}  // namespace stages::game::effect
