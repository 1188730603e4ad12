#pragma once
// The face the three move counters share: an ingame picture with the
// number centred on it in the title font.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

namespace stages::game::game_ui::move_count {

inline constexpr const char *ATLAS = "ingame";
// The game screen is laid out this many design units wide.
inline constexpr double SCREEN_WIDTH = 768;

// Adds the picture and the text to in_owner and returns the text.
std::shared_ptr<rt::text_field> add_count_face(rt::container &in_owner, const std::string &in_picture,
                                               double in_text_size);

}  // namespace stages::game::game_ui::move_count
