/*
 * Looks up the tile's normal picture in the atlas and shows it at the size of one board cell,
 * whatever size the texture has.
 */
#include "stages/game/game_end/obj/obstacle.h"

#include "common_lib/image/image_manager.h"
#include "logic/tile/tile_info_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::game::game_end::obj {

obstacle::obstacle(::logic::tile::tile_index in_type) : type_(in_type) {
    set_touchable(false);
    auto atlas = common_lib::image::image_manager::getInstance().get_atlas(ATLAS);
    auto texture_name = ::logic::tile::tile_info_manager::getInstance().get_normal_img_path(in_type);
    img_ = ui::util::gpu::util::init_img(nullptr, atlas, texture_name);
    // Without a picture the object stays an empty container, but type() still reports the tile.
    if (!img_) return;
    img_->set_width(::logic::tile::tile_enum::TILE_WIDTH);
    img_->set_height(::logic::tile::tile_enum::TILE_HEIGHT);
    add_child(img_);
}

obstacle::~obstacle() { clear(); }

void obstacle::clear() {
    type_ = ::logic::tile::tile_enum::TILE_NONE;
    img_ = ui::util::gpu::util::clear_img(img_);
}

}  // namespace stages::game::game_end::obj
