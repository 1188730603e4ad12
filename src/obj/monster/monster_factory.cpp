/*
 * Turns a kind number into a shared enemy object of the matching class, or null, so callers must
 * test the result before using it.
 */
#include "obj/monster/monster_factory.h"

#include "obj/monster/ball.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/robot.h"
#include "obj/monster/sickle.h"

namespace obj::monster {

std::shared_ptr<monster> monster_factory::make(std::uint32_t in_type, const monster_data& in_data,
                                               std::uint32_t in_tile_x,
                                               const std::optional<sickle_additional_data>& in_additional_data) {
    switch (in_type) {
        case monster_enum::TYPE_BALL: return std::make_shared<ball>(in_type, in_data, in_tile_x);
        case monster_enum::TYPE_ROBOT: return std::make_shared<robot>(in_type, in_data, in_tile_x);
        case monster_enum::TYPE_SICKLE:
            // Only the sickle reads the optional motion; a ball or robot is made the same way
            // whether it is filled or empty.
            if (!in_additional_data) return nullptr;
            return std::make_shared<sickle>(in_type, in_data, in_tile_x, *in_additional_data);
        default: return nullptr;
    }
}

}  // namespace obj::monster
