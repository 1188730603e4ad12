#pragma once
// The running press springs of the whole game, stepped once per displayed
// frame by the frame handlers. An object has at most one spring; springs
// run in the order they were added.
#include <memory>
#include <vector>

#include "runtime/display/display_object.h"
#include "ui/tween/tween_button.h"

namespace ui::tween {

class tween_button_manager {
    struct guard {};

public:
    explicit tween_button_manager(guard) {}
    tween_button_manager(const tween_button_manager&) = delete;
    tween_button_manager& operator=(const tween_button_manager&) = delete;

    static tween_button_manager& getInstance();

    // Starts a spring on an object at scale exactly 1 on both axes (so a
    // press during a running spring is ignored); an object that already
    // has a spring restarts it. False for null or another scale.
    bool add(const std::shared_ptr<rt::display_object>& in_target);
    // Steps the springs in order; the first one that ends is dropped and
    // the ones behind it wait for the next frame. False when none runs.
    bool update(double in_elapsed);
    // Drops the object's spring without touching the object again.
    bool remove(const rt::display_object* in_target);

    std::size_t size() const { return tweens_.size(); }

private:
    std::vector<std::unique_ptr<tween_button>> tweens_;
};

}  // namespace ui::tween
