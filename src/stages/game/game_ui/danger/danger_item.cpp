/*
 * Runs one column warning from slide-in to its end. init builds the pictures and starts the slide,
 * whose completion starts a chain of fades that alternate between blink_down and blink_up.
 * Separately, update counts the time down and, at the end, makes the enemy if the warning is real.
 * An enemy type of -1 marks a finished item, and both the countdown and the fades stop on it.
 */
#include "stages/game/game_ui/danger/danger_item.h"

#include <algorithm>

#include "common_lib/image/image_manager.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_list.h"
#include "obj/tile/util_tile.h"
#include "runtime/anim/juggler.h"
#include "runtime/anim/tween.h"
#include "runtime/display/image.h"
#include "runtime/display/tween_props.h"
#include "stages/game/game_ui/danger/danger_list.h"
#include "stages/game/istage_field.h"
#include "ui/util/gpu/util.h"

namespace stages::game::game_ui::danger {

namespace {
using obj::monster::monster_enum;

// Returns null when the image could not be made, so callers test each picture before they use it.
std::shared_ptr<rt::image> picture(const std::shared_ptr<rt::container>& in_parent, const char* in_name, double in_w,
                                   double in_h) {
    auto atlas = common_lib::image::image_manager::getInstance().get_atlas("ingame");
    auto img = ui::util::gpu::util::init_img(in_parent, atlas, in_name);
    if (!img) return nullptr;
    img->set_width(in_w);
    img->set_height(in_h);
    img->set_touchable(false);
    return img;
}
}  // namespace

// The record is copied into the item, so the caller's one need not outlive the warning. Its
// ready_sec is the starting time.
danger_item::danger_item(danger_list& in_list, std::uint32_t in_type, std::uint32_t in_tile_x,
                         const obj::monster::monster_data& in_data, bool in_is_fake)
    : enemy_type_(static_cast<int>(in_type)),
      enemy_tile_x_(static_cast<int>(in_tile_x)),
      remain_time_(in_data.ready_sec()),
      monster_data_(in_data),
      is_fake_(in_is_fake),
      list_(&in_list) {
    set_touchable(false);
    set_position(obj::tile::util_tile::calc_tile_list_pos_x(enemy_tile_x_), 0);
}

// The tween callbacks capture a bare this, so the running tween must leave the juggler before the
// item is gone.
danger_item::~danger_item() { stop_tween(); }

// Kept out of the constructor because the steps below take shared pointers to this item through
// self, so it must already be owned by one.
void danger_item::init() {
    build_pictures();
    start_slide();
}

void danger_item::build_pictures() {
    const char* region = nullptr;
    const char* img = nullptr;
    if (monster_enum::TYPE_BALL == static_cast<std::uint32_t>(enemy_type_)) {
        region = REGION_BALL;
        img = IMG_BALL;
    } else if (monster_enum::TYPE_ROBOT == static_cast<std::uint32_t>(enemy_type_)) {
        region = REGION_ROBOT;
        img = IMG_ROBOT;
    }
    // Another kind shows nothing and does not blink, but still counts down.
    if (!region) return;
    auto me = self<rt::container>();
    region_ = picture(me, region, BAND_WIDTH, BAND_HEIGHT);
    img_ = picture(me, img, IMG_SIZE, IMG_SIZE);
    question_ = picture(me, IMG_QUESTION, QUESTION_SIZE, QUESTION_SIZE);
    // Centred in the band: x is (108 - 92) / 2 = 8 for the enemy and (108 - 60) / 2 = 24 for the
    // question mark.
    if (img_) img_->set_position((BAND_WIDTH - IMG_SIZE) / 2, IMG_Y);
    if (question_) {
        question_->set_position((BAND_WIDTH - QUESTION_SIZE) / 2, QUESTION_Y);
        question_->set_visible(false);
    }
}

// Moves the band from y -324 to 0 in one second. Without a band it returns at once, and as the
// fades start only from on_slid_in, such an item never blinks.
void danger_item::start_slide() {
    if (!region_) return;
    region_->set_y(-BAND_HEIGHT);
    stop_tween();
    tween_ = std::make_shared<rt::tween>(region_, SLIDE_SEC, rt::transition::linear);
    tween_->animate(rt::props::y(region_), 0);
    tween_->on_complete([this] { on_slid_in(); });
    rt::juggler::main().add(tween_);
}

void danger_item::on_slid_in() {
    if (region_) region_->set_visible(true);
    if (img_) img_->set_visible(true);
    if (question_) question_->set_visible(true);
    blink_down();
}

// Maps 1 to 5 seconds linearly onto 0.1 to 0.5. With 3 s left t is 0.5, which gives 0.5 * (0.5 *
// 0.2 + 0.5) = 0.3 s. The clamp holds the length at 0.1 once the time is below 1 s, negative
// values included.
double danger_item::calc_blink_duration(double in_remain) {
    const double clamped = std::clamp(in_remain, 1.0, 5.0);
    const double t = (clamped - 1) / 4;
    return BLINK_SLOW_SEC * ((1 - t) * BLINK_FAST_SHARE + t);
}

void danger_item::blink_down() {
    if (enemy_type_ < 0) return;
    // Chosen once per pair of fades; blink_up reuses it, so fading out and back in take equally
    // long.
    blink_duration_ = calc_blink_duration(remain_time_);
    auto me = self<rt::display_object>();
    tween_ = std::make_shared<rt::tween>(me, blink_duration_, rt::transition::linear);
    tween_->animate(rt::props::alpha(me), 0);
    tween_->on_complete([this] { blink_up(); });
    rt::juggler::main().add(tween_);
}

void danger_item::blink_up() {
    if (enemy_type_ < 0) return;
    auto me = self<rt::display_object>();
    tween_ = std::make_shared<rt::tween>(me, blink_duration_, rt::transition::linear);
    tween_->animate(rt::props::alpha(me), 1);
    tween_->on_complete([this] { blink_down(); });
    rt::juggler::main().add(tween_);
}

void danger_item::stop_tween() {
    if (!tween_) return;
    rt::juggler::main().remove(tween_.get());
    tween_.reset();
}

bool danger_item::update(double in_dt) {
    if (!visible() || enemy_type_ < 0) return false;
    remain_time_ -= in_dt;
    // The time runs on below zero: a warning of 3 s ends once 4 s have been counted.
    if (remain_time_ > -END_AFTER_SEC) return false;
    if (!is_fake_ && list_)
        if (obj::monster::monster_list* enemies = list_->stage_field() ? list_->stage_field()->monster_list() : nullptr)
            enemies->make_item(static_cast<std::uint32_t>(enemy_type_), static_cast<std::uint32_t>(enemy_tile_x_),
                               &monster_data_, std::nullopt);
    // Must come after make_item, since hide resets the type, the column and the record that
    // make_item is given by address.
    hide();
    return true;
}

void danger_item::hide() {
    if (!visible()) return;
    reset();
    stop_tween();
    // A fade may have been cut off halfway, so full opacity is put back.
    set_alpha(1);
    set_visible(false);
}

void danger_item::reset() {
    // The negative type makes update and both blink steps return early.
    enemy_type_ = -1;
    enemy_tile_x_ = -1;
    monster_data_ = obj::monster::monster_data();
    remain_time_ = -1;
    is_fake_ = false;
}

// Unlike hide, this works on an invisible item too, and it also lets go of the pictures and the
// list. danger_list calls it just before it detaches the item.
void danger_item::clear() {
    remove_children(true);
    region_.reset();
    img_.reset();
    question_.reset();
    reset();
    stop_tween();
    list_ = nullptr;
}

}  // namespace stages::game::game_ui::danger
