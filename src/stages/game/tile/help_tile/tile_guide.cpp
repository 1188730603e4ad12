/*
 * Derives a guide's direction, animation and creature picture from its type and tile, then plays
 * the arrow in a loop once the clip has loaded. A guide hidden at that moment postpones both
 * picture and animation until show_by_current_state(). The picture is set at most once, whichever
 * of the two paths comes first.
 */
#include "stages/game/tile/help_tile/tile_guide.h"

#include <exception>

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "runtime/skeleton/armature.h"
#include "stages/game/tile/util/util_tile_move.h"
#include "ui/util/skeleton/armature_set.h"

namespace stages::game::tile::help_tile {

namespace {
using move = util::util_tile_move;

std::string ani_of(std::uint32_t in_dir) {
    switch (in_dir) {
        case move::MOVE_LEFT: return tile_guide::ANI_LEFT;
        case move::MOVE_RIGHT: return tile_guide::ANI_RIGHT;
        case move::MOVE_TOP: return tile_guide::ANI_UP;
        case move::MOVE_BOTTOM: return tile_guide::ANI_DOWN;
        default: return "";
    }
}

std::string texture_of(logic::tile::tile_index in_index) {
    const std::uint32_t number = logic::tile::to_number(in_index);
    // Number 3 gives "tile3"; a number outside 1 to 7 gives an empty name, which later hides the
    // creature's bone.
    return number >= 1 && number <= 7 ? "tile" + std::to_string(number) : "";
}
}  // namespace

// The animation name is computed from dir_, so dir_ has to stay declared before ani_name_ in the
// class.
tile_guide::tile_guide(std::uint32_t in_type, logic::tile::tile_index in_tile_index, int in_col, int in_row)
    : help_view(in_col, in_row, FILE, ARMATURE_NAME),
      type_(in_type),
      dir_(dir_of(in_type)),
      tile_index_(in_tile_index),
      ani_name_(ani_of(dir_)),
      tile_texture_name_(texture_of(in_tile_index)) {}

std::uint32_t tile_guide::dir_of(std::uint32_t in_type) {
    switch (in_type) {
        case 1: case 5: return move::MOVE_LEFT;
        case 2: case 6: return move::MOVE_RIGHT;
        case 3: case 7: return move::MOVE_TOP;
        case 4: case 8: return move::MOVE_BOTTOM;
        default: return move::MOVE_NONE;
    }
}

std::uint32_t tile_guide::follow_up_type(std::uint32_t in_type) {
    // The two-step types lie four above their one-step partners: 7 (up twice) leaves 3 (up once).
    return in_type >= 5 && in_type <= 8 ? in_type - 4 : 0;
}

void tile_guide::on_loaded() {
    complete_ = armature_set_->add_listener(ui::util::skeleton::armature_set::EVENT_ANI_COMPLETE, [this](rt::event&) {
        // The arrow points for as long as the guide lives.
        armature_set_->stop();
        armature_set_->start(ani_name_);
    });
    if (!visible()) return;
    set_tile_texture();
    armature_set_->start(ani_name_);
}

void tile_guide::set_tile_texture() {
    // The flag is set once an armature exists, so a call made too early can be repeated later,
    // while a failed attempt with an armature is not.
    if (did_set_tile_texture_ || !armature_set_ || !armature_set_->armature()) return;
    did_set_tile_texture_ = true;
    try {
        rt::armature& armature = *armature_set_->armature();
        rt::armature_bone* bone = armature.bone(BONE_TILE);
        if (!bone) return;
        if (tile_texture_name_.empty()) {
            bone->set_visible(false);
            return;
        }
        auto part = common_lib::skeleton_loader::skeleton_factory::getInstance().make_image(
            ARMATURE_NAME, "parts/" + tile_texture_name_);
        // The bone's old picture is disposed as it is replaced.
        if (part) armature.set_bone_display(BONE_TILE, std::move(part));
    } catch (const std::exception&) {
        // A picture that cannot be set leaves the creature as the file draws it.
    }
}

void tile_guide::show_by_current_state() {
    set_visible(true);
    // A guide hidden when its animation arrived gets its creature now.
    set_tile_texture();
    if (armature_set_) armature_set_->start(ani_name_);
}

void tile_guide::hide() {
    if (armature_set_) armature_set_->stop();
    set_visible(false);
}

void tile_guide::clear() {
    // The completion listener restarts armature_set_, so it is dropped before the base class
    // clears and releases that set.
    complete_.reset();
    help_view::clear();
}

}  // namespace stages::game::tile::help_tile
