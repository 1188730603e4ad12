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

void state_go_to_gift_box::enter(stages::game::istage_field& in_owner) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    is_stopped_ = false;
    stop_time_ = 0;
    if (auto* hero = stage->hero()) hero->set_view_front(ui::figure::figure_enum::EMOTION_NORMAL);
}

void state_go_to_gift_box::execute(stages::game::istage_field& in_owner, double in_elapsed) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    auto* hero = stage->hero();
    if (!hero) return;
    if (!is_stopped_) {
        // Back down the road, towards the player.
        end_walk::move_hero(*stage, -VEL * in_elapsed);
        if (hero->y() > STOP_Y) {
            is_stopped_ = true;
            end_walk::show_question(*stage, hero->x(), hero->y(), 0);
        }
        return;
    }
    stop_time_ += in_elapsed;
    if (stop_time_ < STOP_DURATION) return;
    if (auto* machine = stage->state_machine())
        machine->change_state(&game_end::reward::state_show_reward_popup::getInstance());
}

void state_go_to_gift_box::exit(stages::game::istage_field& in_owner) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    if (auto* scene = end_walk::normal_of(*stage); scene && scene->gift_box()) scene->gift_box()->hide();
}

}  // namespace stages::game::state::game_end::reward_mint
