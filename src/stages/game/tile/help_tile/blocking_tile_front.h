#pragma once
// The tile that blocks the heroine, drawn once more in front of her while
// she struggles. She stands over the cell ahead of her, so without it her
// body hides what stops her and the player sees open ground. The board's
// own nodes (the cell's tile and a box over it) are drawn again where they
// stand and as they look this frame (dragged, pressed, shaking, faded with
// the board); a node off the board or hidden is not drawn. The copy takes
// no touches: a drag still reaches the tile under it.
#include <memory>
#include <vector>

#include "runtime/display/display_object.h"

namespace stages::game::tile::help_tile {

class blocking_tile_front : public rt::display_object {
public:
    blocking_tile_front();

    // Draws these nodes, in this order, from now on; nulls are skipped.
    void show(const std::vector<std::shared_ptr<rt::display_object>>& in_nodes);
    void hide();
    // The nodes drawn while they stand on the board.
    std::vector<std::shared_ptr<rt::display_object>> shown() const;

    display_object* hit_test(const rt::point&) override { return nullptr; }
    void render(rt::painter& in_painter, const rt::matrix2d& in_to_px, float in_alpha) override;

private:
    std::vector<std::weak_ptr<rt::display_object>> nodes_;
};

}  // namespace stages::game::tile::help_tile
