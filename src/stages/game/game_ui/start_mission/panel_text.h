#pragma once
// A line of the start-mission panel: title font, bold, centred across the panel.
#include <cstdint>
#include <memory>

#include "runtime/text/text_field.h"

namespace stages::game::game_ui::start_mission {

std::shared_ptr<rt::text_field> panel_text(double in_y, double in_height, double in_size, std::uint32_t in_color);

}  // namespace stages::game::game_ui::start_mission
