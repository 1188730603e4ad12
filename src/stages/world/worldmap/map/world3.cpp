/*
 * Builds the third world's map, three tiles tall, with a bridge and a zizi_goldbox on a layer of
 * their own above the base pieces' handling. Both follow the player's progress: refresh() sets the
 * bridge from the story flag or the first stage, and show_obj() decides on the zizi_goldbox. The
 * overrides call the base first and then handle the extra layer, which the base does not know.
 */
#include "stages/world/worldmap/map/world3.h"

#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "stages/world/worldmap/map/bridge.h"
#include "stages/world/worldmap/map/gate/rabbit.h"
#include "stages/world/worldmap/map/world_clips.h"
#include "stages/world/worldmap/map/zizi_goldbox.h"
#include "stages/world/worldmap/scene/scene_enum.h"

namespace stages::world::worldmap::map {

namespace {
constexpr const char* CUBE_FILE = "skeleton_anim/worldmap/obj/cube";

bool seen_world3_story() {
    return logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_WORLD3_START);
}
}  // namespace

world3::world3(worldmap* in_owner, std::int32_t in_world_index)
    : map_abstract(in_owner, in_world_index, 3, {"1", "2", "3"}) {}

void world3::init_layer() {
    map_abstract::init_layer();
    // init_deco() uses this layer without testing it, so it has to be made here, in the step that
    // runs before.
    additional_layer_ = init_layer_internal(scene::scene_enum::SCENE_STAGE_BTN);
}

void world3::init_gate() {
    set_gate(std::make_shared<gate::rabbit>(world_index()), 280, logic::enums::HEIGHT - 1024);
}

void world3::init_deco() {
    bridge_ = std::make_shared<bridge>();
    const double h = logic::enums::HEIGHT;
    bridge_->set_position(310, h - 1240);
    additional_layer_->add_child(bridge_);
    bridge_->init();
    zizi_ = std::make_shared<zizi_goldbox>();
    // The map is 3072 tall, so this position lies 78 above its top edge.
    zizi_->set_position(470, h - 3150);
    additional_layer_->add_child(zizi_);
    zizi_->init();
    // Each place is an x and a distance up from the map's bottom: {100, 2850} becomes y HEIGHT -
    // 2850, in the third tile. The table makes 14 cubes from one armature; its first entry names
    // the texture given to the "body" part.
    const std::pair<const char*, std::vector<std::pair<double, double>>> cubes[] = {
        {"cube3", {{440, 1594}, {100, 1864}, {630, 2064}, {490, 2520}, {100, 2850}, {610, 2774}, {250, 3004}, {630, 3124}}},
        {"cube1", {{100, 232}, {100, 602}, {100, 932}}},
        {"cube2", {{570, 232}, {570, 602}, {570, 932}}}};
    for (const auto& [colour, places] : cubes)
        for (const auto& [x, d] : places) make_deco(CUBE_FILE, "cube", x, h - d, true, 1, "body", colour);
    make_deco("skeleton_anim/worldmap/world2/stone", "stone", 250, h - 392);
}

void world3::init_chaser() { init_chaser_internal(world_clips::CHASER1_FILE, world_clips::CHASER1); }

bool world3::refresh_obj_pos() {
    map_abstract::refresh_obj_pos();
    move_layer(additional_layer_);
    return true;
}

bool world3::refresh() {
    map_abstract::refresh();
    if (!bridge_) return true;
    // Once the story has been seen, the bridge is shown whatever the stage data says.
    if (seen_world3_story()) {
        bridge_->show(false);
        return true;
    }
    const auto* row = logic::world::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(world_index()));
    // The tests run from left to right, so a missing row, a missing root stage or a negative stage
    // index counts as not cleared, and the cast to unsigned never sees a negative number.
    const bool first_cleared = row && row->root_stage() && 0 <= row->root_stage()->index() &&
                               logic::stage_data::info::stage_info_manager::getInstance().is_clear_stage_using_index(
                                   static_cast<std::uint32_t>(row->root_stage()->index()));
    bridge_->set_visible_bridge(first_cleared, false);
    return true;
}

bool world3::show_obj() {
    map_abstract::show_obj();
    if (!zizi_) return true;
    // Shown only between two events: after the story has been seen and before world 3 is cleared.
    // refresh() does not look at this, so a change takes effect at the next show_obj().
    if (seen_world3_story() && !logic::world::info::world_info_manager::getInstance().is_clear_world(3)) zizi_->show();
    else zizi_->hide();
    return true;
}

bool world3::hide_obj(bool in_hide_btn) {
    map_abstract::hide_obj(in_hide_btn);
    if (zizi_) zizi_->hide();
    return true;
}

// Lets a caller choose the animated change, which refresh() does not use. Answers false when there
// is no bridge, as after clear().
bool world3::set_visible_bridge(bool in_visible, bool in_animated) {
    if (!bridge_) return false;
    return bridge_->set_visible_bridge(in_visible, in_animated);
}

bool world3::clear() {
    map_abstract::clear();
    // Both pieces clear themselves while they are still attached; their layer is emptied and
    // removed last.
    if (bridge_) bridge_->clear();
    if (zizi_) zizi_->clear();
    bridge_.reset();
    zizi_.reset();
    clear_layer(additional_layer_);
    return true;
}

}  // namespace stages::world::worldmap::map
