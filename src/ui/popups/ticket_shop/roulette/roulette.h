#pragma once
// The roulette: the wheel under a fixed pointer. When the wheel stops on a
// slot, the prize popup is asked for with the slot's prize and
// spin_complete_event is raised; a slot without a prize raises it too, with
// has_prize false, so the popup always gets its controls back.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "ui/popups/ticket_shop/roulette/circle.h"

namespace ui::popups::ticket_shop::roulette {

class roulette : public rt::container {
public:
    static constexpr unsigned POPUP_TICKET_SHOP_REWARD = 75;

    struct spin_complete_event {
        bool has_prize = false;
    };

    explicit roulette(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // False when the wheel has no slot of that number.
    bool spin(std::int32_t in_index);
    bool set_info();
    void clear();

    const std::shared_ptr<circle>& wheel() const { return circle_; }
    const std::shared_ptr<rt::image>& pointer() const { return img_arrow_; }

private:
    void on_stopped(std::int32_t in_index);

    std::shared_ptr<circle> circle_;
    std::shared_ptr<rt::image> img_arrow_;
};

}  // namespace ui::popups::ticket_shop::roulette
