#include "stages/game/state/game_end/story_ending.h"

#include "common_lib/image/image_manager.h"
#include "stages/game/game_end/scene/normal.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "tutorial/logic/tutorial_enum.h"

namespace stages::game::state::game_end {

namespace {

using E = ::tutorial::logic::tutorial_enum;
using common_lib::image::image_manager;

constexpr double STORY_PICTURE_Y = 500;

// The story's picture in place of the gift box, at the goal.
bool show_picture(::stages::game::game_end::scene::normal& in_scene, const char* in_atlas, const char* in_texture) {
    auto texture = image_manager::getInstance().get_texture_from_atlas(in_atlas, in_texture);
    return texture && in_scene.show_reward_using_texture(texture, ::stages::game::game_end::scene::normal::GIFT_BOX_X,
                                                         STORY_PICTURE_Y, true);
}

}  // namespace

bool dress_story(stages::game::stage_field& in_stage, std::uint32_t in_tutorial_type) {
    auto* scene = end_walk::normal_of(in_stage);
    if (!scene) return false;
    switch (in_tutorial_type) {
        // World 2's gold box, which the heroine carries off.
        case E::TYPE_WORLD2_END: return show_picture(*scene, image_manager::TEXTURE_ATLAS_INGAME, "gold_box");
        // Zerizov's watch, which he comes to take back.
        case E::TYPE_WORLD4_END: return show_picture(*scene, image_manager::TEXTURE_ATLAS_OUTGAME, "worldmap/watch");
        // One of Jack's flowerpots, found on the way.
        case E::TYPE_WORLD5_MISS1:
        case E::TYPE_WORLD5_MISS2:
        case E::TYPE_WORLD5_MISS3:
        case E::TYPE_WORLD5_MISS4: return scene->init_deco_flowerpot();
        default: return false;
    }
}

}  // namespace stages::game::state::game_end
