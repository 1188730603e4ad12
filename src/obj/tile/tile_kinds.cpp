/*
 * Gives each special kind of tile its own start on the stage and its own release. Most starts run
 * init and then disable_touch, in that order because init turns press feedback on; tile_item
 * builds its picture without init. The clear overrides either skip the reset, to keep the cell, or
 * add the release of an extra picture.
 */
#include "obj/tile/tile_kinds.h"

#include "common_lib/image/image_manager.h"
#include "logic/tile/tile_info_manager.h"

namespace obj::tile {

using ::logic::tile::tile_enum;
using ::logic::tile::tile_info_manager;

namespace {
using common_lib::image::image_manager;

std::shared_ptr<rt::texture> ingame_texture(const std::string& in_name) {
    if (in_name.empty()) return nullptr;
    return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, in_name);
}

std::shared_ptr<rt::image> cell_picture(const std::shared_ptr<rt::texture>& in_texture) {
    auto picture = std::make_shared<rt::image>(in_texture);
    picture->set_width(tile::SIZE);
    picture->set_height(tile::SIZE);
    return picture;
}
}  // namespace

// A life other than 2 gets the one-life index, while life_ keeps the number given.
tile_special_tile::tile_special_tile(std::uint32_t in_life)
    : tile(2 == in_life ? tile_enum::TILE_SPECIAL_TILEx2 : tile_enum::TILE_SPECIAL_TILE), life_(in_life) {}

void tile_special_tile::onAddedToStage() {
    init();
    disable_touch();
}

// A two-life box goes 2 to 1 to 0, returning true twice and then false. The box does not remove
// itself at 0, and index() stays as it was made, so callers should look at life().
bool tile_special_tile::hurt() {
    if (0 == life_) return false;
    --life_;
    set_btn_texture(get_btn_texture(tile_enum::TILE_SPECIAL_TILE));
    return true;
}

void tile_coin::onAddedToStage() {
    init();
    disable_touch();
    set_alpha(0.5);
}

void tile_wall::onAddedToStage() {
    init();
    disable_touch();
}

// An unknown name leaves the old picture in place.
bool tile_wall::change_texture(const std::string& in_name) {
    auto picture = ingame_texture(in_name);
    if (!picture) return false;
    return set_btn_texture(picture);
}

void tile_still::onAddedToStage() {
    init();
    disable_touch();
}

bool tile_lock::clear() {
    clear_internal();
    return true;
}

bool tile_lock_hidden::clear() {
    clear_internal();
    return true;
}

bool tile_random_item::clear() {
    clear_internal();
    return true;
}

void tile_itembox::onAddedToStage() {
    init();
    if (auto box = ingame_texture(BOX_PICTURE)) {
        box_ = cell_picture(box);
        // The box lies over the tile, so it is made untouchable to keep it from taking the tile's
        // touches.
        box_->set_touchable(false);
        add_child(box_);
    }
    disable_touch();
}

bool tile_itembox::clear() {
    tile::clear();
    if (box_) box_->remove_from_parent(true);
    box_.reset();
    return true;
}

void tile_item::onAddedToStage() {
    if (auto still = ingame_texture(tile_info_manager::getInstance().get_normal_img_path(index()))) {
        picture_ = cell_picture(still);
        picture_->set_touchable(true);
        add_child(picture_);
    }
    add_touch_event();
}

bool tile_item::clear() {
    tile::clear();
    if (picture_) picture_->remove_from_parent(true);
    picture_.reset();
    return true;
}

}  // namespace obj::tile
