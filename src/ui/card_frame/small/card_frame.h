#pragma once
// The small card face, a thumbnail 78 x 108: the card's small picture in
// its frame, or the card back for no card. A touch that ends on it calls
// its callback. The dress room's equipped-card slots show the player's
// cards with it.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/card_frame/small/card_pic.h"

namespace ui::card_frame::small {

class card_frame : public rt::container {
public:
    static constexpr double IMG_WIDTH = card_pic::IMG_WIDTH;
    static constexpr double IMG_HEIGHT = card_pic::IMG_HEIGHT;

    using callback_fn = std::function<void()>;
    explicit card_frame(callback_fn in_callback = nullptr);
    ~card_frame() override;
    // Builds the pieces; call once owned by a shared_ptr.
    void init();

    // The card's small picture; false, showing the back, for a card the
    // table lacks (-1 among them).
    bool set_info(std::int64_t in_card);
    bool clear();

    const std::shared_ptr<card_pic>& pic() const { return pic_; }

private:
    callback_fn callback_;
    std::shared_ptr<card_pic> pic_;
    rt::subscription touch_listener_;
};

}  // namespace ui::card_frame::small
