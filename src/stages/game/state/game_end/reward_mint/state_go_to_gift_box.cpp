/*
 * Works in two phases told apart by is_stopped_: first execute moves the heroine each frame until
 * she is past STOP_Y, then it counts the pause in stop_time_ and changes to the reward popup's
 * state. Both members live in the shared instance, so enter clears them before the first frame.
 */
#include "stages/game/state/game_end/reward_mint/state_go_to_gift_box.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/character/hero/hero.h"
#include "stages/game/game_end/obj/gift_box.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"
#include "ui/figure/figure_enum.h"

namespace stages::game::state::game_end::reward_mint {

state_go_to_gift_box& state_go_to_gift_box::getInstance() {
    return common_lib::owner::run().get<state_go_to_gift_box>(
        [] { return std::unique_ptr<state_go_to_gift_box>(new state_go_to_gift_box(guard{})); });
}

void state_go_to_gift_box::enter(stages::game::stage_field& in_owner) {
    is_stopped_ = false;
    stop_time_ = 0;
    if (auto* hero = in_owner.hero()) hero->set_view_front(ui::figure::figure_enum::EMOTION_NORMAL);
}

void state_go_to_gift_box::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* hero = in_owner.hero();
    if (!hero) return;
    if (!is_stopped_) {
        // Back down the road, towards the player.
        end_walk::move_hero(in_owner, -VEL * in_elapsed);
        // The test is strict and follows the move, so at exactly 550 she takes one more step.
        if (hero->y() > STOP_Y) {
            is_stopped_ = true;
            end_walk::show_question(in_owner, hero->x(), hero->y(), 0);
        }
        // The frame that stops her adds nothing to the pause, which starts counting on the next
        // one.
        return;
    }
    stop_time_ += in_elapsed;
    if (stop_time_ < STOP_DURATION) return;
    if (auto* machine = in_owner.state_machine())
        machine->change_state(&game_end::reward::state_show_reward_popup::getInstance());
}

void state_go_to_gift_box::exit(stages::game::stage_field& in_owner) {
    if (auto* scene = end_walk::normal_of(in_owner); scene && scene->gift_box()) scene->gift_box()->hide();
}

}  // namespace stages::game::state::game_end::reward_mint
