#pragma once
// One goods of a shop tab, as a card: its picture in a frame with the
// corner label, the amount it gives with the bonus badge, and the buy
// button with the price. The buy button is the only part that acts (the
// picture and the badge bounce when touched); a tap first looks at the
// promotions again and asks before buying when one that showed has run
// out. A goods without a catalogue row shows an empty card.
#include <functional>
#include <memory>

#include "logic/shop/shop_enum.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/sale_frame/sale_msg.h"
#include "ui/sale_frame/sale_tag.h"
#include "ui/shop/cost_btn.h"
#include "ui/shop/promotion_flags.h"
#include "ui/util/scale9_image.h"

namespace ui::shop {

class shop_item : public rt::container {
public:
    static constexpr double WIDTH = 184;
    static constexpr double HEIGHT = 296;

    // Called with the row once a buy tap has passed the promotion check.
    using buy_fn = std::function<void(shop_item&)>;

    static std::shared_ptr<shop_item> make(const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                           logic::shop::goods_id in_goods, buy_fn in_buy);

    // Shows the price and promotions in force now; false (and nothing
    // changes) when the goods has no price.
    bool refresh_promotion();
    void clear();

    logic::shop::goods_id goods_index() const { return goods_; }
    const std::shared_ptr<rt::text_field>& amount_text() const { return txt_amount_; }
    const std::shared_ptr<ui::sale_frame::sale_msg>& bonus_badge() const { return sale_msg_; }
    const std::shared_ptr<ui::sale_frame::sale_tag>& corner_label() const { return sale_tag_; }
    const std::shared_ptr<cost_btn>& buy_button() const { return cost_btn_; }
    const std::shared_ptr<rt::image>& picture() const { return img_pic_; }

    explicit shop_item(logic::shop::goods_id in_goods) : goods_(in_goods) {}

private:
    void build(const std::shared_ptr<rt::texture_atlas>& in_atlas, buy_fn in_buy);
    void on_buy_tap();

    logic::shop::goods_id goods_;
    buy_fn buy_;
    promotion_flags shown_;
    std::shared_ptr<ui::util::scale9_image> img_bg_;
    std::shared_ptr<ui::util::scale9_image> img_frame_;
    std::shared_ptr<rt::image> img_pic_;
    std::shared_ptr<rt::text_field> txt_amount_;
    std::shared_ptr<ui::sale_frame::sale_msg> sale_msg_;
    std::shared_ptr<ui::sale_frame::sale_tag> sale_tag_;
    std::shared_ptr<cost_btn> cost_btn_;
};

}  // namespace ui::shop
