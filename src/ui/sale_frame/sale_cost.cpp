/*
 * Supplies the price badge's look: a text box 115 by 39 at 7, 12.
 */
#include "ui/sale_frame/sale_cost.h"

namespace ui::sale_frame {

namespace {
constexpr sale_badge::look LOOK{"item_sale/sale_price_bg", 7, 12, 115, 39, 30, 0xFFEA00, rt::v_align::top};
}

sale_cost::sale_cost() : sale_badge(LOOK, false) {}

}  // namespace ui::sale_frame
