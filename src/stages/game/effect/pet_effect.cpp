/*
 * Creates the marks and bullets of this layer and keeps a list of the marks. Marks are listed
 * because they move with the board and can be cleared early; a mark that finishes takes itself off
 * the list through remove_lock_on(). Bullets are not listed, as they fly to a fixed target and
 * leave the layer on landing.
 */
#include "stages/game/effect/pet_effect.h"

#include <algorithm>

#include "obj/tile/tile.h"
#include "stages/game/effect/bullet.h"
#include "stages/game/effect/lock_on.h"
#include "stages/game/istage_field.h"

namespace stages::game::effect {

pet_effect::pet_effect(istage_field& in_owner) : owner_(&in_owner) { set_touchable(false); }

pet_effect::~pet_effect() { clear(); }

bool pet_effect::make_lock_on(int in_col, int in_row, double in_board_y) {
    auto mark = std::make_shared<lock_on>(*this, in_col, in_row, in_board_y);
    add_child(mark);
    lock_on_vec_.push_back(mark);
    return true;
}

bool pet_effect::make_bullet(const std::shared_ptr<obj::tile::tile>& in_tile, const logic::util::position& in_start,
                             double in_board_y, std::uint32_t in_box_type) {
    // owner_ is null after clear(), so no bullet is fired from then on.
    if (!in_tile || !owner_) return false;
    bullet_data data;
    data.tile_pos = logic::util::position(in_tile->array_pos_x(), in_tile->array_pos_y());
    data.break_tile_type = in_box_type;
    auto shot = std::make_shared<bullet>(*owner_, data);
    add_child(shot);
    shot->fire(in_start, in_board_y);
    return true;
}

bool pet_effect::update_tile_pos_y(double in_distance) {
    if (lock_on_vec_.empty()) return false;
    for (const auto& mark : lock_on_vec_) mark->set_y(mark->y() + in_distance);
    return true;
}

bool pet_effect::remove_lock_on(const lock_on* in_mark) {
    // Compares addresses, since the mark passes its this pointer and not a shared one.
    auto found = std::find_if(lock_on_vec_.begin(), lock_on_vec_.end(),
                              [in_mark](const std::shared_ptr<lock_on>& in_each) { return in_each.get() == in_mark; });
    if (found == lock_on_vec_.end()) return false;
    lock_on_vec_.erase(found);
    return true;
}

bool pet_effect::clear() {
    for (const auto& mark : lock_on_vec_) {
        // Cancels the mark's release timer, which would otherwise call remove_lock_on() on this
        // layer later.
        mark->clear();
        mark->remove_from_parent();
    }
    lock_on_vec_.clear();
    owner_ = nullptr;
    return true;
}

}  // namespace stages::game::effect
