#pragma once
// The buy button of a shop row: the shop atlas's button face with the
// row's price over it (see price_view). The face is the only part that
// takes the tap.
#include <memory>

#include "logic/shop/cost_data.h"
#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "ui/shop/price_view.h"
#include "ui/util/gpu/button.h"

namespace ui::shop {

class cost_btn : public rt::container {
public:
    cost_btn(const std::shared_ptr<rt::texture>& in_face, ui::util::gpu::button::click_fn in_click);

    // False for no price record.
    bool set_info(const logic::shop::cost_data* in_cost_data);
    void clear();

    const std::shared_ptr<ui::util::gpu::button>& face() const { return btn_; }
    const std::shared_ptr<price_view>& price() const { return price_; }

private:
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<price_view> price_;
};

}  // namespace ui::shop
