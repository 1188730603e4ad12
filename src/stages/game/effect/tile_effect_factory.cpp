/*
 * Builds effects and places them but adds them to no layer; the caller must do that, since it is
 * what starts them. An explosion is shifted from the cell's corner by an offset chosen by its
 * index, while a thrown tile stands exactly at the point given.
 */
#include "stages/game/effect/tile_effect_factory.h"

#include "stages/game/effect/tile_effect_data.h"
#include "stages/game/effect/tile_effect_throw_data.h"

namespace stages::game::effect {

namespace {
using logic::tile::tile_enum;

struct offset {
    int x;
    int y;
};

// Where an explosion of that index stands from the cell's corner.
offset placement(logic::tile::tile_index in_index) {
    if (tile_enum::TILE_LOCK == in_index || tile_enum::TILE_LOCK_HIDDEN == in_index) return {-5, 0};
    if (tile_enum::TILE_SPECIAL_TILE == in_index) return {-20, 0};
    if (tile_enum::TILE_BOMB == in_index) return {-40, -10};
    return {-19, -16};
}
}  // namespace

std::shared_ptr<tile_effect_data> tile_effect_factory::make_item(
    tile_effect&, logic::tile::tile_index in_index, int in_x, int in_y, const std::string& in_path,
    const std::vector<std::shared_ptr<rt::texture>>& in_frames) const {
    if (in_path.empty()) return nullptr;
    auto made = std::make_shared<tile_effect_data>(in_index, in_path, in_frames);
    made->set_scale(2);
    const offset at = placement(in_index);
    // For a cell corner at (100, 200) a bomb stands at (60, 190), and an index without a case of
    // its own at (81, 184).
    made->set_position(in_x + at.x, in_y + at.y);
    return made;
}

std::shared_ptr<tile_effect_throw_data> tile_effect_factory::make_throw_item(
    int in_x, int in_y, const std::shared_ptr<rt::texture>& in_texture, std::uint32_t in_direction_x,
    std::uint32_t in_direction_y) const {
    if (!in_texture) return nullptr;
    auto made = std::make_shared<tile_effect_throw_data>(in_texture, in_direction_x, in_direction_y);
    made->set_position(in_x, in_y);
    return made;
}

}  // namespace stages::game::effect
