#pragma once
// The start information's debug PASS, a debug tool compiled only into
// builds with the debug tools on: it books a one-star clear of score 1 of
// the current stage without playing it, on the device and to the server,
// as a won run is booked.
#ifdef KOLU_DEBUG_TOOLS
#include <cstdint>

namespace ui::popups::start_info::debug_pass {

// Books the clear of the current stage (the caller makes it current);
// false when the build's settings row is not a debug one.
bool book_clear(std::uint32_t in_world_level, std::int32_t in_stage_level, std::uint32_t in_stage_depth);

}  // namespace ui::popups::start_info::debug_pass
#endif
