#pragma once
// Lets services that hold work for a node (tweens of the juggler, pending
// loads) forget it when the node is disposed, without the display tree
// knowing them.
#include <functional>

#include "runtime/core/loop.h"

namespace rt {

class display_object;

namespace display_hooks {
// Registers a function called with every node that is disposed.
[[nodiscard]] hook_handle on_disposed(std::function<void(const display_object*)> in_fn);
void notify_disposed(const display_object* in_node);
}  // namespace display_hooks

}  // namespace rt
