/*
 * Gives derived popups a common frame, a fade and a switch for the shop objects behind them. A
 * subclass calls init_band first, since it creates the group that init_title and init_close add
 * to. did_hide_shop_objects_ pairs each hiding event with one that restores: show sets it, and
 * whichever of hide or clear comes first resets it.
 */
#include "ui/popups/card_equip/card_band_popup.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "ui/card_frame/big/card_frame.h"
#include "ui/tween/tween_alpha.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_equip {

namespace {
using gpu_util = ui::util::gpu::util;
constexpr double BAND_ALPHA = 0.01;
constexpr double TITLE_X = 30, TITLE_Y = 0, TITLE_WIDTH = 520, TITLE_HEIGHT = 60;
constexpr std::uint32_t TITLE_COLOR = 0xFFF3D6;
constexpr double CLOSE_MARGIN = 14;
// The band draws its close button larger than the popups' own.
constexpr double CLOSE_SIZE = 88;
}  // namespace

card_band_popup::card_band_popup(double in_bg_alpha, bool in_covers_card_shop)
    : popup(true, true, in_bg_alpha), covers_card_shop_(in_covers_card_shop) {
    set_removed_when_hidden();
}

// Only dispatches an event with the flag as its payload; the listeners do the hiding.
void card_band_popup::set_card_shop_objects_visible(bool in_visible) {
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_VISIBLE_CARD_SHOP_OBJECT, rt::payload(in_visible));
}

// Centres a face in its half of the band. A face 300 wide after scaling leaves (384 - 300) / 2 =
// 42, so slot 0 stands at 42 and slot 1 at 426. Any slot other than 0 counts as the right half.
double card_band_popup::slot_x(std::uint32_t in_slot, double in_scale) {
    const double half = WIDTH / 2;
    return (0 == in_slot ? 0 : half) + (half - card_frame::big::card_frame::WIDTH * in_scale) / 2;
}

bool card_band_popup::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    // The flag keeps a repeated show from sending the hiding event twice.
    if (covers_card_shop_ && !did_hide_shop_objects_) {
        did_hide_shop_objects_ = true;
        set_card_shop_objects_visible(false);
    }
    return true;
}

bool card_band_popup::hide(bool in_use_tween) {
    const bool started = popup::hide(in_use_tween);
    // When the base refuses to hide, the popup still stands, so the shop objects stay hidden and
    // the flag stays set.
    if (started && did_hide_shop_objects_) {
        did_hide_shop_objects_ = false;
        set_card_shop_objects_visible(true);
    }
    return started;
}

bool card_band_popup::set_group_rect() {
    group_width_ = WIDTH;
    group_height_ = HEIGHT;
    return true;
}

bool card_band_popup::init_tween() {
    // Needs the group to fade and keeps a tween that already exists; in either case it returns
    // false and creates nothing.
    if (!group_ || util_tween_) return false;
    util_tween_ = std::make_shared<ui::tween::tween_alpha>(group_, FADE_SECONDS);
    return true;
}

void card_band_popup::init_band() {
    init_group();
    img_band_ = gpu_util::init_img_using_texture(
        group_, common_lib::image::image_manager::getInstance().get_texture(gpu_util::BG_WHITE, false), 0, 0);
    if (!img_band_) return;
    img_band_->set_width(WIDTH);
    img_band_->set_height(HEIGHT);
    img_band_->set_color(0x000000);
    img_band_->set_alpha(BAND_ALPHA);
}

void card_band_popup::init_title(const std::string& in_text) {
    txt_title_ = gpu_util::init_text(group_, TITLE_X, TITLE_Y, TITLE_WIDTH, TITLE_HEIGHT, 34, TITLE_COLOR,
                                     common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::left,
                                     rt::v_align::center);
    txt_title_->set_text(in_text);
    txt_title_->set_touchable(false);
}

void card_band_popup::init_close() {
    // The popup owns the button, so the handler holds it weakly.
    std::weak_ptr<card_band_popup> me = self<card_band_popup>();
    btn_close_ = gpu_util::init_btn_using_texture(
        group_, gpu_util::common_texture("btn/btn_close3"), nullptr,
        [me](rt::event&) {
            if (auto self = me.lock()) self->close_by(self->btn_close_);
        },
        0, 0, true);
    set_back_button(btn_close_);
    if (!btn_close_) return;
    btn_close_->set_width(CLOSE_SIZE);
    btn_close_->set_height(CLOSE_SIZE);
    // Placed after the resize because x depends on the width: at 88 wide it is 768 - 88 - 14 =
    // 666.
    btn_close_->set_position(WIDTH - btn_close_->width() - CLOSE_MARGIN, TITLE_Y);
}

bool card_band_popup::clear() {
    // Gone without its hide: the card shop must not stay without its list.
    if (did_hide_shop_objects_) {
        did_hide_shop_objects_ = false;
        set_card_shop_objects_visible(true);
    }
    btn_close_ = gpu_util::clear_btn(btn_close_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    img_band_ = gpu_util::clear_img(img_band_, false);
    return popup::clear();
}

}  // namespace ui::popups::card_equip
