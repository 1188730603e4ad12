#include "stages/game/state/tutorial/state_tuto_appear_ghost.h"

#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "ui/figure/friend/friend_list.h"
#include "stages/game/game_end/scene/jack_home.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/lily.h"
#include "ui/gpu/decoration.h"

namespace stages::game::state::tutorial {

namespace {
// Jack fades in at his house.
void bring_jack(stages::game::stage_field& in_owner) {
    auto* home = jack_home_of(in_owner);
    const auto& jack = home ? home->jack() : nullptr;
    if (!jack) return;
    jack->show();
    fade_in(jack.get());
}
// Lily fades in above the party, facing it, at (320, 500) of the scene.
void bring_lily(stages::game::stage_field& in_owner) {
    constexpr double LILY_X = 320;
    constexpr double LILY_Y = 500;
    auto* friends = in_owner.friend_list();
    auto lily = lily_of(in_owner);
    if (!friends || !lily) return;
    lily->set_position(LILY_X - friends->x(), LILY_Y - friends->y());
    lily->set_texture(ui::figure::friend_::lily::TEX_FRONT);
    lily->show();
    fade_in(lily.get());
}
// Penny, or Jack out of his house, fades in where the scene wants them.
void bring(ui::gpu::decoration* in_figure, double in_x, double in_y) {
    if (!in_figure) return;
    in_figure->set_position(in_x, in_y);
    in_figure->show();
    fade_in(in_figure);
}
// Billy comes up out of the dark behind the heroine.
void bring_billy(stages::game::stage_field& in_owner) {
    constexpr double BEHIND = 300;
    auto* hero = in_owner.hero();
    auto* billy = in_owner.chaser();
    if (!hero || !billy) return;
    billy->set_visible(true);
    billy->appear(hero->x(), hero->y() + BEHIND, true);
}
}  // namespace

void state_tuto_appear_ghost::enter(stages::game::stage_field& in_owner) {
    using E = ::tutorial::logic::tutorial_enum;
    const std::uint32_t type = ::tutorial::logic::tutorial_manager::getInstance().current_type();
    if (E::TYPE_WORLD4_END == type) in_owner.show_zerizov();
    // The survival ghost, waiting hidden in the end scene.
    if (E::TYPE_SURVIVAL_MODE == type) {
        auto* scene = game_end::end_walk::normal_of(in_owner);
        if (auto figure = scene ? scene->deco_reward() : nullptr) fade_in(figure.get());
    }
    if (E::TYPE_WORLD5_END == type) bring_jack(in_owner);
    if (E::TYPE_WORLD6_LILY == type) bring_lily(in_owner);
    if (E::TYPE_WORLD6_PENNY == type) bring(in_owner.init_penny(), 500, 400);
    if (E::TYPE_WORLD6_FIND_FLOWER == type) bring(in_owner.init_penny(), 600, 300);
    if (E::TYPE_WORLD6_GO_NIGHTMARE == type) bring_billy(in_owner);
    if (E::TYPE_WORLD6_END_RESULT == type) bring(in_owner.init_penny(), 430, 350);
    if (E::TYPE_WORLD7_JACK == type) bring(in_owner.init_jack(), 480, 450);
    // Tom, a pumpkin or the witch, waiting hidden in the end scene.
    if (E::TYPE_WORLD7_TOM1 == type || E::TYPE_WORLD8_PUMPKIN1 == type || E::TYPE_WORLD8_PUMPKIN2 == type ||
        E::TYPE_WORLD8_PUMPKIN3 == type || E::TYPE_WORLD8_WITCH == type) {
        auto* scene = game_end::end_walk::normal_of(in_owner);
        if (auto figure = scene ? scene->deco_reward() : nullptr) fade_in(figure.get());
    }
}

void state_tuto_appear_ghost::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial
