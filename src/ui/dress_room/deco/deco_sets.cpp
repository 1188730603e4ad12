#include "ui/dress_room/deco/deco_sets.h"

#include "common_lib/image/image_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room::deco {

namespace {
// Every set's room picture hangs on the wall at the same spot.
constexpr double PICTURE_X = 330, PICTURE_Y = 62;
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
    init_img("2", 40, 260);
    init_img("1", 420, 230);
    init_img("3", 300, 330);
    init_deco("skeleton_anim/room/magician/ball", "ball", 90, 200);
    init_deco("skeleton_anim/room/magician/ball", "ball", 460, 180);
}

void deco_viking::init_contents() {
    init_img("picture", PICTURE_X, PICTURE_Y, true);
    const char* names[] = {"4", "7", "3", "5", "6", "1", "2"};
    double x = 30;
    for (const char* name : names) {
        init_img(name, x, 300);
        x += 70;
    }
}

void deco_greenbear::init_contents() {
    init_img("picture", PICTURE_X, PICTURE_Y, true);
    init_img("1", 40, 280);
    init_img("3", 430, 260);
    init_img("2", 330, 330);
    const char* stars[] = {"greenbear_star1", "greenbear_star2", "greenbear_star3"};
    double x = 60;
    for (const char* star : stars) {
        for (int i = 0; i < 2; ++i) {
            init_deco(std::string("skeleton_anim/room/greenbear/") + star, star, x, 120 + 40 * i);
            x += 80;
        }
    }
}

void deco_knight::init_contents() {
    init_img("picture", PICTURE_X, PICTURE_Y, true);
    const char* big[] = {"cube", "stone", "cube", "paper"};
    double x = 40;
    for (const char* part : big) {
        init_deco("skeleton_anim/room/knight/room_knight_obj_big", "room_knight_obj_big", x, 320, "body", part);
        x += 120;
    }
    const char* small[] = {"obj6", "obj2", "obj4", "obj1", "obj5", "obj3"};
    x = 60;
    for (const char* part : small) {
        init_deco("skeleton_anim/room/knight/room_knight_obj_small", "room_knight_obj_small", x, 240, "body", part);
        x += 80;
    }
}

}  // namespace ui::dress_room::deco
