#pragma once
// The roulette's prize popup (75): the won prize's picture and text over a
// confirm button. Opened with the prize's index in the roulette's table;
// a tap outside or the confirm closes it, and it goes once hidden. It only
// shows the prize: the prize itself is already on its way to the box.
#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/item_suggest/item_picture.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::ticket_shop_reward {

class ticket_shop_reward : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/coupon/";
    static constexpr double PICTURE_SIZE = 102;

    ticket_shop_reward();
    ~ticket_shop_reward() override;

    // Registers the kind with the popup factory.
    static void install();

    // in_obj: the prize's index; a show without one keeps the prize it has,
    // and a popup without a prize hides at once.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<rt::text_field>& text() const { return txt_reward_; }
    const std::shared_ptr<rt::image>& picture() const { return picture_.image(); }
    const std::shared_ptr<ui::util::gpu::button>& confirm_button() const { return btn_confirm_; }

protected:
    void init() override;
    void init_contents() override;

private:

    std::optional<std::int64_t> prize_index_;
    std::shared_ptr<rt::container> picture_holder_;
    ui::popups::item_suggest::item_picture picture_;
    std::shared_ptr<rt::text_field> txt_reward_;
    std::shared_ptr<ui::util::gpu::button> btn_confirm_;
    std::shared_ptr<rt::text_field> txt_confirm_;
};

}  // namespace ui::popups::ticket_shop_reward
