#pragma once
// The roulette's spin button: a small ticket, the cost "x10" and the spin
// label on the button picture. It calls back on every click; the popup
// decides what a click may do.
#include <functional>
#include <memory>

#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::ticket_shop {

class btn_action : public ui::util::gpu::button {
public:
    btn_action(const std::shared_ptr<rt::texture>& in_button, const std::shared_ptr<rt::texture>& in_ticket,
               std::function<void()> in_callback);
    void clear();

    const std::shared_ptr<rt::text_field>& label() const { return txt_label_; }
    const std::shared_ptr<rt::text_field>& cost() const { return txt_cost_; }

private:
    std::shared_ptr<rt::image> img_ticket_;
    std::shared_ptr<rt::text_field> txt_cost_;
    std::shared_ptr<rt::text_field> txt_label_;
};

}  // namespace ui::popups::ticket_shop
