#pragma once
// Typed tween properties of display nodes. Each holds the node weakly, so a
// tween that outlives its node writes nothing.
#include <memory>

#include "runtime/anim/juggler.h"
#include "runtime/anim/tween_property.h"
#include "runtime/display/display_object.h"

namespace rt::props {

tween_property x(const std::shared_ptr<display_object>& in_node);
tween_property y(const std::shared_ptr<display_object>& in_node);
tween_property scale_x(const std::shared_ptr<display_object>& in_node);
tween_property scale_y(const std::shared_ptr<display_object>& in_node);
tween_property alpha(const std::shared_ptr<display_object>& in_node);
tween_property rotation(const std::shared_ptr<display_object>& in_node);
tween_property width(const std::shared_ptr<display_object>& in_node);
tween_property height(const std::shared_ptr<display_object>& in_node);

}  // namespace rt::props

namespace rt {

// A fire-and-forget tween bound to a node on the main juggler (quadratic
// ease-out unless another transition is given); killed with the node's
// other tweens.
std::shared_ptr<tween> tween_node(const std::shared_ptr<display_object>& in_node, double in_seconds,
                                  transition in_transition = transition::quad_ease_out);

}  // namespace rt
