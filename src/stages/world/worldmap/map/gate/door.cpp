/*
 * Draws the gate from atlas pictures and adds the doll and the book to it. The base class keeps
 * the state and the touch listener, while open and close here switch the pictures and the book to
 * match. A picture may be null when its texture is not found, so each use checks for it.
 */
#include "stages/world/worldmap/map/gate/door.h"

#include "common_lib/image/image_manager.h"
#include "stages/world/worldmap/map/gate/book_icon.h"

namespace stages::world::worldmap::map::gate {

namespace {
constexpr double PICTURE_SCALE = 2;
}

door::door(std::int32_t in_world_index, door_pictures in_pictures)
    : gate(in_world_index), pictures_(std::move(in_pictures)) {}

door::~door() = default;

std::shared_ptr<rt::image> door::make_picture(const std::string& in_name, double in_x, double in_y) {
    auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, in_name);
    if (!texture) return nullptr;
    auto picture = std::make_shared<rt::image>(texture);
    picture->set_position(in_x, in_y);
    picture->set_scale(PICTURE_SCALE);
    picture->set_touchable(false);
    add_child(picture);
    return picture;
}

void door::init() {
    // The order of these calls is the drawing order: the bar lies behind the door, the chain
    // before it, then the doll, and the book on top.
    img_bar_ = make_picture(pictures_.bar, 69, 147);
    img_bg_ = make_picture(pictures_.door, 0, 0);
    // make_picture() turns touch off; the door picture needs it back so that a touch on it reaches
    // the gate and can drive the book.
    if (img_bg_) img_bg_->set_touchable(true);
    img_chain_ = make_picture(pictures_.chain, 52, 121);
    doll_.make(*this, 75, 15, -65, -90);
    init_book(110, -85);
}

bool door::open() {
    gate::open();
    if (img_bar_) img_bar_->set_visible(false);
    if (img_chain_) img_chain_->set_visible(false);
    hide_book();
    return true;
}

bool door::close(bool in_show_book) {
    gate::close(in_show_book);
    if (img_bar_) img_bar_->set_visible(true);
    if (img_chain_) img_chain_->set_visible(true);
    // gate::close() only records the state, so the book has to be switched here.
    if (in_show_book) show_book();
    else hide_book();
    return true;
}

void door::show() {
    doll_.show();
    gate::show();
}

void door::hide() {
    doll_.hide();
    gate::hide();
}

bool door::clear() {
    for (auto* picture : {&img_bar_, &img_bg_, &img_chain_}) {
        if (!*picture) continue;
        (*picture)->remove_from_parent();
        picture->reset();
    }
    doll_.clear();
    return gate::clear();
}

}  // namespace stages::world::worldmap::map::gate
