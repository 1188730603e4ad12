#pragma once
// Shrinks a tile under a box, centred across its cell and a little low,
// and springs it back to full size on its cell when the box goes; a spring
// under way follows the tile to its new cell when the row below leaves.
#include <memory>

namespace ui::tween {
class tween_scale_repeat;
}

namespace obj::tile {

class tile;

class util_scale_tween {
public:
    static constexpr double SMALL_SCALE = 0.8;
    static constexpr double TWEEN_DURATION = 0.2;
    // How much lower than centred a small tile sits.
    static constexpr double SMALL_DROP = 10;

    explicit util_scale_tween(tile& in_tile);
    ~util_scale_tween();

    void small_scale();
    void up_scale(double in_duration);
    // The tile's cell changed: a running spring aims at the new cell for the time it has left.
    void update_target();
    void reset();
    bool is_small() const { return is_small_; }

private:
    std::unique_ptr<ui::tween::tween_scale_repeat> tween_scale_;
    tile& tile_;
    bool is_small_ = false;
};

}  // namespace obj::tile
