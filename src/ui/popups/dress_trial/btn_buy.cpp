/*
 * Puts together a price button from a clickable face, a price view and a sale tag, and fills it
 * from a goods id and a cost. The object must be held by a shared_ptr before init, which passes it
 * on as the face's parent, and init must run before set_info can show anything. The last price and
 * currency set stay readable for the owner.
 */
#include "ui/popups/dress_trial/btn_buy.h"

#include "logic/shop/shop_item_data_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::dress_trial {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::shop::shop_enum;
// The face is the half-size purple type-6 art drawn doubled (258 × 124):
// a large currency picture at the left of its face, the price beside it,
// the sale badge over its top right.
constexpr shop::price_view::look LOOK{22, 18, 76, 60, 2, 106, 26, 136, 60, 40, 0xFFFFFF, 176, -34, 0.8};
// Negative offsets let the tag stick out past the top left corner of the face.
constexpr double TAG_X = -10, TAG_Y = -10;
}  // namespace

btn_buy::btn_buy(click_fn in_click) : click_(std::move(in_click)), pay_type_(shop_enum::PAY_TYPE_GOLD) {}

void btn_buy::init() {
    btn_ = gpu_util::init_btn_using_texture(self<rt::container>(), gpu_util::common_texture("btn/btn_type6"), nullptr,
                                            click_, 0, 0, true);
    if (btn_) gpu_util::set_big_scale(btn_.get());
    price_view_ = std::make_shared<shop::price_view>(LOOK);
    add_child(price_view_);
    sale_tag_ = std::make_shared<sale_frame::sale_tag>();
    sale_tag_->set_position(TAG_X, TAG_Y);
    // The tag lies over the face, so it must let touches through to the button.
    sale_tag_->set_touchable(false);
    sale_tag_->hide();
    add_child(sale_tag_);
}

bool btn_buy::set_info(logic::shop::goods_id in_goods, const logic::shop::cost_data* in_cost) {
    if (!in_cost || !price_view_) return false;
    if (const auto* row = logic::shop::shop_item_data_manager::getInstance().get_data(in_goods)) {
        if (sale_tag_->set_tag(row->label_type())) sale_tag_->show();
        else sale_tag_->hide();
    }
    // Reached only with a cost, so a call without one keeps the earlier price and currency.
    pay_type_ = in_cost->pay_type();
    price_to_pay_ = in_cost->price();
    return price_view_->set_info(in_cost);
}

bool btn_buy::clear() {
    if (price_view_) price_view_->clear();
    price_view_ = gpu_util::clear_sprite(price_view_);
    if (sale_tag_) sale_tag_->clear();
    sale_tag_ = gpu_util::clear_sprite(sale_tag_);
    btn_ = gpu_util::clear_btn(btn_);
    // Lets go of whatever the owner's click function has captured.
    click_ = nullptr;
    return true;
}

}  // namespace ui::popups::dress_trial
