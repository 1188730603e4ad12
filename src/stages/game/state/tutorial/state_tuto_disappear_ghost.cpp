#include "stages/game/state/tutorial/state_tuto_disappear_ghost.h"

#include "stages/game/game_end/scene/jack_home.h"
#include "stages/game/game_end/scene/normal.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/gpu/decoration.h"

namespace stages::game::state::tutorial {

void state_tuto_disappear_ghost::enter(stages::game::stage_field& in_owner) {
    using E = ::tutorial::logic::tutorial_enum;
    const std::uint32_t type = ::tutorial::logic::tutorial_manager::getInstance().current_type();
    if (E::TYPE_WORLD4_END == type) {
        // He takes his watch with him.
        in_owner.hide_zerizov();
        if (auto* scene = game_end::end_walk::normal_of(in_owner)) scene->set_visible_img_reward(false, true);
    }
    // The frog of the card-shop lesson and the survival lesson's figure
    // fade and leave the scene.
    if (E::TYPE_CARD_SHOP == type || E::TYPE_SURVIVAL_MODE == type) {
        if (auto* scene = game_end::end_walk::normal_of(in_owner)) scene->hide_deco_reward();
    }
    if (E::TYPE_WORLD5_END == type) {
        auto* home = jack_home_of(in_owner);
        if (home && home->jack()) fade_out(home->jack().get());
    }
    if (E::TYPE_WORLD6_PENNY == type || E::TYPE_WORLD6_FIND_FLOWER == type || E::TYPE_WORLD6_END_RESULT == type)
        fade_out(in_owner.init_penny());
    if (E::TYPE_WORLD7_JACK == type) fade_out(in_owner.init_jack());
    // Tom, a pumpkin or the witch fades and leaves the scene.
    const bool end_figure = (E::TYPE_WORLD7_TOM1 <= type && type <= E::TYPE_WORLD7_TOM4) ||
                            (E::TYPE_WORLD8_PUMPKIN1 <= type && type <= E::TYPE_WORLD8_WITCH);
    if (end_figure)
        if (auto* scene = game_end::end_walk::normal_of(in_owner)) scene->hide_deco_reward();
}

}  // namespace stages::game::state::tutorial
