/*
 * Shrinks a tile by setting its scale and position directly, and grows it back through a tween
 * that is built on first use and then kept. Both work from the tile's real_x and real_y.
 */
#include "obj/tile/util_scale_tween.h"

#include "obj/tile/tile.h"
#include "runtime/anim/transitions.h"
#include "ui/tween/tween_scale_repeat.h"

namespace obj::tile {

util_scale_tween::util_scale_tween(tile& in_tile) : tile_(in_tile) {}

util_scale_tween::~util_scale_tween() = default;

void util_scale_tween::small_scale() {
    is_small_ = true;
    tile_.set_scale(SMALL_SCALE);
    // At 0.8 a tenth of SIZE stays free on each side, so this shift centres the tile.
    const double inset = tile::SIZE * (1 - SMALL_SCALE) / 2;
    tile_.set_position(tile_.real_x() + inset, tile_.real_y() + SMALL_DROP + inset);
}

void util_scale_tween::up_scale(double in_duration) {
    if (!tween_scale_)
        tween_scale_ = std::make_unique<ui::tween::tween_scale_repeat>(
            tile_.self<rt::display_object>(), SMALL_SCALE, 1, TWEEN_DURATION, tile_.real_x(), tile_.real_y(), false);
    is_small_ = false;
    // A duration of 0 selects the default of 0.2.
    const double duration = 0 == in_duration ? TWEEN_DURATION : in_duration;
    tween_scale_->set_target(tile_.real_x(), tile_.real_y());
    tween_scale_->set_duration(duration);
    tween_scale_->start_up(duration, rt::transition::ease_out_bounce, false);
}

void util_scale_tween::update_target() {
    // An idle spring must not be restarted by a mere change of cell.
    if (!tween_scale_ || !tween_scale_->is_playing()) return;
    tween_scale_->set_target(tile_.real_x(), tile_.real_y());
    tween_scale_->restart_up();
}

void util_scale_tween::reset() {
    if (tween_scale_) tween_scale_->stop(true);
}

}  // namespace obj::tile
