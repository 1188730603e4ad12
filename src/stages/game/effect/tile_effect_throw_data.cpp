/*
 * Flies a tile's picture away by itself: reaching the stage builds the picture, works out a target
 * from the two directions and puts a tween on the main juggler, whose completion removes
 * everything. The tween only moves a progress value from 0 to 1; each update derives the
 * container's position and rotation from it. The position must be set before the container is
 * added, because the start is read at that moment.
 */
#include "stages/game/effect/tile_effect_throw_data.h"

#include <cmath>
#include <numbers>

#include "obj/tile/tile.h"
#include "runtime/anim/juggler.h"
#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "runtime/display/tween_props.h"
#include "stages/game/effect/tile_effect_throw_enum.h"

namespace stages::game::effect {

namespace {
using e = tile_effect_throw_enum;
}

tile_effect_throw_data::tile_effect_throw_data(std::shared_ptr<rt::texture> in_texture, std::uint32_t in_direction_x,
                                               std::uint32_t in_direction_y)
    : texture_(std::move(in_texture)), direction_x_(in_direction_x), direction_y_(in_direction_y) {
    set_touchable(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { on_added(); });
}

tile_effect_throw_data::~tile_effect_throw_data() {
    // The tween's callbacks use this object, so it must leave the juggler first.
    if (tween_) rt::juggler::main().remove(tween_.get());
}

void tile_effect_throw_data::on_added() {
    added_.reset();
    picture_ = std::make_shared<rt::image>(texture_);
    picture_->set_width(obj::tile::tile::SIZE);
    picture_->set_height(obj::tile::tile::SIZE);
    add_child(picture_);

    const double start_x = x();
    const double start_y = y();
    // Targets are positions in the parent, not distances from the start. A direction that matches
    // no case leaves its coordinate at 0.
    double target_x = 0;
    if (e::THROW_DIRECTION_LEFT == direction_x_) target_x = -FAR_X;
    if (e::THROW_DIRECTION_RIGHT == direction_x_) target_x = FAR_X;
    double target_y = 0;
    if (e::THROW_DIRECTION_TOP == direction_y_ || e::THROW_DIRECTION_BTM == direction_y_) {
        // The random part makes tiles thrown the same way end at different heights.
        const double rise = MIN_RISE + rt::loop::current().rng().next_int(RISE_RANGE);
        target_y = e::THROW_DIRECTION_TOP == direction_y_ ? -rise : rise;
    }
    // A quadratic curve through the midpoint of start and target: the
    // control point lies on the straight line, so the flight is a line eased
    // out, the picture turned along it.
    const double control_x = (start_x + target_x) / 2;
    const double control_y = (start_y + target_y) / 2;
    // In degrees: from (200, 300) to (1000, -500) it is -45. The turn grows with t, so the picture
    // is at -22.5 when t is 0.5.
    const double heading = std::atan2(target_y - start_y, target_x - start_x) * 180 / std::numbers::pi;
    auto self_node = self<rt::display_object>();
    tween_ = std::make_shared<rt::tween>(self_node, DURATION, rt::transition::sine_ease_out);
    // Shared by the tween's getter, setter and update, which all run after this function has
    // returned.
    auto progress = std::make_shared<double>(0);
    tween_->animate(rt::tween_property{[progress] { return *progress; }, [progress](double v) { *progress = v; }}, 1);
    tween_->on_update([this, progress, start_x, start_y, control_x, control_y, target_x, target_y, heading] {
        const double t = *progress;
        // With start_x 200 and target_x 1000, control_x is 600, and t = 0.5 gives 50 + 300 + 250 =
        // 600.
        const double u = 1 - t;
        set_position(u * u * start_x + 2 * u * t * control_x + t * t * target_x,
                     u * u * start_y + 2 * u * t * control_y + t * t * target_y);
        set_rotation(heading * t);
    });
    tween_->on_complete([this] { finish(); });
    rt::juggler::main().add(tween_);
}

void tile_effect_throw_data::finish() {
    if (picture_) picture_->remove_from_parent(true);
    picture_.reset();
    texture_.reset();
    remove_from_parent(true);
}

}  // namespace stages::game::effect
