/*
 * Jitters a tile on each frame from a countdown, holding the frame listener only while a shake
 * runs.
 */
#include "obj/tile/util_shake.h"

#include "obj/tile/tile.h"
#include "runtime/core/loop.h"

namespace obj::tile {

bool util_shake::shake(double in_offset_x, double in_offset_y) {
    if (is_shaking()) return false;
    shake_count_ = SHAKE_COUNT;
    offset_x_ = in_offset_x;
    offset_y_ = in_offset_y;
    frame_listener_ = add_listener(rt::display_events::ENTER_FRAME, [this](rt::event&) { on_frame(); });
    return true;
}

void util_shake::on_frame() {
    --shake_count_;
    rt::random& random = rt::loop::current().rng();
    // With next() from 0 to 1, the shift runs from -15 to +15 around the offset cell.
    tile_.set_x(tile_.real_x() + offset_x_ - HALF_RANGE + random.next() * RANGE);
    tile_.set_y(tile_.real_y() + offset_y_ - HALF_RANGE + random.next() * RANGE);
    // The last jitter is overwritten at once by the rest position.
    if (shake_count_ <= 0) end_shake();
}

bool util_shake::end_shake() {
    if (!frame_listener_.active()) return false;
    frame_listener_.reset();
    tile_.set_position(tile_.real_x() + offset_x_, tile_.real_y() + offset_y_);
    shake_count_ = -1;
    offset_x_ = offset_y_ = 0;
    return true;
}

}  // namespace obj::tile
