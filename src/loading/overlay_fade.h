#pragma once
// The fade-out both loading overlays end with: their own tweens stopped, the
// alpha taken to 0, then the end called, unless the overlay is gone by then.
#include <functional>
#include <memory>

#include "runtime/display/display_object.h"

namespace loading {

void fade_out(const std::shared_ptr<rt::display_object>& in_overlay, double in_seconds, std::function<void()> in_on_end);

}  // namespace loading
