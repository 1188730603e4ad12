#pragma once
// A pick button of the card shop: the normal pick (goods 90, paid in gold)
// or the rare pick (goods 91, paid in rubies), showing the price of one
// pick with its sale and its label tag. A tap checks first whether a
// promotion it showed has ended meanwhile (then the expired question
// comes first), then opens the pick question (popup 44) with its card
// type.
#include <cstdint>
#include <memory>

#include "logic/shop/shop_enum.h"
#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/sale_frame/sale_tag.h"
#include "ui/shop/price_view.h"
#include "ui/util/gpu/button.h"

namespace ui::card_shop::btn {

class btn_pick : public rt::container {
public:
    // Card type 0 (normal) or 1 (rare).
    btn_pick(std::uint32_t in_card_type, logic::shop::goods_id in_goods, std::int32_t in_label);
    static std::shared_ptr<btn_pick> make_normal(const std::shared_ptr<rt::texture>& in_face);
    static std::shared_ptr<btn_pick> make_rare(const std::shared_ptr<rt::texture>& in_face);
    void init(const std::shared_ptr<rt::texture>& in_face);
    // Reads the price again; false, changing nothing, without a goods record.
    bool refresh();
    void clear();

    std::uint32_t card_type() const { return card_type_; }
    const std::shared_ptr<util::gpu::button>& face() const { return btn_; }
    const std::shared_ptr<shop::price_view>& price() const { return price_; }
    const std::shared_ptr<sale_frame::sale_tag>& tag() const { return tag_; }

private:
    void on_tap();
    void open_question() const;

    std::uint32_t card_type_;
    logic::shop::goods_id goods_;
    std::int32_t label_;
    bool is_bonus_ = false;
    bool is_sale_ = false;
    std::shared_ptr<util::gpu::button> btn_;
    std::shared_ptr<rt::text_field> txt_label_;
    std::shared_ptr<shop::price_view> price_;
    std::shared_ptr<sale_frame::sale_tag> tag_;
};

}  // namespace ui::card_shop::btn
