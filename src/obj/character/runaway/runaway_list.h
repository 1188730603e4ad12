#pragma once
// The runaway of a chase run, at most one: the game screen makes it, sets
// its speed, steps it and tests the catch; the board reports its broken
// cells here, and a break next to the runaway slows it with a burst.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "logic/util/position.h"
#include "obj/character/runaway/runaway_factory.h"
#include "runtime/display/container.h"
#include "runtime/render/geometry.h"

namespace stages::game {
class istage_field;
}

namespace obj::character::runaway {

class runaway;

class runaway_list : public rt::container {
public:
    using cell_list = std::vector<logic::util::position>;
    // The caught runaway hangs this far below the heroine.
    static constexpr double CATCH_OFFSET_Y = 110;
    // The burst of a hit stands this far into the runaway's box.
    static constexpr int EFFECT_OFFSET_X = 20;
    static constexpr int EFFECT_OFFSET_Y = 10;

    explicit runaway_list(stages::game::istage_field& in_owner);
    ~runaway_list() override;

    // False when a runaway is there already or the kind is unknown.
    bool make_item(std::uint32_t in_type);
    bool reset(double in_hurt_duration);
    bool update(double in_sec);
    bool set_vel(double in_vel);
    // Breaks in the 2 x 2 block at and below the runaway hurt it; true when one did.
    bool hurt_using_vec(const cell_list* in_cells);
    bool hurt(const logic::util::position& in_cell);
    // Whether the box overlaps the runaway's (touching edges do not).
    bool is_collision(const std::optional<rt::rect>& in_rect) const;
    bool set_catch(double in_hero_x, double in_hero_y);
    bool move_along_hero(double in_hero_x, double in_hero_y);
    bool set_pos_y_to_center();
    bool set_escape();
    bool set_hurt();
    bool reset_hurt();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    bool is_show() const { return nullptr != current_; }
    runaway* current_item() const { return current_.get(); }

private:
    bool check_hurt(const cell_list& in_cells);
    void refresh_tile_pos();

    stages::game::istage_field& owner_;
    runaway_factory factory_;
    std::shared_ptr<runaway> current_;
    double catch_offset_x_ = 0;
    double catch_offset_y_ = 0;
};

}  // namespace obj::character::runaway
