/*
 * Puts a captioned button and a price view into one container and remembers what the player would
 * pay. The constructor just stores the settings; init builds the display, and set_info then
 * supplies the cost. check_affordable compares a price with the player's ruby or gold and opens
 * the fitting message when it fails.
 */
#include "ui/popups/dress_challenge_complete/btn_buy.h"

#include <algorithm>

#include "logic/Session.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_data.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::dress_challenge_complete {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::shop::shop_enum;
// The caption high and the price low, so a struck price clears the caption.
constexpr double CAPTION_Y = 3;
constexpr double CAPTION_HEIGHT = 34;
}  // namespace

// -1 stands for "not given", so a badge cannot be placed at exactly -1. Until set_info runs, the
// price is 0 in gold.
btn_buy::btn_buy(std::string in_caption, click_fn in_click, double in_badge_x, double in_badge_y)
    : caption_(std::move(in_caption)),
      click_(std::move(in_click)),
      badge_x_(-1 == in_badge_x ? DEFAULT_BADGE_X : in_badge_x),
      badge_y_(-1 == in_badge_y ? DEFAULT_BADGE_Y : in_badge_y),
      pay_type_(shop_enum::PAY_TYPE_GOLD) {}

void btn_buy::init() {
    // The face is the half-size type-4 art, drawn doubled like the type-4 text button.
    auto face = gpu_util::common_texture("btn/btn_type4");
    // A face texture 80 wide gives a button 160 wide; 150 is used when the texture is missing.
    const double width = face ? 2 * face->width() : 150;
    btn_ = gpu_util::init_text_btn(self<rt::container>(), face, click_, caption_, 0, 0, 0, CAPTION_Y, width, CAPTION_HEIGHT, 24,
                                   0xFFFFFF);
    if (btn_) gpu_util::set_big_scale(btn_->btn().get());
    // The price sits under the caption; the badge stands where the owner asked.
    const shop::price_view::look look{14, 44, 30, 26, 2, 46, 40, 84, 36, 26, 0xFFF3D6, badge_x_, badge_y_ - 40, 0.8};
    price_view_ = std::make_shared<shop::price_view>(look);
    price_view_->set_y(0);
    ui::util::gpu::caption_rim::apply(*price_view_->price_text(), ui::util::gpu::caption_rim::face_of(face));
    add_child(price_view_);
}

bool btn_buy::set_info(const logic::shop::cost_data* in_cost) {
    // Refuses a missing cost, and also a call before init or after clear, and leaves the stored
    // price as it was.
    if (!in_cost || !price_view_) return false;
    pay_type_ = in_cost->pay_type();
    price_to_pay_ = in_cost->price();
    return price_view_->set_info(in_cost);
}

double btn_buy::shown_width() const {
    const double face = btn_ ? btn_->width() : 0;
    if (!price_view_ || !price_view_->sale_badge() || !price_view_->sale_badge()->visible()) return face;
    const auto& badge = price_view_->sale_badge();
    // The badge's place is relative to the price view, so the view's x is added. A face of 160 and
    // a badge at 53 that is 120 wide give 173.
    return std::max(face, price_view_->x() + badge->x() + badge->width());
}

// Having exactly the price is enough: 500 gold pays for 500, while 499 opens the shortage popup. A
// pay type other than ruby or gold gets the general error popup and counts as not affordable.
bool btn_buy::check_affordable(std::uint32_t in_pay_type, double in_price) {
    const auto& user = logic::user::user_data::getInstance();
    const auto& shops = logic::shop::shop_manager::getInstance();
    if (shop_enum::PAY_TYPE_RUBY == in_pay_type) {
        if (user.ruby() < in_price) {
            shops.show_ruby_shortage_popup();
            return false;
        }
        return true;
    }
    if (shop_enum::PAY_TYPE_GOLD == in_pay_type) {
        if (user.gold() < in_price) {
            shops.show_gold_shortage_popup();
            return false;
        }
        return true;
    }
    logic::Session::getInstance().show_error_popup();
    return false;
}

bool btn_buy::clear() {
    if (price_view_) price_view_->clear();
    price_view_ = gpu_util::clear_sprite(price_view_);
    btn_ = gpu_util::clear_text_btn(btn_);
    // Drops the click handler together with whatever it captured.
    click_ = nullptr;
    return true;
}

}  // namespace ui::popups::dress_challenge_complete
