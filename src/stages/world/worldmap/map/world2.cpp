/*
 * Adds two layers of its own to the base map, one for the light lines and one for the gold box.
 * The base class knows nothing of them, so moving, showing, hiding and clearing are each
 * overridden to call the base first and then treat these layers the same way. The gold box also
 * depends on whether world 2 has been cleared.
 */
#include "stages/world/worldmap/map/world2.h"

#include "logic/enums.h"
#include "logic/world/info/world_info_manager.h"
#include "stages/world/worldmap/map/gate/door.h"
#include "stages/world/worldmap/map/world_clips.h"
#include "stages/world/worldmap/scene/scene_enum.h"

namespace stages::world::worldmap::map {

using scene::scene_enum;

world2::world2(worldmap* in_owner, std::int32_t in_world_index) : map_abstract(in_owner, in_world_index, 2, {"1", "2"}) {}

void world2::init_layer() {
    map_abstract::init_layer();
    img_deco_layer_ = init_layer_internal(scene_enum::SCENE_TOP);
    // The box's layer goes in the same scene slot as the stage buttons, and is added before them
    // because init() makes the layers first.
    gold_box_layer_ = init_layer_internal(scene_enum::SCENE_STAGE_BTN);
}

void world2::init_gate() { set_gate(std::make_shared<gate::door>(world_index()), 210, logic::enums::HEIGHT - 310); }

void world2::init_deco() {
    const double h = logic::enums::HEIGHT;
    make_deco(world_clips::LIGHT_FILE, world_clips::LIGHT, 130, h - 880, false);
    // The scale of -1 mirrors this light, so it faces the other one.
    make_deco(world_clips::LIGHT_FILE, world_clips::LIGHT, 600, h - 2200, false, -1);
    make_deco("skeleton_anim/worldmap/obj/doll", "doll", 300, h - 1663);
    for (const auto& [x, d] : {std::pair{200.0, 750.0}, {550.0, 1120.0}, {170.0, 1400.0}, {580.0, 1550.0}})
        make_deco(world_clips::SOUL_LIGHT_FILE, world_clips::SOUL_LIGHT, x, h - d);
    // make_img() gives null when the atlas lacks the picture, so only lines that were made are
    // kept. The gold box may be null for the same reason, hence the tests before its use.
    for (double d : {1997.0, 1300.0, 542.0})
        if (auto line = make_img(img_deco_layer_.get(), "worldmap/deco/line", 0, h - d, 2)) img_deco_vec_.push_back(line);
    gold_box_ = make_img(gold_box_layer_.get(), "worldmap/gold_box", 380, h - 2120);
}

void world2::init_chaser() { init_chaser_internal(world_clips::CHASER2_FILE, world_clips::CHASER2); }

bool world2::refresh_obj_pos() {
    map_abstract::refresh_obj_pos();
    move_layer(img_deco_layer_);
    move_layer(gold_box_layer_);
    return true;
}

bool world2::show_obj() {
    map_abstract::show_obj();
    // The clear state is read again at each show, so a box for a world cleared meanwhile
    // disappears the next time the map's objects are shown.
    if (gold_box_) gold_box_->set_visible(!logic::world::info::world_info_manager::getInstance().is_clear_world(2));
    if (img_deco_layer_) img_deco_layer_->set_visible(true);
    return true;
}

bool world2::hide_obj(bool in_hide_btn) {
    map_abstract::hide_obj(in_hide_btn);
    if (gold_box_) gold_box_->set_visible(false);
    if (img_deco_layer_) img_deco_layer_->set_visible(false);
    return true;
}

bool world2::clear() {
    map_abstract::clear();
    img_deco_vec_.clear();
    gold_box_.reset();
    clear_layer(img_deco_layer_);
    clear_layer(gold_box_layer_);
    return true;
}

}  // namespace stages::world::worldmap::map
