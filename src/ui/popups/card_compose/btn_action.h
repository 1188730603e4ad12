#pragma once
// The card workshop's priced action button: a button with its label, a
// gold coin and the price beside it. Reset, it is disabled with an empty
// price; a cost of 0 shows no price either.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::card_compose {

class btn_action : public rt::container {
public:
    // The face's size ("btn/btn_type9" of the common atlas): the lessons
    // frame it with a 258 x 123 frame at its corner.
    static constexpr double WIDTH = 254, HEIGHT = 110;
    static constexpr double LABEL_SIZE = 32;
    static constexpr double COIN_SIZE = 46;
    static constexpr double DISABLED_ALPHA = 0.5;
    using tap_fn = std::function<void()>;

    btn_action(std::string in_label, tap_fn in_tap);
    // Builds the button; call once it is owned by a shared_ptr.
    void init();
    // Keeps the cost, cut to a whole number, and shows it with thousands separators.
    void refresh(double in_cost);
    // Charges nothing, as a lesson does, and says so: "0" beside the coin.
    void show_free();
    // Disabled, cost 0, no price.
    void reset();
    void set_enabled(bool in_enabled);
    bool enabled() const { return enabled_; }
    std::int64_t cost() const { return cost_; }
    void clear();

    const std::shared_ptr<util::gpu::text_button>& btn() const { return btn_; }
    const std::shared_ptr<rt::text_field>& price() const { return txt_price_; }
    const std::shared_ptr<rt::image>& coin() const { return img_gold_; }

private:
    std::string label_;
    tap_fn tap_;
    std::int64_t cost_ = 0;
    bool enabled_ = true;
    std::shared_ptr<util::gpu::text_button> btn_;
    std::shared_ptr<rt::image> img_gold_;
    std::shared_ptr<rt::text_field> txt_price_;
};

}  // namespace ui::popups::card_compose
