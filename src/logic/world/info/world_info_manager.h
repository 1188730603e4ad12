#pragma once
// The player's progress in every world, keyed by world index and named by
// world level. A record is made on first request, so a lookup by index
// never fails. Held in the world store and, for a logged-in player,
// replaced by the server's copy after each login.
#include <cstdint>
#include <map>
#include <string>

#include "logic/world/info/world_info_data.h"

namespace logic::world::info {

class world_info_manager {
    struct guard {};

public:
    // Worlds above this level do not count towards total_star.
    static constexpr std::int32_t TOTAL_STAR_MAX_LEVEL = 4;

    explicit world_info_manager(guard) {}
    world_info_manager(const world_info_manager&) = delete;
    world_info_manager& operator=(const world_info_manager&) = delete;

    static world_info_manager& getInstance();

    // Never null; an unknown index gets a new locked record at level -1.
    world_info_data* get_data(std::uint32_t in_index);
    // The first record (by index) at that level; null when none.
    world_info_data* get_data_using_level(std::uint32_t in_level);
    // The index of the first record at that level; -1 when none.
    std::int32_t get_index(std::uint32_t in_level) const;
    // -1 for a negative index; otherwise the record's level (making it).
    std::int32_t get_level(std::int32_t in_index);
    bool did_unlock(std::uint32_t in_index) { return get_data(in_index)->did_unlock(); }
    // 0 when no record has that level.
    std::uint32_t get_star(std::uint32_t in_level);
    // False when no record has that level.
    bool set_unlock(std::uint32_t in_level, bool in_did_unlock, bool in_need_save);
    // Every record locked without stars (the first world stays open).
    bool reset(bool in_need_save);
    // The world's name in the world table; "" when no record has that level
    // or the table has no row for it.
    std::string get_world_name(std::uint32_t in_level);
    // Whether the world's boss stage has a star; false when the world, its
    // row or its boss stage is missing.
    bool is_clear_world(std::uint32_t in_level);
    // The stars of the worlds up to TOTAL_STAR_MAX_LEVEL, which the costume
    // challenges count.
    std::uint32_t total_star() const;
    // A world's stars are the sum of its stages' stars: where a record
    // disagrees with the stage results (written apart from them by an older
    // build, or changed behind the game's back), it takes the sum, and the
    // store is saved once. Worlds without a row in the world table or
    // without stages keep theirs. True when a record changed. Needs the
    // tables and the stage store.
    bool repair_stars_from_stages();

    const std::map<std::uint32_t, world_info_data>& data() const { return data_; }

private:
    std::map<std::uint32_t, world_info_data> data_;
};

}  // namespace logic::world::info
