#pragma once
// The base of the card popups that stand over the card shop (the equip,
// slot-choice, single list and preview popups): no atlas of their own (the
// shared atlases serve), a 768 x 625 band centred on the screen that is
// their own area for outside taps, contents that fade in and out over
// 0.5 s instead of the pop, and a title and close button at the band's
// top. While one that covers the card shop shows, the shop hides its own
// list and close button ("event_visible_card_shop_object" false, true
// again when it hides).
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::card_equip {

class card_band_popup : public popup::gpu::popup {
public:
    static constexpr double WIDTH = 768;
    static constexpr double HEIGHT = 625;
    static constexpr double FADE_SECONDS = 0.5;
    // Where the two slots' big faces stand in the band: the first centred
    // in its left half, the second in its right half.
    static constexpr double SLOT_Y = 70;
    static double slot_x(std::uint32_t in_slot, double in_scale);

    // in_covers_card_shop: the card shop beneath hides its list and close
    // button while this popup shows.
    explicit card_band_popup(double in_bg_alpha, bool in_covers_card_shop = true);

    // The base show, then the card shop's objects go; false when refused.
    bool show(const rt::payload& in_obj = {}) override;
    // The base hide; the card shop's objects come back once it has begun.
    bool hide(bool in_use_tween = true) override;

    // Tells the card shop whether its own list and close button show.
    static void set_card_shop_objects_visible(bool in_visible);

    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    // No atlas to wait for: contents are built at once.
    void init() override { init_contents(); }
    bool set_group_rect() override;
    bool init_tween() override;
    // The group and the band; a subclass calls it first in init_contents.
    void init_band();
    void init_title(const std::string& in_text);
    // The enlarged close button at the band's top right; its press (once
    // per show) springs, clicks and hides.
    void init_close();
    bool clear() override;

    std::shared_ptr<rt::image> img_band_;
    bool covers_card_shop_;
    // The card shop's objects are hidden for this popup.
    bool did_hide_shop_objects_ = false;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<util::gpu::button> btn_close_;
};

}  // namespace ui::popups::card_equip
