/*
 * Plans a chapter's random enemies ahead of time and releases them one by one. set_appear_vec()
 * fills a list of kinds, and select_appear() first uses up the countdown, then picks an index and
 * sends the event. The pick stays in the list and the countdown stays at zero until
 * remove_appear_vec() erases it by the remembered index.
 */
#include "obj/monster/monster_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/monster/local_data.h"
#include "runtime/core/loop.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"

namespace obj::monster {

monster_manager& monster_manager::getInstance() {
    return common_lib::owner::run().get<monster_manager>(
        [] { return std::unique_ptr<monster_manager>(new monster_manager(guard{})); });
}

// The data pointer owns nothing: the row lives in the event's payload, so a listener must not keep
// it longer than the event.
monster_manager::show_enemy monster_manager::read_show_enemy(const rt::event& in_event) {
    const auto data = in_event.data[KEY_DATA].as_object<monster_data>();
    return {static_cast<std::uint32_t>(in_event.data[KEY_TYPE].as_int()), data.get()};
}

bool monster_manager::reset() {
    reset_appear_vec();
    draw_appear_distance();
    return true;
}

bool monster_manager::reset_appear_vec() {
    appear_vec_.clear();
    select_appear_index_ = -1;
    return true;
}

bool monster_manager::set_appear_vec(const std::vector<stages::game::chapter::chapter_obstacle_data>* in_entries,
                                     std::uint32_t in_max_count) {
    if (!in_entries) return false;
    std::vector<std::uint32_t> pool;
    // Each kind goes into the pool as often as its count says. Counts of 3 for kind 0 and 1 for
    // kind 1 give 0, 0, 0, 1, so kind 0 comes up three times in four; a count of 0 is never drawn.
    for (const auto& entry : *in_entries) pool.insert(pool.end(), entry.count(), entry.type());
    if (pool.empty()) return false;
    rt::random& random = rt::loop::current().rng();
    // Draws are added to what the list already holds, so reset_appear_vec() has to come first when
    // a new chapter should replace the old list.
    for (std::uint32_t draw = 0; draw < in_max_count; ++draw)
        appear_vec_.push_back(pool[static_cast<std::size_t>(random.next_int(static_cast<int>(pool.size())))]);
    return 0 < in_max_count;
}

bool monster_manager::select_appear() {
    // A distance of 10 makes ten calls return false; the eleventh finds 0 and picks.
    if (0 < appear_distance_) {
        --appear_distance_;
        return false;
    }
    if (appear_vec_.empty()) return false;
    // The index is stored before the event goes out, so a listener that calls remove_appear_vec()
    // while handling it erases the right entry.
    select_appear_index_ = rt::loop::current().rng().next_int(static_cast<int>(appear_vec_.size()));
    return dispatch_show_enemy(appear_vec_[static_cast<std::size_t>(select_appear_index_)]);
}

bool monster_manager::dispatch_show_enemy(std::uint32_t in_type) {
    // A kind without a table row raises no event, and the countdown stays at zero, so the next new
    // row picks again.
    const monster_data* row = local_data::getInstance().get_data(in_type);
    if (!row) return false;
    dispatch_event(SHOW_ENEMY, rt::payload_record{{KEY_TYPE, in_type},
                                                  {KEY_DATA, rt::payload::object(std::make_shared<monster_data>(*row))}});
    return true;
}

bool monster_manager::remove_appear_vec() {
    // The new wait is drawn even when there is no valid pick to erase and the call returns false.
    draw_appear_distance();
    if (select_appear_index_ < 0 || static_cast<std::size_t>(select_appear_index_) >= appear_vec_.size()) return false;
    appear_vec_.erase(appear_vec_.begin() + select_appear_index_);
    // Clearing the index keeps a second call from erasing whichever entry has moved into that
    // place.
    select_appear_index_ = -1;
    return true;
}

std::optional<sickle_additional_data> monster_manager::make_additional_data_for_sickle(
    stages::game::tile::tile_list* in_tile_list) const {
    if (!in_tile_list) return std::nullopt;
    const auto& physics = in_tile_list->util_physics();
    constexpr double UNSET = stages::game::tile::util::util_physics::UNSET;
    sickle_additional_data out;
    // A backup that is set wins over the live value, which is read only while the backup is UNSET.
    // Speed and acceleration are tested separately.
    out.tile_vel = UNSET == physics.tile_velocity_backup() ? physics.tile_velocity() : physics.tile_velocity_backup();
    out.tile_accel = UNSET == physics.tile_accel_backup() ? physics.tile_accel() : physics.tile_accel_backup();
    out.tile_list_y = in_tile_list->tile_start_y();
    out.tile_length = in_tile_list->tile_length();
    return out;
}

void monster_manager::draw_appear_distance() {
    // The cast drops the fraction: a random 0.37 gives 0.37 * 10 + 10 = 13.7, so 13 rows.
    appear_distance_ = static_cast<std::uint32_t>(rt::loop::current().rng().next() * DISTANCE_RANGE + DISTANCE_MIN);
}

}  // namespace obj::monster
