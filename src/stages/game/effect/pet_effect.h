#pragma once
// The layer of the pets' lock-on marks and bullets over the board.
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/util/position.h"
#include "runtime/display/container.h"

namespace obj::tile {
class tile;
}

namespace stages::game {
class istage_field;
}

namespace stages::game::effect {

class lock_on;

class pet_effect : public rt::container {
public:
    explicit pet_effect(istage_field& in_owner);
    ~pet_effect() override;

    // A mark on the cell as the board stands at in_board_y; true.
    bool make_lock_on(int in_col, int in_row, double in_board_y);
    // A bullet from in_start to the box tile; false without a tile.
    bool make_bullet(const std::shared_ptr<obj::tile::tile>& in_tile, const logic::util::position& in_start,
                     double in_board_y, std::uint32_t in_box_type);
    // Moves every live mark down with the board; false without marks.
    bool update_tile_pos_y(double in_distance);
    // Forgets a mark; false when it is not in the list.
    bool remove_lock_on(const lock_on* in_mark);
    // Releases and forgets every mark; true.
    bool clear();

    const std::vector<std::shared_ptr<lock_on>>& lock_on_vec() const { return lock_on_vec_; }

private:
    istage_field* owner_;
    std::vector<std::shared_ptr<lock_on>> lock_on_vec_;
};

}  // namespace stages::game::effect
