/*
 * Builds the success form's text buttons on a base that holds the inner button and the click
 * callback. Without a texture the base stays empty, so the code here checks the inner button
 * before using it. hide and clear are declared again in derived classes and not marked virtual
 * here, so call them through the concrete type, or the pulse and the bubble are left out.
 */
#include "stages/game/result/success/result_buttons.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::success {

namespace {
using ui::util::gpu::util;
// A button 200 wide swings between 196 and 206.
constexpr double PULSE_LOW = 0.98, PULSE_HIGH = 1.03, PULSE_HALF_PERIOD = 1;
constexpr double DISABLED_ALPHA = 0.5;
}  // namespace

result_button::result_button(const std::shared_ptr<rt::texture>& in_texture, std::function<void()> in_on_click,
                             int in_text_id)
    : on_click_(std::move(in_on_click)) {
    if (!in_texture) return;
    // The text box spans the stored picture, which the button shows at double size.
    btn_ = util::init_text_btn(
        nullptr, in_texture,
        [this](rt::event&) {
            // clear empties the callback, so a late click does nothing.
            if (on_click_) on_click_();
        },
        in_text_id < 0 ? "" : logic::lang::text_of(in_text_id), 0, 0, 0, 0, in_texture->width() * 2,
        in_texture->height() * 2 - 8, 34, 0xFFFFFF);
    if (!btn_) return;
    btn_->set_v_align(rt::v_align::center);
    util::set_big_scale(btn_->btn().get());
    add_child(btn_);
}

bool result_button::clear() {
    btn_ = util::clear_text_btn(btn_);
    on_click_ = nullptr;
    return true;
}

btn_next::btn_next(const std::shared_ptr<rt::texture>& in_texture, std::function<void()> in_on_click, double in_x,
                   double in_y)
    : result_button(in_texture, std::move(in_on_click), logic::lang::lang_enum::TXT_NEXT), origin_x_(in_x), origin_y_(in_y) {
    set_position(in_x, in_y);
}

btn_next::~btn_next() = default;

void btn_next::start_pulse() {
    // Made on first use, not in the constructor, because self() needs the button to be held by a
    // shared_ptr already. Later calls restart the same pulse.
    if (!pulse_)
        pulse_ = std::make_unique<ui::tween::tween_scale_repeat>(self<rt::display_object>(), PULSE_LOW, PULSE_HIGH,
                                                                 PULSE_HALF_PERIOD, origin_x_, origin_y_);
    pulse_->start_up();
}

void btn_next::hide() {
    if (pulse_) pulse_->stop(true);
    // Scaling about the centre also shifts the position, so the stored origin is put back.
    set_position(origin_x_, origin_y_);
    set_visible(false);
}

bool btn_next::clear() {
    if (pulse_) pulse_->clear();
    pulse_.reset();
    return result_button::clear();
}

btn_retry::btn_retry(const std::shared_ptr<rt::texture>& in_texture, std::function<void()> in_on_click)
    : result_button(in_texture, std::move(in_on_click), logic::lang::lang_enum::TXT_RETRY) {}

void btn_retry::set_enabled(bool in_enabled) {
    // Kept even when there is no inner button, so enabled() still answers with the last value set.
    enabled_ = in_enabled;
    if (!btn_) return;
    btn_->set_enabled(in_enabled);
    btn_->set_alpha(in_enabled ? 1 : DISABLED_ALPHA);
}

btn_share::btn_share(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_on_click)
    : result_button(in_atlas ? in_atlas->get_texture("btn_share") : nullptr, std::move(in_on_click),
                    logic::lang::lang_enum::TXT_SHARE) {
    if (auto bubble = in_atlas ? in_atlas->get_texture("share_bubble") : nullptr) {
        // Centres the bubble on the button's top right corner: for a button 200 wide and a 40 by
        // 30 bubble that is x 180, y -15. The base constructor has already run, so width() is
        // known here.
        img_bubble_ = util::init_img_using_texture(nullptr, bubble, width() - bubble->width() / 2, -bubble->height() / 2);
        add_child(img_bubble_);
    }
}

bool btn_share::clear() {
    img_bubble_ = util::clear_img(img_bubble_, false);
    return result_button::clear();
}

}  // namespace stages::game::result::success
