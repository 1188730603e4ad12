/*
 * Supplies the steps that the end-of-run states call while walking and bumping. It keeps nothing
 * between calls: figures are looked up in the stage each time, and a missing one just leaves its
 * part out. The speed and braking of a bounce belong to the caller, who advances them before
 * asking check_velocity_max.
 */
#include "stages/game/state/game_end/end_walk.h"

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/hero/hero.h"
#include "obj/pet/pet_list.h"
#include "stages/game/effect/pop_effect.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/game_end/game_end.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/stage_field.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game::state::game_end {

stages::game::game_end::scene::normal* end_walk::normal_of(stage_field& in_stage) {
    auto* scenery = in_stage.bg_scene();
    auto* holder = scenery ? scenery->game_end() : nullptr;
    return holder ? holder->normal().get() : nullptr;
}

void end_walk::move_hero(stage_field& in_stage, double in_distance) {
    // Y grows downwards: from 700 a distance of 10 leads to 690, and -10 to 710. The pets follow
    // second because they are placed by her new position.
    if (auto* hero = in_stage.hero()) hero->set_y(hero->y() - in_distance);
    if (auto* pets = in_stage.pet_list()) pets->update_pos_along_hero();
}

void end_walk::bump(stage_field& in_stage) {
    // Sent before the checks, so the device shakes even when the burst cannot be shown.
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_VIBRATE, BUMP_VIBRATE_MS);
    auto* hero = in_stage.hero();
    auto* effects = in_stage.tile_effect();
    if (!hero || !effects) return;
    effects->make_item_using_pos(logic::tile::tile_enum::TILE_SPECIAL_TILE, logic::tile::tile_enum::BREAK_TYPE_ETC,
                                 static_cast<int>(hero->x()), static_cast<int>(hero->y()), false);
}

void end_walk::show_question(stage_field& in_stage, double in_x, double in_y, double in_delay_sec) {
    if (auto* pop = in_stage.pop_effect())
        pop->make(QUESTION_MARK, in_x + QUESTION_OFFSET_X, in_y + QUESTION_OFFSET_Y, in_delay_sec);
}

void end_walk::show_friend_question(stage_field& in_stage, std::size_t in_index, double in_delay_sec) {
    auto* friends = in_stage.friend_list();
    const auto companion = friends ? friends->get_item(in_index) : nullptr;
    if (companion) show_question(in_stage, companion->x(), companion->y(), in_delay_sec);
}

bool end_walk::check_velocity_max(double& io_speed, double& io_accel) {
    // Without braking no bounce is running, so a steady walk is left alone. A bounce at -300
    // braked by 300 a second reaches 0 after a second; an overshoot to 4 is cut to 0. As the
    // braking is cleared too, true comes once per bounce.
    if (0 == io_accel || io_speed < 0) return false;
    io_speed = 0;
    io_accel = 0;
    return true;
}

}  // namespace stages::game::state::game_end
