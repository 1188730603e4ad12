#pragma once
// How the game screen's layers let go of a child: it leaves whatever holds
// it by now (a child may have been moved into another widget) and the
// reference is dropped; a child that is gone already is skipped.
#include <memory>

namespace stages::game::scene {

template <typename child>
bool detach_child(std::shared_ptr<child>& io_child) {
    if (!io_child) return false;
    io_child->remove_from_parent();
    io_child.reset();
    return true;
}

// The child's own clear() runs first.
template <typename child>
bool clear_child(std::shared_ptr<child>& io_child) {
    if (!io_child) return false;
    io_child->clear();
    return detach_child(io_child);
}

}  // namespace stages::game::scene
