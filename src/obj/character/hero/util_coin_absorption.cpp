/*
 * Keeps a table of cells and takes the coin from those that hold one. refresh must run first,
 * since the table starts empty and absorb then finds nothing. An entry's place in the table tells
 * absorb how to read its column.
 */
#include "obj/character/hero/util_coin_absorption.h"

#include "logic/coin/coin_enum.h"
#include "logic/coin/local_data.h"
#include "logic/dress_room/full_set/full_set_enum.h"
#include "logic/tile/tile_enum.h"
#include "logic/util/position.h"
#include "obj/tile/tile.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"

namespace obj::character::hero {

void util_coin_absorption::refresh(std::uint32_t in_full_set_index) {
    pattern_.clear();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) pattern_.push_back({dx, dy});
    relative_count_ = pattern_.size();
    if (logic::dress_room::full_set::full_set_enum::TYPE_MAGICIAN != in_full_set_index) return;
    for (int dy = 0; dy <= 1; ++dy)
        for (int reach = 2; reach <= 6; ++reach) {
            pattern_.push_back({-reach, dy});
            pattern_.push_back({reach, dy});
        }
    // Relative entries must all come before this count: 9 in the block, then 2 rows x 5 reaches x
    // 2 sides, make 29. Later entries hold a board column in dx, so they sweep whole rows wherever
    // she stands.
    relative_count_ = pattern_.size();
    for (int col = 0; col < logic::tile::tile_enum::TILE_MAX_COL; ++col) {
        pattern_.push_back({col, 2});
        pattern_.push_back({col, 3});
    }
}

void util_coin_absorption::absorb(int in_col, int in_row, double in_hero_x, double in_hero_y) {
    if (!owner_ || !owner_->brain().is_enable_hero_absorb_coin_mode()) return;
    auto* board = owner_->tile_list();
    auto* grid = board ? board->container_tiles() : nullptr;
    if (!grid) return;
    const logic::util::position destination{in_hero_x + DESTINATION_OFFSET, in_hero_y + DESTINATION_OFFSET};
    for (std::size_t i = 0; i < pattern_.size(); ++i) {
        // With her in column 3, a relative {-2, 0} asks for column 1, while a swept {5, 2} asks
        // for column 5. Columns past the edge are not filtered here; a null cell is skipped.
        const int col = i < relative_count_ ? in_col + pattern_[i].dx : pattern_[i].dx;
        auto cell = grid->get_tile(col, in_row + pattern_[i].dy);
        if (!cell) continue;
        const std::uint32_t kind = logic::coin::coin_enum::convert_type_from_tile_enum(logic::tile::to_number(cell->index()));
        if (logic::coin::coin_enum::TYPE_NONE == kind) continue;
        owner_->take_coin(cell.get(), logic::coin::local_data::getInstance().get_gold(kind), FLIGHT_SEC, true,
                          destination);
    }
}

}  // namespace obj::character::hero
