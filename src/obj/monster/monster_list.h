#pragma once
// The live moving enemies of a run, in the order they were made. It moves
// them every frame, drops one that left the screen, lets the breakers smash
// a tile a frame and answers which enemy meets a box or covers a cell;
// every scan takes the first match in that order.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "obj/monster/sickle_additional_data.h"
#include "runtime/display/container.h"
#include "runtime/render/geometry.h"

namespace stages::game {
class istage_field;
}
namespace stages::game::tile {
class tile_list;
}

namespace obj::monster {

class monster;
class monster_data;

class monster_list : public rt::container {
public:
    explicit monster_list(stages::game::istage_field& in_owner);
    ~monster_list() override;

    // Makes and adds an enemy; false for no table row, a kind other than
    // ball, robot and sickle, or a sickle without the board's motion.
    bool make_item(std::uint32_t in_type, std::uint32_t in_tile_x, const monster_data* in_data,
                   const std::optional<sickle_additional_data>& in_additional_data);
    // Moves every enemy, then drops the first that left the screen; false
    // for an empty list.
    bool update(double in_dt);
    // The first attacking breaker over a tile breaks it; true when one broke.
    bool check_tile_collision(stages::game::tile::tile_list* in_tile_list);
    // The first enemy whose box overlaps the given one (touching edges do not).
    monster* check_collision(const rt::rect& in_rect) const;
    // Removes the first enemy of that kind (monster_enum::TYPE_NONE: any)
    // covering the cell.
    bool remove_item_by_tile_pos(int in_col, int in_row, double in_board_y, std::uint32_t in_type);
    bool remove_item(monster* in_item);
    bool set_velocity(double in_velocity);
    bool restore_velocity();
    void reset();
    void clear();

    const std::vector<std::shared_ptr<monster>>& data() const { return data_; }
    bool is_exist() const { return !data_.empty(); }

private:
    // The cell's tile thrown off the board; a dragged tile is let go first.
    bool break_tile_at(stages::game::tile::tile_list& in_board, const monster& in_item, int in_col, int in_row);

    stages::game::istage_field* owner_;
    std::vector<std::shared_ptr<monster>> data_;
};

}  // namespace obj::monster
