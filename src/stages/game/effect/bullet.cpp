/*
 * Flies a picture to a board cell and, on landing, breaks the tile that lies under a box there.
 * fire() fixes the destination and starts the tween; its completion runs hit() and then release(),
 * so the bullet leaves the layer whether or not it found a box.
 */
#include "stages/game/effect/bullet.h"

#include <cmath>
#include <utility>

#include "common_lib/image/image_manager.h"
#include "logic/tile/tile_enum.h"
#include "obj/tile/tile.h"
#include "obj/tile/util_tile.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "ui/util/gpu/util.h"

namespace stages::game::effect {

namespace {

bool is_box(logic::tile::tile_index in_index) {
    return in_index == logic::tile::tile_enum::TILE_SPECIAL_TILE || in_index == logic::tile::tile_enum::TILE_SPECIAL_TILEx2;
}

}  // namespace

bullet::bullet(istage_field& in_field, bullet_data in_data) : field_(in_field), data_(std::move(in_data)) {
    set_touchable(false);
}

bullet::~bullet() {
    if (tween_) tween_->stop();
}

void bullet::fire(const logic::util::position& in_start, double in_board_y) {
    auto me = self<rt::container>();
    img_ = ui::util::gpu::util::init_img(me, common_lib::image::image_manager::getInstance().get_atlas(ATLAS), TEXTURE);
    if (img_) ui::util::gpu::util::set_big_scale(img_.get());
    set_position(in_start.x, in_start.y);
    const int col = static_cast<int>(data_.tile_pos.x);
    const int row = static_cast<int>(data_.tile_pos.y);
    const double to_x = obj::tile::util_tile::calc_tile_list_pos_x(col) + AIM_OFFSET;
    // Only y depends on where the board stands: a row at 400 with the board at -100 is aimed at
    // 330.
    const double to_y = obj::tile::util_tile::calc_tile_list_pos_y(row) + in_board_y + AIM_OFFSET;
    tween_ = std::make_shared<rt::tween>();
    tween_->reset(std::static_pointer_cast<rt::display_object>(me), FLIGHT_SECONDS, rt::transition::linear);
    // The bullet holds the tween and the tween holds this callback, so a strong pointer here would
    // close a cycle. The locked pointer keeps the bullet alive through release(), which gives up
    // the parent's hold.
    std::weak_ptr<bullet> weak = std::static_pointer_cast<bullet>(me);
    tween_->animate(rt::props::x(me), to_x).animate(rt::props::y(me), to_y).on_complete([weak] {
        if (auto self = weak.lock()) {
            self->hit();
            self->release();
        }
    });
    rt::juggler::main().add(tween_);
}

void bullet::hit() {
    tile::tile_list* board = field_.tile_list();
    if (!board) return;
    const int col = static_cast<int>(data_.tile_pos.x);
    // Not const, because the second lookup steps it down for good: a bullet fired at row 5 that
    // finds no special tile there takes both the box and the tile under it from row 4. Row 0 has
    // no second try.
    int row = static_cast<int>(data_.tile_pos.y);
    auto box = board->container_special_tiles()->get_tile(col, row);
    // The board may have dropped a row during the flight.
    if (!box && row - 1 >= 0) box = board->container_special_tiles()->get_tile(col, --row);
    if (!box || !is_box(box->index())) return;
    // The box and the tile it covers sit in two containers at the same cell; the effect and the
    // removal both act on the covered tile.
    auto under = board->container_tiles()->get_tile(col, row);
    if (!under) return;
    if (field_.tile_effect())
        field_.tile_effect()->make_effect(under.get(), logic::tile::tile_enum::BREAK_TYPE_ETC,
                                          logic::tile::tile_enum::TILE_NONE, false);
    board->container_tiles()->remove_tile(under, true);
}

void bullet::release() {
    img_ = ui::util::gpu::util::clear_img(img_);
    remove_from_parent();
}

}  // namespace stages::game::effect
