#pragma once
// The goods of one shop tab, as cards in rows of three, in goods order.
// A tab's own list decides what a buy tap does; this base does nothing
// with it.
#include <cstddef>
#include <memory>
#include <vector>

#include "logic/shop/shop_enum.h"
#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "ui/shop/shop_item.h"

namespace ui::shop {

class shop_list : public rt::container {
public:
    static constexpr std::size_t COLUMNS = 3;
    static constexpr double GAP_X = 12;
    static constexpr double GAP_Y = 14;
    static constexpr double WIDTH = COLUMNS * shop_item::WIDTH + (COLUMNS - 1) * GAP_X;
    // Every tab holds six goods: two rows.
    static constexpr double HEIGHT = 2 * shop_item::HEIGHT + GAP_Y;

    explicit shop_list(std::vector<logic::shop::goods_id> in_goods) : goods_(std::move(in_goods)) {}
    ~shop_list() override = default;

    // Adds the cards; the list starts hidden.
    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // What a buy tap that passed the promotion check does; false when
    // nothing follows.
    virtual bool on_click_item(shop_item& in_item) { return false; }

    // Shows every card's price and promotions in force now, then the list.
    bool show();
    bool hide();
    void clear();

    const std::vector<std::shared_ptr<shop_item>>& rows() const { return rows_; }
    const shop_item* row_of(logic::shop::goods_id in_goods) const;

private:
    std::vector<logic::shop::goods_id> goods_;
    std::vector<std::shared_ptr<shop_item>> rows_;
};

}  // namespace ui::shop
