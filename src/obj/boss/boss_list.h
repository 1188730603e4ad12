#pragma once
// The boss of a run, at most one: the game screen makes it when a boss
// stage runs out of chapters and steps it; the board reports its broken
// cells here, and the boss goes once its hit points are spent. While one
// shows the board keeps making rows and the run cannot end.
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/util/position.h"
#include "runtime/display/container.h"

namespace stages::game {
class istage_field;
}

namespace obj::boss {

class boss;

class boss_list : public rt::container {
public:
    using cell_list = std::vector<logic::util::position>;

    explicit boss_list(stages::game::istage_field& in_owner);
    ~boss_list() override;

    // False when a boss is there already or the kind is unknown.
    bool make_item(std::uint32_t in_type, std::uint32_t in_col);
    bool update(double in_sec);
    // The boss's cell from where it stands over the board.
    bool refresh_tile_pos();
    // The broken cells inside its box hurt it; true whenever a boss was there.
    bool hurt_using_vec(const cell_list* in_cells);
    // One broken cell, the boss's cell already refreshed.
    bool hurt(const logic::util::position& in_cell);
    bool reset();
    bool clear();

    bool is_show() const { return nullptr != current_; }
    boss* current_item() const { return current_.get(); }

private:
    void remove_if_dead();
    void remove_current();

    stages::game::istage_field& owner_;
    std::shared_ptr<boss> current_;
};

}  // namespace obj::boss
