/*
 * Plays a glow on a board cell, starting it when its clip has loaded or when show() is called
 * again.
 */
#include "stages/game/tile/help_tile/tile_highlight.h"

#include "ui/util/skeleton/armature_set.h"

namespace stages::game::tile::help_tile {

tile_highlight::tile_highlight(int in_col, int in_row) : help_view(in_col, in_row, FILE, ARMATURE_NAME) {}

void tile_highlight::on_loaded() { armature_set_->start(); }

void tile_highlight::show(int in_col, int in_row) {
    // This changes the cell used for lookups and row removal, not the display position.
    tile_x_ = in_col;
    tile_y_ = in_row;
    if (armature_set_) armature_set_->start();
    set_visible(true);
}

void tile_highlight::hide() {
    if (armature_set_) armature_set_->stop();
    set_visible(false);
}

}  // namespace stages::game::tile::help_tile
