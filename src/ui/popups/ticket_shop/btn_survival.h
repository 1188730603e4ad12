#pragma once
// The roulette's way into survival mode: the survival label on its button
// and a padlock until the stage that opens survival is cleared. Without a
// stage reward that opens survival there is no padlock and the button is
// always enabled.
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/popups/survival_start_info/item/slot/lock_small.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::ticket_shop {

class btn_survival : public rt::container {
public:
    btn_survival(const std::shared_ptr<rt::texture>& in_texture, std::function<void()> in_callback);

    // Hides the padlock and enables the button once the opening stage is
    // cleared; otherwise shows it and disables the button.
    void refresh();
    void clear();

    const std::shared_ptr<survival_start_info::item::slot::lock_small>& lock() const { return lock_; }
    const std::shared_ptr<ui::util::gpu::button>& button() const { return button_; }

private:
    // The padlock lies beside the button, not in it, so a touch on it
    // reaches the padlock even while the button is disabled.
    std::shared_ptr<ui::util::gpu::button> button_;
    std::shared_ptr<rt::text_field> txt_label_;
    std::shared_ptr<survival_start_info::item::slot::lock_small> lock_;
    // The stage level that opens survival; 0 for none.
    std::uint32_t open_stage_lv_ = 0;
};

}  // namespace ui::popups::ticket_shop
