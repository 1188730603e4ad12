/*
 * Carries the shared part of a start screen, from opening through to the next step. show_target
 * takes the target and its stage row, the subclass builds the buttons and heart through the init_
 * methods, and aim_heart must run before play_heart_ani, which flies to the point it stored. A
 * press on start reaches the subclass through on_click_start; send_start and play_heart_ani are
 * the pieces it has for spending the heart. Both the end of the flight and a tap outside lead to
 * next_step, and is_start_ tells the two apart.
 */
#include "ui/popups/start_info/start_popup.h"

#include "logic/enums.h"
#include "logic/game/game_connect_manager.h"
#include "runtime/anim/juggler.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/start_info/heart_road.h"
#include "ui/popups/start_info/start_target.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info {

namespace {
using ui::util::gpu::util;
}  // namespace

start_popup::start_popup(double in_bottom_band, const char* in_atlas_folder)
    : popup(true, true), bottom_band_(in_bottom_band), atlas_folder_(in_atlas_folder) {}

// Takes a flight that is still running off the main juggler, so it does not go on without its
// popup.
start_popup::~start_popup() {
    if (heart_tween_) rt::juggler::main().remove(heart_tween_.get());
}

void start_popup::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(atlas_folder_);
}

void start_popup::play_button_sound() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

bool start_popup::show_target(const rt::payload& in_obj) {
    // Read before the base's show, so the indexes are kept even when that show returns false.
    start_target::read(in_obj, world_index_, stage_index_);
    if (!popup::show(in_obj)) return false;
    current_stage_ = start_target::stage_row(stage_index_);
    if (!current_stage_) {
        hide(false);
        return false;
    }
    return true;
}

void start_popup::init_start_button(double in_x, double in_y) {
    // The button is held by the popup, so a shared pointer in its callback would form a cycle and
    // keep both alive.
    std::weak_ptr<start_popup> me = self<start_popup>();
    btn_start_ = std::make_shared<btn_start>(atlas_ ? atlas_->get_texture("btn_start") : nullptr, [me] {
        if (auto popup = me.lock()) popup->on_click_start();
    });
    btn_start_->set_position(in_x, in_y);
    group_->add_child(btn_start_);
}

void start_popup::init_close_button(double in_x, double in_y) {
    std::weak_ptr<start_popup> me = self<start_popup>();
    btn_close_ = util::init_btn_using_texture(
        group_, util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->on_click_close();
        },
        in_x, in_y, true);
    set_back_button(btn_close_);
}

void start_popup::init_heart() { img_heart_ = heart_road::make_heart(self<rt::container>()); }

void start_popup::aim_heart(double in_x, double in_y) {
    const double width = btn_start_ ? btn_start_->width() : 0;
    const double height = btn_start_ ? btn_start_->height() : 0;
    // The heart sits on the popup and not in the group, so the group's offset is added. With the
    // group at 50, in_x 100, a button 200 wide and a heart of 60, x is 50 + 100 + 70 = 220.
    // Without a button the heart is centred on the point itself.
    heart_to_x_ = group_->x() + in_x + (width - heart_road::HEART_SIZE) / 2;
    heart_to_y_ = group_->y() + in_y + (height - heart_road::HEART_SIZE) / 2;
}

bool start_popup::send_start(const logic::game::run_stage& in_stage) {
    if (!logic::game::game_connect_manager::getInstance().send_game_start(&in_stage)) {
        // Lets go of the press; while did_click_ is set, touch_outside ignores taps.
        did_click_ = false;
        heart_road::offer_hearts();
        return false;
    }
    is_start_ = true;
    return true;
}

void start_popup::play_heart_ani() {
    if (!img_heart_) {
        // Without a heart the step is taken at once, so the screen still moves on.
        next_step();
        return;
    }
    std::weak_ptr<start_popup> me = self<start_popup>();
    heart_tween_ = heart_road::fly(img_heart_, heart_to_x_, heart_to_y_, [me] {
        if (auto popup = me.lock()) popup->next_step();
    });
}

void start_popup::touch_outside() {
    if (did_click_) return;
    // Cleared before next_step, so that is_start() reports a close there and not a start.
    is_start_ = false;
    next_step();
}

bool start_popup::is_inside(double in_x, double in_y) const {
    // Only y counts here. With a band of 100, a tap more than HEIGHT - 100 down is inside at any
    // x; at exactly that height the base decides.
    if (in_y > logic::enums::HEIGHT - bottom_band_) return true;
    return popup::is_inside(in_x, in_y);
}

bool start_popup::clear_parts() {
    // The tween goes before the heart it moves is disposed of.
    if (heart_tween_) rt::juggler::main().remove(heart_tween_.get());
    heart_tween_.reset();
    if (btn_start_) btn_start_->clear();
    btn_start_ = util::clear_sprite(btn_start_);
    btn_close_ = util::clear_sprite(btn_close_);
    img_heart_ = util::clear_img(img_heart_, false);
    current_stage_ = nullptr;
    world_index_ = -1;
    stage_index_ = -1;
    is_start_ = false;
    return popup::clear();
}

}  // namespace ui::popups::start_info
