#include "ui/popups/message/tab_btn.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::message {

namespace {
using gpu_util = ui::util::gpu::util;
// The badge sits on the tab's top right corner, half above it.
constexpr double BADGE_OUT_X = 0.35;
constexpr double BADGE_OUT_Y = 0.5;
constexpr double BADGE_TEXT_SIZE = 18;
// A tab that is not chosen is drawn lower in its picture; both kinds carry
// their label in the middle of that lower body, clear of the badge.
constexpr double BODY_TOP = 0.14;
}  // namespace

tab_btn::tab_btn(std::shared_ptr<rt::texture> in_normal, std::shared_ptr<rt::texture> in_select,
                 const std::shared_ptr<rt::texture>& in_badge, const std::string& in_label,
                 util::gpu::button::click_fn in_click)
    : normal_(std::move(in_normal)), select_(std::move(in_select)) {
    if (!normal_) return;
    // A selected tab takes no taps. The button itself stays enabled: a
    // button disabled inside its own tap keeps its pressed look.
    auto click = [this, on_click = std::move(in_click)](rt::event& in_event) {
        if (!is_selected_ && on_click) on_click(in_event);
    };
    const double body_top = normal_->height() * BODY_TOP;
    btn_ = gpu_util::init_text_btn(nullptr, normal_, std::move(click), in_label, 0, 0, 0, body_top, normal_->width(),
                                   normal_->height() - body_top, LABEL_SIZE, FONT_COLOR_NORMAL);
    if (btn_) {
        btn_->set_v_align(rt::v_align::center);
        add_child(btn_);
    }
    if (!in_badge) return;
    badge_ = std::make_shared<rt::container>();
    badge_->set_touchable(false);
    gpu_util::init_img_using_texture(badge_, in_badge);
    auto word = gpu_util::init_text(badge_, 0, 0, in_badge->width(), in_badge->height(), BADGE_TEXT_SIZE, 0xFFFFFF,
                                    common_lib::font::font_finder::getInstance().string_font_gpu(),
                                    rt::h_align::center, rt::v_align::center);
    word->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_NEW));
    badge_->set_position(normal_->width() - in_badge->width() * (1 - BADGE_OUT_X), -in_badge->height() * BADGE_OUT_Y);
    badge_->set_visible(false);
    add_child(badge_);
}

bool tab_btn::select() {
    if (!btn_) return false;
    btn_->set_texture(select_ ? select_ : normal_);
    btn_->set_text_color(FONT_COLOR_SELECT);
    is_selected_ = true;
    return true;
}

bool tab_btn::unselect() {
    if (!btn_) return false;
    btn_->set_texture(normal_);
    btn_->set_text_color(FONT_COLOR_NORMAL);
    is_selected_ = false;
    return true;
}

bool tab_btn::set_visible_new(bool in_visible) {
    if (!badge_) return false;
    badge_->set_visible(in_visible);
    return true;
}

bool tab_btn::clear() {
    btn_ = gpu_util::clear_text_btn(btn_);
    badge_ = gpu_util::clear_sprite(badge_);
    normal_.reset();
    select_.reset();
    return true;
}

}  // namespace ui::popups::message
