/*
 * Takes the gold box off Zizi and shows it as a reward in the end scene, then walks her up at 500
 * a second to y 100, where she turns to the front and the lesson goes on.
 */
#include "stages/game/state/tutorial/world3_end_result/state_tuto_result_zizi_free.h"

#include "common_lib/image/image_manager.h"
#include "obj/character/runaway/zizi.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::world3_end_result {

namespace {
constexpr const char* GOLD_BOX = "gold_box";
constexpr double GOLD_BOX_X = 340;
constexpr double GOLD_BOX_Y = 560;
}  // namespace

void state_tuto_result_zizi_free::enter(stages::game::stage_field& in_owner) {
    if (auto* zizi = in_owner.zizi()) {
        zizi->set_view_back();
        zizi->set_visible_gold_box(false);
    }
    auto* scene = game_end::end_walk::normal_of(in_owner);
    auto& images = common_lib::image::image_manager::getInstance();
    auto texture = images.get_texture_from_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, GOLD_BOX);
    // Without the scene or the texture no reward is shown, but Zizi's own box is already hidden
    // and her walk goes on all the same.
    if (scene && texture) scene->show_reward_using_texture(texture, GOLD_BOX_X, GOLD_BOX_Y, true);
}

void state_tuto_result_zizi_free::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* zizi = in_owner.zizi();
    if (zizi) zizi->set_y(zizi->y() - VEL * in_elapsed);
    // A missing Zizi doesn't hold the lesson up: the return is skipped and the next step is asked
    // for on the first frame.
    if (zizi && zizi->y() > DEST_Y) return;
    if (zizi) zizi->set_view_front();
    pause_and_next_step(in_owner);
}

}  // namespace stages::game::state::tutorial::world3_end_result
