#pragma once
// The price a revival button charges: its own catalogue and sale prices
// from the shop, plus what the selected revival items add. A sale reads
// "x10->8"; without one "x10".
#include <cstdint>
#include <string>

#include "logic/shop/shop_enum.h"

namespace stages::game::result::revival::btn {

class btn_price {
public:
    // The shop's prices of the goods; false, keeping the old ones, for
    // goods the catalogue lacks.
    bool load(logic::shop::goods_id in_goods);
    void set_own(std::uint32_t in_normal, std::uint32_t in_sale) {
        normal_cost_ = in_normal;
        sale_cost_ = in_sale;
    }
    // The pair shown with the extra added, and what a press charges then.
    void add(std::uint32_t in_extra);

    std::uint32_t normal_cost() const { return normal_cost_; }
    std::uint32_t sale_cost() const { return sale_cost_; }
    std::uint32_t total_cost() const { return total_cost_; }
    std::uint32_t shown_normal() const { return shown_normal_; }
    std::uint32_t shown_sale() const { return shown_sale_; }
    // The own price alone: the sale price in a sale, else the catalogue's.
    std::uint32_t own_cost() const { return 0 == sale_cost_ ? normal_cost_ : sale_cost_; }
    const std::string& text() const { return text_; }

private:
    std::uint32_t normal_cost_ = 0;
    std::uint32_t sale_cost_ = 0;
    std::uint32_t total_cost_ = 0;
    std::uint32_t shown_normal_ = 0;
    std::uint32_t shown_sale_ = 0;
    std::string text_;
};

}  // namespace stages::game::result::revival::btn
