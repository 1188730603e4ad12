#pragma once
// The rented-card offer's use button: the enlarged purple button with
// "use", a ruby and the price "x{0}" it keeps.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::card_suggest {

class btn_use : public rt::container {
public:
    static constexpr double RUBY_SIZE = 43;

    explicit btn_use(std::function<void()> in_on_press);
    ~btn_use() override;
    // Builds the pieces; call once owned by a shared_ptr.
    void init();
    // Sets and shows the price.
    void set_info(std::int32_t in_price);
    std::int32_t cost() const { return cost_; }
    void clear();

    const std::shared_ptr<util::gpu::text_button>& button() const { return btn_; }
    const std::shared_ptr<rt::text_field>& price_text() const { return txt_price_; }

private:
    std::function<void()> on_press_;
    std::int32_t cost_ = 0;
    std::shared_ptr<util::gpu::text_button> btn_;
    std::shared_ptr<rt::image> img_ruby_;
    std::shared_ptr<rt::text_field> txt_price_;
};

}  // namespace ui::popups::card_suggest
