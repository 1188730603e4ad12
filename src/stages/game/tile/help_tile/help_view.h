#pragma once
// What a guide arrow and a highlight have in common: a mark standing over
// one board cell that takes no touches, follows its row down as the board
// drops rows, and plays a skeleton animation loaded once it joins the
// displayed tree. A view cleared before its animation arrives ignores it.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::util::skeleton {
class armature_set;
}

namespace stages::game::tile::help_tile {

class help_view : public rt::container {
public:
    ~help_view() override;

    bool check_break(int in_col, int in_row) const { return tile_x_ == in_col && tile_y_ == in_row; }
    // The bottom row left the board: one row lower, same place on screen.
    void update_when_tile_row_removed();
    // Drops the animation and its listeners.
    virtual void clear();

    int tile_x() const { return tile_x_; }
    int tile_y() const { return tile_y_; }
    const std::shared_ptr<ui::util::skeleton::armature_set>& armature_set() const { return armature_set_; }

protected:
    // The animation file below the image root, with its extension.
    help_view(int in_col, int in_row, std::string in_file, std::string in_armature_name);
    // The clip has been added; the subclass starts what it plays.
    virtual void on_loaded() = 0;

    int tile_x_;
    int tile_y_;
    std::shared_ptr<ui::util::skeleton::armature_set> armature_set_;

private:
    void load();

    std::string file_;
    std::string armature_name_;
    rt::subscription added_;
    rt::subscription loaded_;
};

}  // namespace stages::game::tile::help_tile
