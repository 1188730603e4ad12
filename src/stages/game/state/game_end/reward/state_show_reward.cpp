/*
 * Runs a short timed beat of the ending: enter zeroes the clock, swaps in the reward's picture and
 * queues the question marks, and execute then only counts time until it hands over to
 * state_go_to_reward. The clock belongs to the shared instance, so each visit has to start by
 * resetting it.
 */
#include "stages/game/state/game_end/reward/state_show_reward.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/reward/reward_info_manager.h"
#include "obj/character/hero/hero.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/game_end/reward/state_go_to_reward.h"

namespace stages::game::state::game_end::reward {

state_show_reward& state_show_reward::getInstance() {
    return common_lib::owner::run().get<state_show_reward>(
        [] { return std::unique_ptr<state_show_reward>(new state_show_reward(guard{})); });
}

void state_show_reward::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    show_reward(in_owner);
    show_question(in_owner);
}

void state_show_reward::show_reward(stage_field& in_stage) {
    auto* scene = end_walk::normal_of(in_stage);
    if (!scene || !scene->reward_data()) return;
    const std::string path =
        logic::reward::reward_info_manager::getInstance().get_file_path(scene->reward_data()->type());
    // An empty path means there is no picture for this reward type, so the scene is left as it
    // was.
    if (path.empty()) return;
    scene->show_reward(path, 0, 0, true);
}

void state_show_reward::show_question(stage_field& in_stage) {
    // Without a hero only her own mark is dropped; the companions' are still asked for, at 0.1 and
    // 0.2 seconds.
    if (auto* hero = in_stage.hero()) end_walk::show_question(in_stage, hero->x(), hero->y(), 0);
    end_walk::show_friend_question(in_stage, 0, FRIEND_QUESTION_DELAY);
    end_walk::show_friend_question(in_stage, 1, 2 * FRIEND_QUESTION_DELAY);
}

void state_show_reward::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    total_time_ += in_elapsed;
    // With frames of 0.2 seconds the sum goes 0.2, 0.4, 0.6, so the third frame changes state.
    if (total_time_ < DURATION) return;
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_go_to_reward::getInstance());
}

// The picture and the question marks go on by themselves.
void state_show_reward::exit(stages::game::stage_field&) {}

}  // namespace stages::game::state::game_end::reward
