#pragma once
// The price button of the challenge-complete popup, which the card pick
// popup uses for its pick-again price: a type-4 button with a caption,
// the currency picture, the list price and, during a sale, the stroke
// over it with the price to pay in a badge. The affordability test reads
// the price to pay and shows the shortage message when the player has
// too little.
#include <cstdint>
#include <memory>
#include <string>

#include "logic/shop/cost_data.h"
#include "runtime/display/container.h"
#include "ui/shop/price_view.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::dress_challenge_complete {

class btn_buy : public rt::container {
public:
    static constexpr double DEFAULT_BADGE_X = 53;
    static constexpr double DEFAULT_BADGE_Y = 112;

    using click_fn = util::gpu::text_button::click_fn;
    // A badge place of -1 takes the default.
    btn_buy(std::string in_caption, click_fn in_click, double in_badge_x = -1, double in_badge_y = -1);
    void init();
    // False for no price.
    bool set_info(const logic::shop::cost_data* in_cost);
    // False, with the shortage (or error) message shown, when the player
    // cannot pay the price to pay.
    bool check_affordable_buy() const { return check_affordable(pay_type_, price_to_pay_); }
    // The same test for any price (the card pick question uses it).
    static bool check_affordable(std::uint32_t in_pay_type, double in_price);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    // The button's width, or as far as its sale badge reaches when shown.
    double shown_width() const;
    std::uint32_t pay_type() const { return pay_type_; }
    double price() const { return price_to_pay_; }
    const std::shared_ptr<util::gpu::text_button>& button() const { return btn_; }
    const std::shared_ptr<ui::shop::price_view>& price_view() const { return price_view_; }

private:
    std::string caption_;
    click_fn click_;
    double badge_x_;
    double badge_y_;
    std::uint32_t pay_type_;
    double price_to_pay_ = 0;
    std::shared_ptr<util::gpu::text_button> btn_;
    std::shared_ptr<ui::shop::price_view> price_view_;
};

}  // namespace ui::popups::dress_challenge_complete
