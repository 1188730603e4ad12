#include "ui/dress_room/deco/deco_sets.h"

#include "common_lib/image/image_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room::deco {

namespace {
// The stat panel covers the room's right part below the wall's top (see
// dress_room.cpp), so every furnishing stands left of it, on the wall or the
// floor (which begins 264 down). The room picture hangs in the one corner
// the panel leaves free, right of the heroine's bubble and under the close
// button, and every set's picture takes that same place.
constexpr double PICTURE_X = 446, PICTURE_Y = 48;
}  // namespace

void deco_normal::build() {
    using common_lib::image::image_manager;
    auto texture = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "etc/picture");
    if (!texture) return;
    auto img = std::make_shared<rt::image>(texture);
    img->set_touchable(false);
    img->set_position(PICTURE_X, PICTURE_Y);
    ui::util::gpu::util::set_big_scale(img.get());
    push_img(img);
}

void deco_magician::init_contents() {
    init_img("picture", PICTURE_X, PICTURE_Y, true);
    init_img("2", 20, 166);    // the cauldron, at the wall behind her walk
    init_img("1", 190, 126);   // the bookshelf against the wall
    init_img("3", 116, 344);   // the rug before it
    init_deco("skeleton_anim/room/magician/ball", "ball", 40, 40);
    init_deco("skeleton_anim/room/magician/ball", "ball", 400, 40);
}

void deco_viking::init_contents() {
    init_img("picture", PICTURE_X, PICTURE_Y, true);
    // Seven trophies in two rows on the floor, the back row first.
    const char* names[] = {"4", "7", "3", "5", "6", "1", "2"};
    for (int i = 0; i < 7; ++i) {
        const bool back = i < 4;
        init_img(names[i], back ? 20 + 72 * i : 56 + 72 * (i - 4), back ? 270 : 336);
    }
}

void deco_greenbear::init_contents() {
    init_img("picture", PICTURE_X, PICTURE_Y, true);
    init_img("1", 10, 280);    // the honey pot
    init_img("3", 210, 200);   // the stump
    init_img("2", 110, 340);   // the rug
    const char* stars[] = {"greenbear_star1", "greenbear_star2", "greenbear_star3"};
    double x = 20;
    for (const char* star : stars) {
        for (int i = 0; i < 2; ++i) {
            init_deco(std::string("skeleton_anim/room/greenbear/") + star, star, x, 20 + 40 * i);
            x += 50;
        }
    }
}

void deco_knight::init_contents() {
    init_img("picture", PICTURE_X, PICTURE_Y, true);
    const char* big[] = {"cube", "stone", "cube", "paper"};
    double x = 20;
    for (const char* part : big) {
        init_deco("skeleton_anim/room/knight/room_knight_obj_big", "room_knight_obj_big", x, 320, "body", part);
        x += 75;
    }
    const char* small[] = {"obj6", "obj2", "obj4", "obj1", "obj5", "obj3"};
    x = 20;
    for (const char* part : small) {
        init_deco("skeleton_anim/room/knight/room_knight_obj_small", "room_knight_obj_small", x, 240, "body", part);
        x += 50;
    }
}

}  // namespace ui::dress_room::deco
