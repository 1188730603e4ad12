/*
 * Draws a price from four parts made once in the constructor: currency picture, price text, stroke
 * and sale badge. set_info() only changes their content and visibility, so one view can be
 * refreshed as sales begin and end. The picture and the stroke may be missing when their textures
 * are, which is why both are tested before use.
 */
#include "ui/shop/price_view.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/shop/shop_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::shop {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::shop::shop_enum;
}  // namespace

price_view::price_view(const look& in_look) : look_(in_look) {
    set_touchable(false);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    // Built before the view has an owner, so the parts are added by hand.
    img_pay_ = gpu_util::init_img_using_texture(nullptr, gpu_util::common_texture("ruby"));
    if (img_pay_) add_child(img_pay_);
    set_pay_icon(shop_enum::PAY_TYPE_RUBY);
    // The ruby picture only fills the slot; pay_type() names no currency until set_info() has had
    // a price.
    pay_type_ = NO_PAY_TYPE;
    txt_price_ = gpu_util::init_text(nullptr, look_.text_x, look_.text_y, look_.text_width,
                                     look_.text_height, look_.text_size, look_.text_color, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    add_child(txt_price_);
    auto strike = common_lib::image::image_manager::getInstance().get_texture_from_atlas("outgame", "item_sale/sale");
    if (strike) {
        img_strike_ = gpu_util::init_img_using_texture(nullptr, strike);
        add_child(img_strike_);
        // Centres the stroke on the text box: in a box 100 wide at x 62, a stroke 80 wide starts
        // at 62 + (100 - 80) / 2 = 72.
        img_strike_->set_position(look_.text_x + (look_.text_width - strike->width()) / 2,
                                  look_.text_y + (look_.text_height - strike->height()) / 2);
        img_strike_->set_visible(false);
    }
    sale_cost_ = std::make_shared<ui::sale_frame::sale_cost>();
    sale_cost_->set_position(look_.badge_x, look_.badge_y);
    sale_cost_->set_scale(look_.badge_scale);
    sale_cost_->hide();
    add_child(sale_cost_);
}

void price_view::set_pay_icon(std::uint32_t in_pay_type) {
    const char* name = shop_enum::PAY_TYPE_RUBY == in_pay_type   ? "ruby"
                       : shop_enum::PAY_TYPE_GOLD == in_pay_type ? "gold"
                       : shop_enum::PAY_TYPE_CASH == in_pay_type ? "cn"
                                                                 : nullptr;
    // An unknown pay type leaves the current picture, size and position as they are.
    if (!name || !img_pay_) return;
    auto texture = gpu_util::common_texture(name);
    if (!texture) return;
    img_pay_->set_texture(texture);
    img_pay_->set_visible(true);
    const double size = shop_enum::PAY_TYPE_CASH == in_pay_type ? look_.cash_icon_size : look_.icon_size;
    img_pay_->set_width(size);
    img_pay_->set_height(size);
    const double drop = shop_enum::PAY_TYPE_GOLD == in_pay_type ? look_.gold_drop : 0;
    // Centres a smaller picture in the full icon square. With icon_x 16, icon_y 10, icon_size 43
    // and cash_icon_size 35, the cash sign moves by (43 - 35) / 2 = 4 to (20, 14); with gold_drop
    // 3, gold stays at x 16 and moves to y 13.
    img_pay_->set_position(look_.icon_x + (look_.icon_size - size) / 2, look_.icon_y + (look_.icon_size - size) / 2 + drop);
}

bool price_view::set_info(const logic::shop::cost_data* in_cost_data) {
    if (!in_cost_data) return false;
    pay_type_ = in_cost_data->pay_type();
    set_pay_icon(pay_type_);
    using logic::game::UserCurrency;
    txt_price_->set_text(UserCurrency::thousandsSeperate(in_cost_data->cost()));
    const bool is_sale = in_cost_data->is_sale();
    // Stroke and badge are set both ways on each call, so a refresh after a sale has ended removes
    // them.
    if (img_strike_) img_strike_->set_visible(is_sale);
    if (is_sale) {
        sale_cost_->text(UserCurrency::thousandsSeperate(in_cost_data->sale_cost()));
        sale_cost_->show();
    } else {
        sale_cost_->hide();
    }
    return true;
}

void price_view::clear() {
    // False leaves the textures alone: they were looked up, not made here.
    img_pay_ = gpu_util::clear_img(img_pay_, false);
    img_strike_ = gpu_util::clear_img(img_strike_, false);
    txt_price_ = gpu_util::clear_text(txt_price_);
    // The badge releases its own parts first, while the view still holds it.
    if (sale_cost_) sale_cost_->clear();
    sale_cost_ = gpu_util::clear_sprite(sale_cost_);
    pay_type_ = NO_PAY_TYPE;
}

}  // namespace ui::shop
