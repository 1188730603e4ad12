/*
 * Counts delayed cell breaks down frame by frame and, when one runs out, has the owning board
 * break whatever tile then stands on the cell. Records name cells, not tiles, so update_tile_pos
 * has to run once for each bottom row removed. Spent records stay listed until the pass ends,
 * which keeps indices steady.
 */
#include "stages/game/tile/util/tile_break/tile_break_queue.h"

#include "logic/dress_room/full_set/full_set_manager.h"
#include "obj/tile/util_tile.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/effect/attack_effect.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::tile::util::tile_break {

namespace {
// The costume set whose breaks strike every delayed cell with lightning.
constexpr std::uint32_t LIGHTNING_FULL_SET = 2;
}  // namespace

bool tile_break_queue::add(const tile_break_queue_info& in_info) {
    // A record being fired still counts here, so its own break cannot queue the same cell again.
    for (const auto& each : vec_)
        if (each.tile_x() == in_info.tile_x() && each.tile_y() == in_info.tile_y()) return false;
    vec_.push_back(in_info);
    return true;
}

bool tile_break_queue::update(double in_dt) {
    if (vec_.empty()) return false;
    bool fired = false;
    // Firing breaks tiles, which may add records: walk by index.
    for (std::size_t i = 0; i < vec_.size(); ++i) {
        // A record added by a break in this pass is reached too and loses in_dt at once.
        vec_[i].set_delay(vec_[i].delay() - in_dt);
        if (vec_[i].delay() <= 0) {
            // A copy, since a break that adds a record can reallocate the vector under a
            // reference.
            const tile_break_queue_info due = vec_[i];
            fire(due);
            fired = true;
        }
    }
    if (fired) remove_done();
    return true;
}

void tile_break_queue::fire(const tile_break_queue_info& in_info) {
    if (!owner_ || !owner_->container_tiles()) return;
    auto tile = owner_->container_tiles()->get_tile(static_cast<int>(in_info.tile_x()), in_info.tile_y());
    // The cell may have emptied during the wait; the record then ends without sound or break.
    if (!tile) return;
    istage_field* stage = owner_->owner();
    if (stage && stage->attack_effect() &&
        LIGHTNING_FULL_SET == logic::dress_room::full_set::full_set_manager::getInstance().equip_full_set_index())
        stage->attack_effect()->make(0, obj::tile::util_tile::calc_real_pos(static_cast<int>(in_info.tile_x()),
                                                                             in_info.tile_y(),
                                                                             static_cast<int>(owner_->y())));
    sound::SoundManager::getInstance().play_matching_efect(sound::sound_enum::SOUND_TILE_EXPLOSION_TILE3);
    owner_->break_tile(tile, in_info.break_type(), in_info.need_make_coin(), in_info.coin_type());
}

void tile_break_queue::remove_done() {
    std::erase_if(vec_,
                  [](const tile_break_queue_info& in_info) { return in_info.delay() <= 0 || in_info.tile_y() < 0; });
}

bool tile_break_queue::update_tile_pos() {
    if (vec_.empty()) return false;
    bool below = false;
    // The call stands left of the || so that every record moves down, even after one fell below
    // row 0.
    for (auto& each : vec_) below = each.update_when_tile_row_removed() < 0 || below;
    if (below) remove_done();
    return true;
}

bool tile_break_queue::clear() {
    vec_.clear();
    return true;
}

}  // namespace stages::game::tile::util::tile_break
