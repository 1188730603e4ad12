/*
 * Fixes the look of the free-text badge: one atlas picture and centred text.
 */
#include "ui/sale_frame/sale_msg2.h"

namespace ui::sale_frame {

namespace {
constexpr sale_badge::look LOOK{"item_sale/msg", 10, 13, 166, 61, 24, 0x00FFF0, rt::v_align::center};
}

sale_msg2::sale_msg2(bool in_is_touchable) : sale_badge(LOOK, in_is_touchable) {}

}  // namespace ui::sale_frame
