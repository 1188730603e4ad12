/*
 * Keeps the list of running press springs: add() starts or restarts one, update() steps them and
 * drops one that has ended, and remove() takes one out early.
 */
#include "ui/tween/tween_button_manager.h"

#include <algorithm>
#include <memory>

#include "common_lib/owner/owners.h"

namespace ui::tween {

tween_button_manager& tween_button_manager::getInstance() {
    return common_lib::owner::application().get<tween_button_manager>(
        [] { return std::unique_ptr<tween_button_manager>(new tween_button_manager(guard{})); });
}

bool tween_button_manager::add(const std::shared_ptr<rt::display_object>& in_target) {
    if (!in_target) return false;
    // The exact compare works because a finished spring writes the recorded scale of 1 back,
    // instead of leaving the object within STOP_VALUE of it; at 0.9995 further presses would be
    // refused.
    if (1 != in_target->scale_x() || 1 != in_target->scale_y()) return false;
    for (const std::unique_ptr<tween_button>& spring : tweens_) {
        if (spring->is_target(in_target.get())) {
            spring->start();
            return true;
        }
    }
    tweens_.push_back(std::make_unique<tween_button>(in_target));
    return true;
}

bool tween_button_manager::update(double in_elapsed) {
    if (tweens_.empty()) return false;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (!tweens_[i]->update(in_elapsed)) {
            // The erase shifts the later springs down one index, so the loop must not simply go
            // on. If B of A, B and C ends, C keeps its scale for this frame.
            tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    return true;
}

// The object stays at the scale of its last step. Null finds nothing, since is_target() refuses
// it.
bool tween_button_manager::remove(const rt::display_object* in_target) {
    const auto found = std::find_if(tweens_.begin(), tweens_.end(),
                                    [in_target](const std::unique_ptr<tween_button>& in_spring) {
                                        return in_spring->is_target(in_target);
                                    });
    if (tweens_.end() == found) return false;
    tweens_.erase(found);
    return true;
}

}  // namespace ui::tween
