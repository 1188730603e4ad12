/*
 * Loads one picture and, when it arrives, cuts two stones from the same texture, then adds the
 * doll and the book. The picture may come after the gate was opened or closed, so on_picture()
 * reads the state again before showing anything. Opening and closing run the base class first,
 * because show() consults the state and gives up while it is open.
 */
#include "stages/world/worldmap/map/gate/tombstone.h"

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/enums.h"

namespace stages::world::worldmap::map::gate {

tombstone::tombstone(std::int32_t in_world_index) : gate(in_world_index) {}

tombstone::~tombstone() { *alive_ = false; }

void tombstone::init() {
    std::weak_ptr<bool> alive = alive_;
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + logic::enums::IMG_BASE_PATH + "overview_img/tile/etc/tile_lock.png",
        [this, alive](const std::string&, const rt::bitmap& in_bitmap) {
            // The lock fails once alive_ has gone with the tombstone, so a late picture never
            // reaches a destroyed object.
            if (alive.lock()) on_picture(in_bitmap);
        });
}

std::shared_ptr<rt::image> tombstone::make_stone(double in_x) {
    auto stone = std::make_shared<rt::image>(texture_);
    stone->set_width(STONE_SIZE);
    stone->set_height(STONE_SIZE);
    stone->set_position(in_x, 0);
    add_child(stone);
    return stone;
}

void tombstone::on_picture(const rt::bitmap& in_bitmap) {
    // A picture that never comes, or comes after the clear, leaves it empty.
    if (in_bitmap.empty() || -1 == world_index() || is_built()) return;
    // The callback only lends the bitmap, so the texture gets a copy.
    texture_ = rt::texture::from_bitmap(rt::bitmap(in_bitmap));
    img_tombstone_left_ = make_stone(0);
    // The stones are 108 wide and start 75 apart, so they overlap by 33.
    img_tombstone_right_ = make_stone(75);
    doll_.make(*this, 30, -40, -110, -145);
    init_book(20, -140);
    // The state reached meanwhile is applied to the new parts.
    if (STATE_OPEN == state()) {
        doll_.hide();
    } else {
        if (visible()) doll_.show();
        if (STATE_CLOSE_SHOW_BOOK == state()) show_book();
    }
}

bool tombstone::open() {
    gate::open();
    hide_book();
    hide();
    return true;
}

bool tombstone::close(bool in_show_book) {
    gate::close(in_show_book);
    show();
    if (in_show_book) show_book();
    else hide_book();
    return true;
}

void tombstone::show() {
    if (STATE_OPEN == state()) return;
    doll_.show();
    gate::show();
}

void tombstone::hide() {
    doll_.hide();
    gate::hide();
}

bool tombstone::clear() {
    // Both stones leave the display before the texture they share is disposed. Emptying the left
    // one also makes is_built() false again.
    for (auto* stone : {&img_tombstone_left_, &img_tombstone_right_}) {
        if (!*stone) continue;
        (*stone)->remove_from_parent();
        stone->reset();
    }
    if (texture_) texture_->dispose();
    texture_.reset();
    doll_.clear();
    return gate::clear();
}

}  // namespace stages::world::worldmap::map::gate
