/*
 * Answers whether a tap would reach a button by asking the stage what lies at the button's middle,
 * after ruling out buttons that are off the stage, disabled or without area.
 */
#include "ui/util/tap_reach.h"

#include "runtime/display/stage.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

namespace ui::util {

namespace {

bool is_enabled(const rt::display_object& in_button) {
    if (const auto* button = dynamic_cast<const gpu::button*>(&in_button)) return button->enabled();
    if (const auto* button = dynamic_cast<const scale9_btn*>(&in_button)) return button->enabled();
    return true;
}

// The node itself counts as within, so hitting the button or a child of it both pass. A null node,
// when nothing was hit, gives false.
bool lies_within(const rt::display_object* in_node, const rt::display_object& in_ancestor) {
    for (const rt::display_object* node = in_node; node; node = node->parent())
        if (node == &in_ancestor) return true;
    return false;
}

}  // namespace

bool takes_tap_now(const rt::display_object& in_button) {
    rt::stage* stage = in_button.get_stage();
    if (!stage || !is_enabled(in_button)) return false;
    // Measured in stage space, the space of the hit test: x 100 and width 50 test at x 125.
    const rt::rect box = in_button.bounds_in(stage);
    if (box.empty()) return false;
    // The touch a tap at its middle would make goes to the topmost node there.
    return lies_within(stage->hit_test({box.x + box.width / 2, box.y + box.height / 2}), in_button);
}

}  // namespace ui::util
