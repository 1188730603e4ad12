#pragma once
// One pack of a booster item in the mini shop, as a card that is one
// button: the item's picture with the corner label, the count the pack
// gives with the bonus badge, and the price. A tap looks at the promotions
// again (asking first when one that showed has run out), then buys the
// pack at the price in force with no further question; too little of the
// currency opens its shortage message and the mini shop stays open.
#include <functional>
#include <memory>

#include "logic/shop/shop_enum.h"
#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popups/item_suggest/item_picture.h"
#include "ui/sale_frame/sale_msg.h"
#include "ui/sale_frame/sale_tag.h"
#include "ui/shop/price_view.h"
#include "ui/shop/promotion_flags.h"
#include "ui/util/gpu/button.h"

namespace ui::mini_shop {

class mini_shop_item : public rt::container {
public:
    static constexpr double WIDTH = 168;
    static constexpr double HEIGHT = 256;
    static constexpr double PICTURE_SIZE = 108;

    // Runs once the pack is affordable, before it is bought.
    using before_buy_fn = std::function<void()>;

    static std::shared_ptr<mini_shop_item> make(const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                before_buy_fn in_before_buy);

    // False (and the card keeps what it showed) when the goods has no
    // catalogue row.
    bool set_info(std::uint32_t in_item, logic::shop::goods_id in_goods);
    bool refresh();
    void clear();

    logic::shop::goods_id goods_index() const { return goods_; }
    const std::shared_ptr<ui::util::gpu::button>& card_button() const { return btn_card_; }
    const std::shared_ptr<rt::text_field>& count_text() const { return txt_count_; }
    const std::shared_ptr<ui::shop::price_view>& price() const { return price_; }
    const std::shared_ptr<ui::sale_frame::sale_msg>& bonus_badge() const { return sale_msg_; }
    const std::shared_ptr<ui::sale_frame::sale_tag>& corner_label() const { return sale_tag_; }
    const std::shared_ptr<rt::image>& picture() const { return picture_.image(); }

private:
    void build(const std::shared_ptr<rt::texture_atlas>& in_atlas, before_buy_fn in_before_buy);
    void on_tap();
    void buy() const;

    logic::shop::goods_id goods_ = logic::shop::shop_enum::TYPE_NONE;
    before_buy_fn before_buy_;
    ui::shop::promotion_flags shown_;
    std::shared_ptr<ui::util::gpu::button> btn_card_;
    std::shared_ptr<rt::container> picture_holder_;
    ui::popups::item_suggest::item_picture picture_;
    std::shared_ptr<rt::text_field> txt_count_;
    std::shared_ptr<ui::shop::price_view> price_;
    std::shared_ptr<ui::sale_frame::sale_msg> sale_msg_;
    std::shared_ptr<ui::sale_frame::sale_tag> sale_tag_;
};

}  // namespace ui::mini_shop
