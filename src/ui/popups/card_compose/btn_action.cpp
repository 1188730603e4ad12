/*
 * Builds a button with a coin and a price laid over it, and keeps the cost and the enabled state
 * beside the widgets. Both values can be set before init or after clear, because the setters test
 * each widget before they touch it. The price text follows the cost, except in the free display.
 */
#include "ui/popups/card_compose/btn_action.h"

#include <cmath>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_compose {

namespace {
using gpu_util = ui::util::gpu::util;
// Inside the button: the label above, clear of the face's top rim, the
// coin and price below it, about the middle.
constexpr double LABEL_Y = 10, LABEL_HEIGHT = 42;
constexpr double COIN_X = 72, COIN_Y = 54;
// The price starts at 72 + 46 + 4 = 122 and ends at 232, inside the face's 254.
constexpr double PRICE_X = COIN_X + btn_action::COIN_SIZE + 4, PRICE_Y = 60, PRICE_WIDTH = 110, PRICE_HEIGHT = 34;
// A deep rose reads on the light pink face, where white does not.
constexpr std::uint32_t LABEL_COLOR = 0x8A2A4E;
constexpr std::uint32_t PRICE_COLOR = 0x8A2A4E;
}  // namespace

btn_action::btn_action(std::string in_label, tap_fn in_tap) : label_(std::move(in_label)), tap_(std::move(in_tap)) {}

void btn_action::init() {
    auto me = self<rt::container>();
    auto face = gpu_util::common_texture("btn/btn_type9");
    if (!face) return;
    // The button's handler holds this object weakly: a strong pointer would make a cycle of owner
    // and button, and neither would be freed.
    std::weak_ptr<btn_action> weak = self<btn_action>();
    btn_ = gpu_util::init_text_btn(
        me, face,
        [weak](rt::event&) {
            auto button = weak.lock();
            if (button && button->enabled_ && button->tap_) button->tap_();
        },
        label_, 0, 0, 0, LABEL_Y, face->width(), LABEL_HEIGHT, static_cast<unsigned>(LABEL_SIZE), LABEL_COLOR);
    btn_->set_alpha_when_disabled(DISABLED_ALPHA);
    img_gold_ = gpu_util::init_img_using_texture(me, gpu_util::common_texture("gold"), COIN_X, COIN_Y);
    if (img_gold_) {
        img_gold_->set_width(COIN_SIZE);
        img_gold_->set_height(COIN_SIZE);
        img_gold_->set_touchable(false);
    }
    txt_price_ = gpu_util::init_text(me, PRICE_X, PRICE_Y, PRICE_WIDTH, PRICE_HEIGHT, 26, PRICE_COLOR,
                                     common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::left,
                                     rt::v_align::center);
    txt_price_->set_touchable(false);
}

void btn_action::refresh(double in_cost) {
    // The fraction is cut, not rounded, so 1999.9 becomes 1999. NaN and infinity become 0, since
    // casting them to an integer is undefined.
    cost_ = std::isfinite(in_cost) ? static_cast<std::int64_t>(std::trunc(in_cost)) : 0;
    if (txt_price_)
        txt_price_->set_text(0 == cost_ ? std::string()
                                        : logic::game::UserCurrency::thousandsSeperate(static_cast<double>(cost_)));
}

void btn_action::show_free() {
    // The cost is 0 as after refresh(0), but that call leaves the text empty.
    cost_ = 0;
    if (txt_price_) txt_price_->set_text("0");
}

void btn_action::reset() {
    set_enabled(false);
    refresh(0);
}

void btn_action::set_enabled(bool in_enabled) {
    enabled_ = in_enabled;
    if (btn_) btn_->set_enabled(in_enabled);
    // Coin and price are children of this container, not of the button, so the button's own
    // disabled alpha does not reach them and they are dimmed here.
    for (const auto& part : {std::static_pointer_cast<rt::display_object>(img_gold_),
                             std::static_pointer_cast<rt::display_object>(txt_price_)})
        if (part) part->set_alpha(in_enabled ? 1 : DISABLED_ALPHA);
}

void btn_action::clear() {
    // Dropping the action first releases whatever it captured, and a handler that still runs finds
    // nothing to call.
    tap_ = nullptr;
    btn_ = gpu_util::clear_text_btn(btn_);
    img_gold_ = gpu_util::clear_img(img_gold_, false);
    txt_price_ = gpu_util::clear_text(txt_price_);
}

}  // namespace ui::popups::card_compose
