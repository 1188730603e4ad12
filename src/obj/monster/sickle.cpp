/*
 * Takes the sickle through three modes that only go forward. move() adds the board's acceleration
 * and speed and, past the start height, calls start_ready(); the end of the blinking then calls
 * start_attack(), which swaps in the table's speed. Motion goes on in every mode, so the sickle
 * keeps sinking while its mark blinks.
 */
#include "obj/monster/sickle.h"

#include <cmath>

#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "logic/tile/tile_enum.h"
#include "obj/monster/monster_enum.h"
#include "runtime/display/image.h"
#include "ui/tween/tween_alpha.h"
#include "ui/util/gpu/util.h"

namespace obj::monster {

sickle::sickle(std::uint32_t in_type, const monster_data& in_data, std::uint32_t in_tile_x,
               const sickle_additional_data& in_additional_data)
    : monster(in_type, in_data, in_tile_x),
      additional_data_(in_additional_data),
      accel_(std::abs(in_additional_data.tile_accel)) {
    // The sign is dropped because move() adds the speed to y, where a positive value means down.
    // The table's own speed waits in origin_velocity_ meanwhile.
    velocity_ = std::abs(in_additional_data.tile_vel);
    origin_velocity_ = std::abs(in_data.vel());
    current_mode_ = monster_enum::MODE_IDLE;
}

sickle::~sickle() = default;

void sickle::init() {
    load(FILE, ARMATURE_NAME_SICKLE);
    auto atlas = common_lib::image::image_manager::getInstance().get_atlas("ingame");
    img_danger_ = ui::util::gpu::util::init_img(self<rt::container>(), atlas, DANGER_IMG, DANGER_X, DANGER_Y);
    // Without the image there is no mark to blink, and start_ready() goes straight to the attack.
    if (!img_danger_) return;
    img_danger_->set_visible(false);
    ui::util::gpu::util::set_origin_scale(img_danger_.get(), logic::enums::RESOLUTION_RATIO_NORMAL);
    ui::util::gpu::util::set_big_scale(img_danger_.get());
}

double sickle::place_clip(rt::display_object& in_clip) {
    in_clip.set_width(CLIP_SIZE);
    in_clip.set_height(CLIP_SIZE);
    in_clip.set_position(CLIP_X, 0);
    // Behind the danger mark.
    if (auto clip = in_clip.self<rt::display_object>()) add_child_at(clip, 0);
    // The start lies tile_length tile heights above tile_list_y: with 8 rows, eight heights up.
    return additional_data_.tile_list_y -
           logic::tile::tile_enum::TILE_HEIGHT * static_cast<double>(additional_data_.tile_length);
}

// The table value is used as a count, not a time: 3 gives 3 blinks, and 0 is raised to 1 so that
// the tween has something to play.
int sickle::blink_count() const { return std::max(1, static_cast<int>(data_.ready_sec())); }

void sickle::move(double in_dt) {
    // The speed changes before the position: speed 100, acceleration 20 and a step of 0.5 give
    // speed 110 and move y by 55.
    velocity_ += accel_ * in_dt;
    set_y(y() + velocity_ * in_dt);
    // The mode test lets this fire once, although y stays past the limit afterwards; a long step
    // that jumps over the limit still counts.
    if (monster_enum::MODE_IDLE == current_mode_ && y() >= ATTACK_START_Y) start_ready();
}

void sickle::start_ready() {
    current_mode_ = monster_enum::MODE_READY;
    start(ANI_NAME_READY);
    if (!img_danger_) {
        start_attack();
        return;
    }
    img_danger_->set_visible(true);
    img_danger_->set_alpha(1);
    tween_alpha_ = std::make_unique<ui::tween::tween_alpha>(img_danger_, BLINK_HALF_SEC, 0, BLINK_LOW_ALPHA, 1);
    // The tween is owned here, so its end cannot outlive the sickle.
    tween_alpha_->start(blink_count(), [this] { start_attack(); });
}

void sickle::start_attack() {
    current_mode_ = monster_enum::MODE_ATTACK;
    if (img_danger_) img_danger_->set_visible(false);
    velocity_ = data_.vel();
    // With no acceleration left, move() keeps the falling speed constant.
    accel_ = 0;
    start(ANI_NAME_ATTACK);
}

void sickle::clear() {
    monster::clear();
    // Dropping the tween also drops its pending call to start_attack().
    tween_alpha_.reset();
    img_danger_.reset();
}

// A negative speed from set_velocity() can carry the sickle back above its start, and that counts
// as leaving too.
bool sickle::check_remove() const { return y() < start_y_ || y() > logic::enums::HEIGHT; }

bool sickle::set_velocity(double in_velocity) {
    origin_velocity_ = velocity_;
    velocity_ = in_velocity;
    return true;
}

}  // namespace obj::monster
