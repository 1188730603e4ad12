#pragma once
// The price button of the trial's end offer: the purple button that
// darkens while pressed, the currency picture and the list price on it,
// during a sale the stroke over that price with the price to pay in a
// badge, and the goods' shop label (sale, hot, best, bonus) at its top left.
// It only shows the price; the trial popup runs the purchase.
#include <cstdint>
#include <memory>

#include "logic/shop/cost_data.h"
#include "logic/shop/shop_enum.h"
#include "runtime/display/container.h"
#include "ui/sale_frame/sale_tag.h"
#include "ui/shop/price_view.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::dress_trial {

class btn_buy : public rt::container {
public:
    using click_fn = util::gpu::button::click_fn;

    explicit btn_buy(click_fn in_click);
    void init();
    // False for no price. The label follows the goods' shop row; goods the
    // shop does not list leave the label as it was.
    bool set_info(logic::shop::goods_id in_goods, const logic::shop::cost_data* in_cost);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    std::uint32_t pay_type() const { return pay_type_; }
    double price() const { return price_to_pay_; }
    const std::shared_ptr<util::gpu::button>& button() const { return btn_; }
    const std::shared_ptr<shop::price_view>& price_view() const { return price_view_; }
    const std::shared_ptr<sale_frame::sale_tag>& label_tag() const { return sale_tag_; }

private:
    click_fn click_;
    std::uint32_t pay_type_;
    double price_to_pay_ = 0;
    std::shared_ptr<util::gpu::button> btn_;
    std::shared_ptr<shop::price_view> price_view_;
    std::shared_ptr<sale_frame::sale_tag> sale_tag_;
};

}  // namespace ui::popups::dress_trial
