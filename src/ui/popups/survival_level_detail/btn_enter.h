#pragma once
// The detail's buy button: "enter at once", the ruby icon and the price of
// every locked level up to the one shown. The price written and the price
// the purchase needs are both the price in force: the list sum alone, or
// the list sum, "->" and what is paid when something is on sale.
#include <functional>
#include <memory>
#include <optional>

#include "logic/shop/cost_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::survival_level_detail {

class btn_enter : public rt::container {
public:
    // Builds its parts; once, after it is owned.
    void init(std::function<void()> in_on_click);
    // False for none.
    bool set_cost(const std::optional<logic::shop::cost_data>& in_cost);
    double cost() const { return cost_; }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<util::gpu::button>& button() const { return btn_; }
    const std::shared_ptr<rt::text_field>& price_text() const { return txt_price_; }

private:
    std::shared_ptr<util::gpu::button> btn_;
    std::shared_ptr<rt::text_field> txt_caption_;
    std::shared_ptr<rt::image> img_ruby_;
    std::shared_ptr<rt::text_field> txt_price_;
    double cost_ = 0;
};

}  // namespace ui::popups::survival_level_detail
