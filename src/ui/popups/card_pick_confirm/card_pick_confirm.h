#pragma once
// The question before a paid card pick (popup 44), opened by the card
// shop's pick buttons with the card type (0 normal, 1 rare). Confirming
// tests the price in force (the sale price during a sale) against the
// player's gold or rubies and hands the pick to the card requests; the
// card then comes back through the card shop's reveal. In the card-shop
// lesson the normal pick is free and its confirm button is pointed out.
#include <cstdint>
#include <memory>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::card_pick_confirm {

class card_pick_confirm : public popup::gpu::popup {
public:
    static constexpr std::uint32_t STEP_GUIDE_PICK_CONFIRM_BTN = 39;

    card_pick_confirm();
    ~card_pick_confirm() override;
    static void install();

    // The card type as a bare number.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    // The price check of a goods: false (with the shortage or error
    // message where one applies) when the player cannot pay it.
    static bool check_price(std::uint32_t in_goods);

    std::uint32_t pick_type() const { return pick_type_; }
    const std::shared_ptr<rt::text_field>& question() const { return txt_desc_; }
    const std::shared_ptr<util::gpu::button>& confirm_button() const { return btn_confirm_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;
    void complete_init() override;
    void onShow() override;

private:
    void on_confirm();
    bool pick() const;

    std::uint32_t pick_type_ = 0;
    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<util::gpu::button> btn_confirm_;
    std::shared_ptr<rt::text_field> txt_confirm_;
};

}  // namespace ui::popups::card_pick_confirm
