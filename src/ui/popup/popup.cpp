/*
 * Base of a popup that fades in, centres its content and closes on a tap outside it. Reaching the
 * stage triggers init; show then needs mc_ to be set, and hide ends in onHide, directly or after
 * the fade. Showing turns off touch on the game's GPU root, and onHide turns it on again unless
 * told not to. The size kept by set_mc_rect serves both centring and the tap test, so it must be
 * set before either.
 */
#include "ui/popup/popup.h"

#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "runtime/display/touch.h"
#include "runtime/render/bitmap.h"
#include "ui/tween/tween_enum.h"
#include "ui/util/util.h"

namespace ui::popup {

using logic::enums;

popup::popup(bool in_need_bg, bool in_use_tween, bool in_is_add_showing_count)
    : use_tween_(in_use_tween), is_add_showing_count_(in_is_add_showing_count) {
    if (in_need_bg) {
        // A single pixel stretched to the wanted size, which avoids a screen-sized bitmap.
        bg_ = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, BG_RGBA)));
        bg_->set_width(enums::WIDTH);
        bg_->set_height(enums::HEIGHT * BG_HEIGHT_SHARE);
        bg_->set_alpha(BG_ALPHA);
        add_child_at(bg_, 0);
    }
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { on_added_to_stage(); });
}

popup::~popup() = default;

void popup::on_added_to_stage() {
    // Dropping the listener makes init run on the first arrival only, not each time the popup is
    // attached again.
    added_listener_.reset();
    init();
}

// The tween is made on first use because shared_from_this needs an owning shared_ptr, which does
// not exist yet in the constructor.
tween::tween_alpha* popup::fade() {
    if (!use_tween_) return nullptr;
    if (!tween_) tween_ = std::make_unique<tween::tween_alpha>(shared_from_this(), TWEEN_DURATION);
    return tween_.get();
}

void popup::remove_click_event() { click_listener_.reset(); }

bool popup::show(const rt::payload&) {
    if (!mc_) return false;
    set_visible(true);
    did_click_ = false;
    set_gpu_root_touchable(false);
    // Without a fade nothing else would raise the alpha, so it is set to full here.
    if (!show_tween()) set_alpha(1);
    click_listener_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
    return true;
}

bool popup::hide(bool in_use_tween, bool in_need_change_touch_state) {
    // A second hide during the fade, or on a hidden popup, does nothing and returns false.
    if (is_playing_hide_tween() || !visible()) return false;
    remove_click_event();
    // A popup without its fade hides at once rather than staying up.
    if (in_use_tween && hide_tween()) return true;
    onHide(in_need_change_touch_state);
    return true;
}

bool popup::clear() {
    bg_ = util::util::clear_bitmap(bg_, "", true);
    if (mc_) mc_->remove_from_parent();
    mc_.reset();
    return true;
}

bool popup::refresh_pos() {
    if (!mc_) return false;
    // Dividing by the scale gives the screen size in the popup's own units. Were WIDTH 800, the
    // scale 2 and the content 301 wide, (400 - 301) * 0.5 = 49.5 would be cut to 49, a whole
    // position.
    mc_->set_x(static_cast<int>((enums::WIDTH / scale_x() - mc_width_) * 0.5));
    mc_->set_y(static_cast<int>((enums::HEIGHT / scale_y() - mc_height_) * 0.5));
    return true;
}

bool popup::set_mc_rect(const std::shared_ptr<rt::container>& in_mc, bool in_use_btn, double in_offset_x,
                        double in_offset_y) {
    if (!in_mc) return false;
    mc_width_ = in_mc->width() + in_offset_x;
    mc_height_ = in_mc->height() + in_offset_y;
    if (in_use_btn) {
        mc_width_ -= BTN_WIDTH;
        mc_height_ -= BTN_HEIGHT;
    }
    return true;
}

bool popup::show_tween() {
    tween::tween_alpha* tween = fade();
    if (!tween) return false;
    tween->set_duration(TWEEN_DURATION);
    return tween->start_show();
}

bool popup::hide_tween() {
    tween::tween_alpha* tween = fade();
    if (!tween) return false;
    tween->set_duration(TWEEN_DURATION);
    return tween->start_hide([this] { onHide(); });
}

void popup::onHide(bool in_need_change_touch_state) {
    set_visible(false);
    if (in_need_change_touch_state) set_gpu_root_touchable(true);
}

bool popup::is_playing_hide_tween() const {
    return tween_ && tween::tween_enum::STATE_PLAYING_HIDE == tween_->state();
}

void popup::on_touch(rt::event& in_event) {
    if (!mc_) return;
    const rt::touch* tap = rt::get_touch(in_event, this, rt::touch_phase::ended);
    if (!tap) return;
    const double x = tap->global_x / enums::RESOLUTION_RATIO;
    const double y = tap->global_y / enums::RESOLUTION_RATIO;
    // Edges count as inside: content at x 40 and 300 wide accepts 40 to 340.
    const bool inside = mc_->x() <= x && x <= mc_->x() + mc_width_ && mc_->y() <= y && y <= mc_->y() + mc_height_;
    if (!inside) hide();
}

void popup::set_gpu_root_touchable(bool in_touchable) {
    if (auto root = logic::game::game_manager::getInstance().gpu_root()) root->set_touchable(in_touchable);
}

}  // namespace ui::popup
