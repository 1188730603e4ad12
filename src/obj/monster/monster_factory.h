#pragma once
// Makes the view of an enemy kind. Holds no state.
#include <cstdint>
#include <memory>
#include <optional>

#include "obj/monster/sickle_additional_data.h"

namespace obj::monster {

class monster;
class monster_data;

class monster_factory {
public:
    // A ball, robot or sickle; none for another kind, and none for a sickle
    // without the board's motion: it would not know where to enter and
    // would stand at the top for ever, keeping every random enemy away.
    static std::shared_ptr<monster> make(std::uint32_t in_type, const monster_data& in_data, std::uint32_t in_tile_x,
                                         const std::optional<sickle_additional_data>& in_additional_data);
};

}  // namespace obj::monster
