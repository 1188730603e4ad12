#pragma once
// The argument of the score breakdown (popup 31) for a run's settled result.
#include "runtime/events/payload.h"

namespace logic::game {
class game_end_data;
}  // namespace logic::game

namespace stages::game::result::survival {

rt::payload detail_figures(const logic::game::game_end_data& in_result);

}  // namespace stages::game::result::survival
