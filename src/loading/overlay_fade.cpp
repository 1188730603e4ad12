/*
 * Runs an overlay's alpha down to 0, then calls the caller's end step.
 */
#include "loading/overlay_fade.h"

#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"

namespace loading {

void fade_out(const std::shared_ptr<rt::display_object>& in_overlay, double in_seconds, std::function<void()> in_on_end) {
    // Held weakly so that the completion callback does not itself keep the overlay alive.
    std::weak_ptr<rt::display_object> self = in_overlay;
    rt::tween_node(in_overlay, in_seconds)
        ->animate(rt::props::alpha(in_overlay), 0)
        .on_complete([self, in_on_end] {
            if (self.lock() && in_on_end) in_on_end();
        });
}

}  // namespace loading
