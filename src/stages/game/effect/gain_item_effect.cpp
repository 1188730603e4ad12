/*
 * Sends a tile's still picture across the layer to a target point and then fades it out. make()
 * looks the picture up, starts the flight and chains the fade to its end; it keeps no list, so the
 * picture stays a child of the layer until the last callback removes it.
 */
#include "stages/game/effect/gain_item_effect.h"

#include "common_lib/image/image_manager.h"
#include "logic/tile/tile_info_manager.h"
#include "obj/tile/util_tile.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/image.h"
#include "runtime/display/tween_props.h"

namespace stages::game::effect {

bool gain_item_effect::make(logic::tile::tile_index in_index, double in_x, double in_y, double in_board_y,
                            double in_dest_x, double in_dest_y) {
    const logic::tile::tile_index root = obj::tile::util_tile::get_root_tile_index(in_index);
    const std::string name = logic::tile::tile_info_manager::getInstance().get_normal_img_path(root);
    if (name.empty()) return false;
    auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, name);
    if (!texture) return false;
    auto picture = std::make_shared<rt::image>(texture);
    picture->set_touchable(false);
    // Only the start is shifted by the board's position; the target is taken as already in the
    // layer's coordinates.
    picture->set_position(in_x, in_y + in_board_y);
    picture->set_alpha(START_ALPHA);
    add_child(picture);

    auto flight = rt::juggler::main().tween(picture.get(), picture, FLIGHT, rt::transition::sine_ease_in_out);
    // A target of (100, 20) ends the flight at (113, 43), with the picture 125 units wide and
    // high.
    flight->animate(rt::props::x(picture), in_dest_x + TARGET_OFFSET_X)
        .animate(rt::props::y(picture), in_dest_y + TARGET_OFFSET_Y)
        .animate(rt::props::width(picture), END_SIZE)
        .animate(rt::props::height(picture), END_SIZE)
        .animate(rt::props::alpha(picture), END_ALPHA);
    // Keeps the callbacks from prolonging the picture's life; when it is gone by the end of the
    // flight, the fade is skipped.
    std::weak_ptr<rt::image> weak = picture;
    flight->on_complete([weak] {
        auto shown = weak.lock();
        if (!shown) return;
        auto fade = rt::juggler::main().tween(shown.get(), shown, FADE, rt::transition::quad_ease_out);
        fade->animate(rt::props::alpha(shown), 0);
        fade->on_complete([weak] {
            if (auto gone = weak.lock()) gone->remove_from_parent(true);
        });
    });
    return true;
}

}  // namespace stages::game::effect
