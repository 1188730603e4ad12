#pragma once
// The step of an end story that shows the stage's first-clear reward in the
// new-item popup; the game screen takes the story on when the popup
// closes. A stage without a reward row passes on after a moment.
namespace tutorial::logic {
class tutorial_manager;
}

namespace tutorial::logic::type {

inline constexpr double NO_REWARD_MS = 10;

void show_stage_reward(tutorial_manager* in_lessons);

}  // namespace tutorial::logic::type
