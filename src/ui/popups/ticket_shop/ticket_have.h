#pragma once
// The roulette's ticket counter: the player's ticket count, right-aligned
// on a plate beside a small ticket. Empty until the first refresh.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::popups::ticket_shop {

class ticket_have : public rt::container {
public:
    ticket_have(const std::shared_ptr<rt::texture>& in_bg, const std::shared_ptr<rt::texture>& in_ticket);

    // Shows the user record's ticket count.
    void refresh();
    void clear();

    const std::shared_ptr<rt::text_field>& count() const { return txt_count_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_ticket_;
    std::shared_ptr<rt::text_field> txt_count_;
};

}  // namespace ui::popups::ticket_shop
