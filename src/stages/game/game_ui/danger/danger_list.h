#pragma once
// The column warnings of the HUD, at most one a column, in the order they
// were made. The UI layer steps it with the play frames; at most one
// warning ends a frame. Random balls and robots come from a real warning
// when it ends; wall-pattern enemies are only announced (fake warnings).
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/help/help_enum.h"
#include "runtime/display/container.h"

namespace obj::monster {
class monster_data;
}
namespace stages::game {
class istage_field;
}

namespace stages::game::game_ui::danger {

class danger_item;

class danger_list : public rt::container {
public:
    explicit danger_list(istage_field& in_owner);
    ~danger_list() override;

    // Adds a warning over the column; false without an enemy record, while
    // warnings are not allowed or when the column has one already.
    bool show(std::uint32_t in_type, std::uint32_t in_tile_x, const obj::monster::monster_data* in_data,
              bool in_is_fake);
    // Counts the warnings down in order; the first that ends goes and the
    // pass stops. False while hidden or without warnings.
    bool update(double in_dt);
    // Not in fever, fast-up or time stop.
    bool is_enable_mode() const;
    // Drops the column's warning without making its enemy.
    bool remove_item_using_tile_x(int in_tile_x);
    // Drops every warning (no enemy is made) and hides; false while hidden.
    bool hide();
    // Drops every warning and the owner.
    bool clear();

    istage_field* stage_field() const { return owner_; }
    const std::vector<std::shared_ptr<danger_item>>& data() const { return data_; }

    // The once-only help of an enemy kind's warning; 0 for none.
    static logic::help::help_type convert_monster_type(std::uint32_t in_type);

private:
    void remove_item(std::size_t in_index);
    void remove_all();

    istage_field* owner_;
    std::vector<std::shared_ptr<danger_item>> data_;
};

}  // namespace stages::game::game_ui::danger
