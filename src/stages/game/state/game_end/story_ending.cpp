#include "stages/game/state/game_end/story_ending.h"

#include "common_lib/image/image_manager.h"
#include "runtime/display/image.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"
#include "stages/game/game_end/scene/normal.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "tutorial/logic/tutorial_enum.h"
#include "ui/figure/friend/lily.h"

namespace stages::game::state::game_end {

namespace {

using E = ::tutorial::logic::tutorial_enum;
using common_lib::image::image_manager;

constexpr double STORY_PICTURE_Y = 500;
// The rock the dream flower grows on.
constexpr double FLOWER_ROCK_X = 310;
constexpr double FLOWER_ROCK_Y = 300;

// The story's picture in place of the gift box, at the goal.
bool show_picture(::stages::game::game_end::scene::normal& in_scene, const char* in_atlas, const char* in_texture) {
    auto texture = image_manager::getInstance().get_texture_from_atlas(in_atlas, in_texture);
    return texture && in_scene.show_reward_using_texture(texture, ::stages::game::game_end::scene::normal::GIFT_BOX_X,
                                                         STORY_PICTURE_Y, true);
}

// Lily comes down with the friends, not yet shown.
bool place_lily(stages::game::stage_field& in_stage, double in_x, double in_y,
                const char* in_look = ui::figure::friend_::lily::TEX_EMPTY) {
    auto* friends = in_stage.friend_list();
    if (!friends) return false;
    auto lily = friends->lily();
    lily->set_position(in_x, in_y);
    lily->set_texture(in_look);
    lily->show();
    return true;
}

bool dress_flower_rock(stages::game::stage_field& in_stage, ::stages::game::game_end::scene::normal& in_scene) {
    place_lily(in_stage, 320, -50);
    auto rock = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, "story/flower_rock");
    if (rock) in_scene.show_reward_using_texture(rock, FLOWER_ROCK_X, FLOWER_ROCK_Y, true);
    return in_scene.init_deco_flower();
}

// World 6's end: the heroine and Lily alone, a letter lying before them.
bool dress_letter(stages::game::stage_field& in_stage, ::stages::game::game_end::scene::normal& in_scene) {
    constexpr double LETTER_WIDTH = 100;
    if (auto* friends = in_stage.friend_list()) {
        using ui::figure::friend_::friend_list;
        for (std::size_t each : {friend_list::TYPE_COOK, friend_list::TYPE_LOCK_KILLER})
            if (auto companion = friends->get_item(each)) companion->hide();
    }
    place_lily(in_stage, 150, 200, ui::figure::friend_::lily::TEX_BACK);
    if (!show_picture(in_scene, image_manager::TEXTURE_ATLAS_INGAME, "story/letter")) return false;
    const auto& letter = in_scene.img_reward();
    if (letter && 0 < letter->width()) letter->set_scale(LETTER_WIDTH / (letter->width() / letter->scale_x()));
    return true;
}

}  // namespace

bool story_without_gate(std::uint32_t in_tutorial_type) {
    return E::TYPE_WORLD5_END == in_tutorial_type || E::TYPE_WORLD6_PENNY == in_tutorial_type ||
           E::TYPE_WORLD6_FIND_FLOWER == in_tutorial_type || E::TYPE_WORLD6_GO_NIGHTMARE == in_tutorial_type ||
           E::TYPE_WORLD6_END_RESULT == in_tutorial_type;
}

bool dress_story(stages::game::stage_field& in_stage, std::uint32_t in_tutorial_type) {
    // Lily above and right of the heroine, facing the nightmare's door.
    if (E::TYPE_WORLD6_GO_NIGHTMARE == in_tutorial_type)
        return place_lily(in_stage, 450, 200, ui::figure::friend_::lily::TEX_BACK);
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
        // Lily above the scene, to come down with it to its middle.
        case E::TYPE_WORLD6_PENNY: return place_lily(in_stage, 320, -240);
        case E::TYPE_WORLD6_FIND_FLOWER: return dress_flower_rock(in_stage, *scene);
        case E::TYPE_WORLD6_END_RESULT: return dress_letter(in_stage, *scene);
        // Tom, with his cold heart: hidden until he shows himself the first
        // time, then waiting; the last time over the compass he kept.
        case E::TYPE_WORLD7_TOM1: return scene->init_deco_tom(false);
        case E::TYPE_WORLD7_TOM2:
        case E::TYPE_WORLD7_TOM3: return scene->init_deco_tom(true);
        case E::TYPE_WORLD7_TOM4:
            return scene->init_deco_tom(true) && show_picture(*scene, image_manager::TEXTURE_ATLAS_INGAME, "story/compass");
        case E::TYPE_WORLD7_CHARLIE: return scene->init_deco_charlie();
        // World 8's figures wait hidden until they fade in.
        case E::TYPE_WORLD8_PUMPKIN1: return scene->init_deco_pumpkin1();
        case E::TYPE_WORLD8_PUMPKIN2: return scene->init_deco_pumpkin2();
        case E::TYPE_WORLD8_PUMPKIN3: return scene->init_deco_pumpkin3();
        case E::TYPE_WORLD8_WITCH: return scene->init_deco_witch();
        default: return false;
    }
}

}  // namespace stages::game::state::game_end
