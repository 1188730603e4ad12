#pragma once
// Which state of the game screen each tutorial state number stands for.
// The numbers of the other screens, and those whose states the game does
// not have yet, stand for none: the screen changes nothing for them.
#include <cstdint>

#include "stages/game/brain.h"

namespace stages::game::state::tutorial {

// The state the number enters, or null. Sets the flags a number carries
// with it on its state before answering.
stages::game::brain::play_state* state_of_tutorial_number(std::uint32_t in_number);

}  // namespace stages::game::state::tutorial
