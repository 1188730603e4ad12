/*
 * Holds the current boss as both a child and a shared pointer, and current_ being null is what
 * makes the other calls return false. Reported cells go to the boss, and its death is checked
 * after the whole batch, so it is not removed while its cells are still being counted.
 */
#include "obj/boss/boss_list.h"

#include <algorithm>

#include "obj/boss/boss.h"
#include "obj/boss/boss_factory.h"
#include "obj/tile/util_tile.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/tile_list.h"

namespace obj::boss {

boss_list::boss_list(stages::game::istage_field& in_owner) : owner_(in_owner) {}

boss_list::~boss_list() { remove_current(); }

bool boss_list::make_item(std::uint32_t in_type, std::uint32_t in_col) {
    if (current_) return false;
    current_ = boss_factory::getInstance().make(in_type, in_col);
    if (!current_) return false;
    add_child(current_);
    return true;
}

bool boss_list::update(double in_sec) {
    if (!current_) return false;
    current_->update(in_sec);
    return true;
}

bool boss_list::refresh_tile_pos() {
    if (!current_) return false;
    const double board_y = owner_.tile_list() ? owner_.tile_list()->tile_start_y() : 0;
    // Cut off at 0 before the cast, since a column of -1 would become 4294967295 as unsigned.
    current_->set_tile_x(static_cast<std::uint32_t>(std::max(obj::tile::util_tile::calc_tile_index_x(current_->x()), 0)));
    current_->set_tile_y(obj::tile::util_tile::calc_tile_index_y(current_->y(), board_y));
    return true;
}

bool boss_list::hurt_using_vec(const cell_list* in_cells) {
    if (!current_ || !in_cells) return false;
    // The boss has moved since the last report, so its cell is worked out anew before the batch is
    // tested.
    refresh_tile_pos();
    current_->check_hurt_using_vec(*in_cells);
    remove_if_dead();
    return true;
}

bool boss_list::hurt(const logic::util::position& in_cell) {
    if (!current_) return false;
    current_->check_hurt(in_cell);
    remove_if_dead();
    return true;
}

void boss_list::remove_if_dead() {
    if (current_ && current_->is_dead()) remove_current();
}

// The pointer is dropped last, because clear and remove_child still need the boss.
void boss_list::remove_current() {
    if (!current_) return;
    current_->clear();
    rt::container::remove_child(current_.get());
    current_.reset();
}

bool boss_list::reset() {
    if (!current_) return false;
    remove_current();
    return true;
}

bool boss_list::clear() {
    remove_current();
    return true;
}

}  // namespace obj::boss
