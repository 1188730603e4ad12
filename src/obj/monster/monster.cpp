/*
 * Runs an enemy from loading to removal. Joining the stage calls the kind's init(), which loads a
 * figure; on_loaded() then places it, sets the box and starts the animation. A positive height_ is
 * what marks the enemy as loaded, and calc_tile_info() depends on it. move() drives the position
 * until throw_effect() hands it over to a tween.
 */
#include "obj/monster/monster.h"

#include <cmath>
#include <numbers>

#include "conf.h"
#include "logic/enums.h"
#include "logic/tile/tile_enum.h"
#include "obj/monster/monster_enum.h"
#include "obj/tile/util_tile.h"
#include "runtime/anim/juggler.h"
#include "runtime/anim/tween.h"
#include "runtime/core/loop.h"
#include "runtime/anim/tween_property.h"
#include "runtime/io/join_path.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/skeleton/armature_set.h"

namespace obj::monster {

monster::monster(std::uint32_t in_type, const monster_data& in_data, std::uint32_t in_tile_x)
    : type_(in_type),
      tile_x_(in_tile_x),
      data_(in_data),
      velocity_(in_data.vel()),
      origin_velocity_(in_data.vel()),
      is_break_tile_type_(in_data.is_break_tile()),
      current_mode_(monster_enum::MODE_ATTACK) {
    set_touchable(false);
    // init() is pure virtual here and cannot be reached from this constructor, so it waits for the
    // stage event, and runs once.
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        init();
    });
}

// Inside a destructor this reaches monster's own clear(), not an override in a derived class.
monster::~monster() { clear(); }

void monster::load(const std::string& in_file, const std::string& in_armature_name) {
    armature_set_ = std::make_shared<ui::util::skeleton::armature_set>();
    // Before loading: a file loaded before answers inside the call.
    loaded_ = armature_set_->add_listener(ui::util::skeleton::armature_set::EVENT_LOADED,
                                          [this](rt::event& in_event) { on_loaded(in_event); });
    // With no valid path nothing is loaded, so the enemy keeps height 0 and covers no cells.
    if (const auto path = rt::join_path(conf::cdnurl(), logic::enums::IMG_BASE_PATH + in_file))
        armature_set_->init_using_loader(path->string(), in_armature_name);
}

void monster::on_loaded(rt::event& in_event) {
    loaded_.reset();
    auto clip = in_event.data[ui::util::skeleton::armature_set::KEY_CLIP].as_object<rt::container>();
    if (!clip || !armature_set_) return;
    clip->set_touchable(false);
    // The kind decides the entry height, which move() later uses as its upper limit.
    start_y_ = place_clip(*clip);
    set_x(obj::tile::util_tile::calc_tile_list_pos_x(static_cast<int>(tile_x_)));
    set_y(start_y_);
    // The box comes from the table's cell counts, not from the figure's drawn size: a row of 2 by
    // 1 covers two tile widths and one tile height.
    width_ = logic::tile::tile_enum::TILE_WIDTH * static_cast<double>(data_.width());
    height_ = logic::tile::tile_enum::TILE_HEIGHT * static_cast<double>(data_.height());
    start(first_animation());
}

void monster::move(double in_dt) {
    if (is_throwing_) return;
    set_y(y() + velocity_ * in_dt);
    // A negative velocity cannot lift the enemy above its entry point: from y 0 with start -50,
    // velocity -200 over 0.5 s gives -100, which is set back to -50.
    if (y() < start_y_) set_y(start_y_);
}

void monster::clear() {
    stop();
    loaded_.reset();
    if (armature_set_) armature_set_->clear();
    armature_set_.reset();
    // The juggler is given the tween as well, so dropping throw_tween_ alone would not take it out
    // of there.
    if (throw_tween_) rt::juggler::main().remove(throw_tween_.get());
    throw_tween_.reset();
    data_ = monster_data();
    remove_children(true);
}

bool monster::start(const std::string& in_ani_name) {
    // The appearance sound plays only when the animation really started.
    if (!armature_set_ || !armature_set_->start(in_ani_name)) return false;
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_MONSTER_APPEAR);
    return true;
}

bool monster::stop() { return armature_set_ && armature_set_->stop(); }

bool monster::check_remove() const { return y() >= logic::enums::HEIGHT; }

std::optional<monster::cell_list> monster::calc_tile_info(double in_board_y) const {
    if (!is_loaded()) return std::nullopt;
    // Row indices grow upwards, so the box's bottom edge gives the lowest row. With column 2,
    // width 2 and rows 4 to 5, the list is (2,4), (3,4), (2,5), (3,5).
    const int lowest = obj::tile::util_tile::calc_tile_index_y(y() + offset_y_ + height_, in_board_y);
    const int highest = obj::tile::util_tile::calc_tile_index_y(y() + offset_y_, in_board_y);
    cell_list cells;
    for (int row = lowest; row <= highest; ++row)
        for (std::uint32_t col = tile_x_; col < tile_x_ + data_.width(); ++col)
            cells.push_back({static_cast<double>(col), static_cast<double>(row)});
    return cells;
}

bool monster::set_velocity(double in_velocity) {
    velocity_ = in_velocity;
    return true;
}

bool monster::restore_velocity() {
    velocity_ = origin_velocity_;
    return true;
}

rt::rect monster::rect() const { return {x(), y() + offset_y_, width_, height_}; }

bool monster::throw_effect() {
    // Stops move() from changing the position while the tween sets it.
    is_throwing_ = true;
    const double start_x = x();
    const double start_y = y();
    const double target_x = THROW_END_X;
    const double target_y = THROW_END_Y + rt::loop::current().rng().next_int(THROW_END_Y_RANGE);
    // The control point is the midpoint, so the quadratic curve below is a straight line: from x
    // 200 to 1000, t = 0.5 gives 50 + 300 + 250 = 600.
    const double control_x = (start_x + target_x) / 2;
    const double control_y = (start_y + target_y) / 2;
    // In degrees: 0 for a target level to the right, 90 for one straight below. The turn grows
    // with t from 0 to this angle.
    const double heading = std::atan2(target_y - start_y, target_x - start_x) * 180 / std::numbers::pi;
    // A second throw replaces the flight in progress, starting from the current position.
    if (throw_tween_) rt::juggler::main().remove(throw_tween_.get());
    auto me = self<rt::display_object>();
    throw_tween_ = std::make_shared<rt::tween>(me, THROW_SEC, rt::transition::sine_ease_out);
    // The tween only moves this number from 0 to 1; the update callback turns it into position and
    // rotation. It is shared because the lambdas outlive this call.
    auto progress = std::make_shared<double>(0);
    throw_tween_->animate(rt::tween_property{[progress] { return *progress; }, [progress](double v) { *progress = v; }},
                          1);
    // The enemy owns the tween, so a strong reference in the callback would make the two keep each
    // other alive.
    std::weak_ptr<rt::display_object> weak = me;
    throw_tween_->on_update([weak, progress, start_x, start_y, control_x, control_y, target_x, target_y, heading] {
        auto node = weak.lock();
        if (!node) return;
        const double t = *progress;
        const double u = 1 - t;
        node->set_position(u * u * start_x + 2 * u * t * control_x + t * t * target_x,
                           u * u * start_y + 2 * u * t * control_y + t * t * target_y);
        node->set_rotation(heading * t);
    });
    rt::juggler::main().add(throw_tween_);
    return true;
}

}  // namespace obj::monster
