#pragma once
// The player's progress in one world: whether it is open and how many stars
// were collected in it, with the world's level (its place on the main path
// of the world graph, -1 off that path). The first world is always open.
#include <cstdint>

#include "runtime/codec/json_codec.h"

namespace logic::world::info {

class world_info_data {
public:
    static constexpr const char* KEY_DID_UNLOCK = "did_unlock";
    static constexpr const char* KEY_STAR = "star";
    // The level of the first world, which is always open.
    static constexpr std::int32_t FIRST_LEVEL = 1;

    std::int32_t level() const { return level_; }
    void set_level(std::int32_t in_level);
    bool did_unlock() const { return did_unlock_; }
    void set_did_unlock(bool in_did_unlock);
    std::uint32_t star() const { return star_; }
    // Saves the world store at once.
    void set_star(std::uint32_t in_star);

    // Locked without stars (the first world stays open); nothing is saved.
    void reset();
    rt::json_value save() const;
    // Takes the stored values as they are; false for a null value.
    bool load(const rt::json_value& in_object);

private:
    void keep_first_world_open();

    std::int32_t level_ = -1;
    bool did_unlock_ = false;
    std::uint32_t star_ = 0;
};

}  // namespace logic::world::info
