#pragma once
// The bonus badge of a shop item, such as "+10%".
#include "ui/sale_frame/sale_badge.h"
#include "ui/sale_frame/sale_bonus.h"

namespace ui::sale_frame {

class sale_msg : public sale_badge {
public:
    explicit sale_msg(bool in_is_touchable);

    // The active bonus of the price (null = none) or, without one, the
    // item's own showing add value; true when the badge shows, false when
    // it hid itself.
    bool set_info(const sale_bonus* in_cost_data, double in_showing_add_value);

    // "%" for a percentage bonus, "" otherwise.
    static const char* unit(unsigned in_add_type);
};

}  // namespace ui::sale_frame
