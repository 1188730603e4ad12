#pragma once
// Whether a tap on a button would press it now: it is on the stage, shown
// and enabled, and a touch at its middle reaches it (no lesson mask,
// loading overlay or popup lies over it there).
#include "runtime/display/display_object.h"

namespace ui::util {

// For ui::util::gpu::button and ui::util::scale9_btn (their enabled state
// counts); any other node counts as enabled.
bool takes_tap_now(const rt::display_object& in_button);

}  // namespace ui::util
