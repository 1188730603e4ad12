#pragma once
// The buy widget every package popup shares: a wide unlabelled button, the
// yuan mark and the price, written with thousands separators.
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::package_first {

class btn_buy : public rt::container {
public:
    using click_fn = std::function<void()>;

    explicit btn_buy(click_fn in_callback) : callback_(std::move(in_callback)) {}

    // Makes the three parts; call once the widget has its parent.
    void init();
    // False while the widget is not built.
    bool set_cost(double in_value);
    // Releases the three parts; true.
    bool clear();

    const std::shared_ptr<util::gpu::button>& button() const { return btn_; }
    const std::shared_ptr<rt::text_field>& txt_cost() const { return txt_cost_; }

private:
    click_fn callback_;
    std::shared_ptr<util::gpu::button> btn_;
    std::shared_ptr<rt::image> img_mark_;
    std::shared_ptr<rt::text_field> txt_cost_;
};

}  // namespace ui::popups::package_first
