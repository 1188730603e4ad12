#pragma once
// The card preview (24): a read-only, full-size view of the two cards a
// player wears, opened by a touch on a small pair of equipped cards. With
// {slot1_index, slot2_index, need_show_shop_btn}; when the pair is the
// player's own, slots not open yet show their padlocks and, once the card
// shop is open, the world map's card-shop icon leads into the shop (and
// closes the preview). It changes nothing.
#include <array>
#include <cstdint>
#include <memory>

#include "ui/popups/card_equip/card_band_popup.h"
#include "ui/popups/card_equip/card_slot.h"

namespace ui::hud_icon {
class card_icon;
}

namespace ui::popups::card_preview {

class card_preview : public card_equip::card_band_popup {
public:
    static constexpr double SLOT_SCALE = 0.8;

    card_preview();
    ~card_preview() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<card_equip::card_slot>& slot(std::uint32_t in_slot) const { return slots_[in_slot]; }
    const std::shared_ptr<hud_icon::card_icon>& shop_icon() const { return icon_shop_; }

protected:
    void init_contents() override;

private:
    std::array<std::int32_t, 2> cards_{-1, -1};
    bool need_show_shop_btn_ = false;
    std::array<std::shared_ptr<card_equip::card_slot>, 2> slots_;
    std::shared_ptr<hud_icon::card_icon> icon_shop_;
};

}  // namespace ui::popups::card_preview
