#pragma once
// A price as the shop's buttons and the mini shop's cards show it: the
// picture of the currency, the regular price, and during a sale a stroke
// through the regular price with the sale price in a badge beside it. The
// sale price is the one tested and charged. Takes no touches, so a tap
// reaches the button beneath.
#include <cstdint>
#include <memory>

#include "logic/shop/cost_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/sale_frame/sale_cost.h"

namespace ui::shop {

class price_view : public rt::container {
public:
    static constexpr std::uint32_t NO_PAY_TYPE = static_cast<std::uint32_t>(-1);

    // Where the parts stand, in the view's own units.
    struct look {
        double icon_x, icon_y, icon_size;
        // The cash sign is drawn smaller, centred on the same spot.
        double cash_icon_size;
        // The gold picture sits this much lower than the ruby.
        double gold_drop;
        double text_x, text_y, text_width, text_height, text_size;
        std::uint32_t text_color;
        double badge_x, badge_y, badge_scale;
    };

    explicit price_view(const look& in_look);

    // False for no price; the view then keeps what it showed.
    bool set_info(const logic::shop::cost_data* in_cost_data);
    void clear();

    std::uint32_t pay_type() const { return pay_type_; }
    const std::shared_ptr<rt::image>& pay_icon() const { return img_pay_; }
    const std::shared_ptr<rt::text_field>& price_text() const { return txt_price_; }
    const std::shared_ptr<rt::image>& strike() const { return img_strike_; }
    const std::shared_ptr<ui::sale_frame::sale_cost>& sale_badge() const { return sale_cost_; }

private:
    void set_pay_icon(std::uint32_t in_pay_type);

    look look_;
    std::uint32_t pay_type_ = NO_PAY_TYPE;
    std::shared_ptr<rt::image> img_pay_;
    std::shared_ptr<rt::text_field> txt_price_;
    std::shared_ptr<rt::image> img_strike_;
    std::shared_ptr<ui::sale_frame::sale_cost> sale_cost_;
};

}  // namespace ui::shop
