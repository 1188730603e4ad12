#pragma once
// A glow over one cell of a wall pattern that draws the player's eye; it
// restricts nothing. Its animation plays once it has loaded.
#include "stages/game/tile/help_tile/help_view.h"

namespace stages::game::tile::help_tile {

class tile_highlight : public help_view {
public:
    static constexpr const char* FILE = "skeleton_anim/matching/highlight.pack";
    static constexpr const char* ARMATURE_NAME = "highlight";

    tile_highlight(int in_col, int in_row);

    // Remembers the cell, starts the glow and shows it; the caller places it.
    void show(int in_col, int in_row);
    void hide();

private:
    void on_loaded() override;
};

}  // namespace stages::game::tile::help_tile
