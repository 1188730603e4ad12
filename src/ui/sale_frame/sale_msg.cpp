/*
 * Shows a bonus as a plus sign and a number, or hides the badge when there is none.
 */
#include "ui/sale_frame/sale_msg.h"

#include <string>

#include "logic/util/util.h"

namespace ui::sale_frame {

namespace {
constexpr sale_badge::look LOOK{"item_sale/msg_yellow", 9, 11, 105, 39, 30, 0x9B2539, rt::v_align::top};
}

sale_msg::sale_msg(bool in_is_touchable) : sale_badge(LOOK, in_is_touchable) {}

// A count is shown as a bare number.
const char* sale_msg::unit(unsigned in_add_type) { return sale_bonus::ADD_TYPE_PERCENT == in_add_type ? "%" : ""; }

// An active bonus wins over in_showing_add_value, which is used only without one. A percent bonus
// of 20 reads "+20%", a count of 20 reads "+20"; with neither, the badge hides and the answer is
// false.
bool sale_msg::set_info(const sale_bonus* in_cost_data, double in_showing_add_value) {
    if (!in_cost_data || 0 == in_cost_data->add_offset) {
        if (in_showing_add_value <= 0) {
            hide();
            return false;
        }
        set_text("+" + logic::util::util::convert_num(in_showing_add_value));
    } else {
        set_text("+" + logic::util::util::convert_num(in_cost_data->add_offset) + unit(in_cost_data->add_type));
    }
    show();
    return true;
}

}  // namespace ui::sale_frame
