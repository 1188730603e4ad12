#pragma once
// Which state of the world screen each tutorial state number stands for.
// The numbers of the other screens stand for none: the world screen
// changes nothing for them.
#include <cstdint>

#include "stages/world/brain.h"

namespace stages::world::state::tutorial {

using world_state = common_lib::state::state<stages::world::stage_world>;

// The state the number enters, or null.
world_state* state_of_world_tutorial_number(std::uint32_t in_number);

}  // namespace stages::world::state::tutorial
