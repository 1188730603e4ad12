#pragma once
// The animation of a combo widget: one tween at a time on one node, and the
// completion callback of the run in progress, called once when the tween
// ends. A stopped tween calls nothing.
#include <functional>
#include <memory>

#include "runtime/anim/transitions.h"
#include "runtime/anim/tween.h"
#include "runtime/display/display_object.h"

namespace stages::game::game_ui::combo {

class tween_combo {
public:
    using callback_fn = std::function<void()>;

    tween_combo() = default;
    ~tween_combo();
    tween_combo(const tween_combo&) = delete;
    tween_combo& operator=(const tween_combo&) = delete;

    // Stops the running tween and starts a new one on the node; the caller
    // adds the properties to animate to the tween answered.
    rt::tween& start(const std::shared_ptr<rt::display_object>& in_target, double in_seconds,
                     rt::transition in_transition, callback_fn in_done);
    // False when no tween was ever started.
    bool stop();
    bool is_playing() const { return is_playing_; }

private:
    std::shared_ptr<rt::tween> tween_;
    callback_fn pending_;
    bool is_playing_ = false;
};

}  // namespace stages::game::game_ui::combo
