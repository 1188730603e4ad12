/*
 * Holds a rabbit clip and a box picture as children of one container, shown, hidden and cleared
 * together. init must run before show has anything to display, and clear leaves both pointers
 * null, so a second clear does nothing more.
 */
#include "stages/world/worldmap/map/zizi_goldbox.h"

#include "common_lib/image/image_manager.h"
#include "stages/world/worldmap/map/deco/deco.h"

namespace stages::world::worldmap::map {

void zizi_goldbox::init() {
    zizi_ = std::make_shared<deco::deco>(FILE, ARMATURE, false);
    add_child(zizi_);
    zizi_->init();
    // Without the picture the rabbit sits alone and goldbox_ stays null, which clear allows for.
    // Added second, the box is drawn over her.
    if (auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
            common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, "worldmap/gold_box")) {
        goldbox_ = std::make_shared<rt::image>(texture);
        goldbox_->set_position(50, 60);
        add_child(goldbox_);
    }
}

void zizi_goldbox::show() {
    if (zizi_) zizi_->show();
    set_visible(true);
}

void zizi_goldbox::hide() {
    if (zizi_) zizi_->hide();
    set_visible(false);
}

bool zizi_goldbox::clear() {
    if (zizi_) {
        zizi_->clear();
        zizi_->remove_from_parent();
        zizi_.reset();
    }
    if (goldbox_) goldbox_->remove_from_parent();
    goldbox_.reset();
    return true;
}

}  // namespace stages::world::worldmap::map
