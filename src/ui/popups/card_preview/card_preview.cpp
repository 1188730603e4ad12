/*
 * Fills a band popup with two card slots and an icon leading to the card shop. The contents are
 * built once with the icon hidden; show() then stores the payload, lets the base popup open, and
 * only afterwards fills the slots and decides on the icon. The same flag drives both the slots'
 * display and the icon, which also needs the card shop to be usable.
 */
#include "ui/popups/card_preview/card_preview.h"

#include "logic/card/card_manager.h"
#include "ui/hud_icon/card_icon.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_preview {

namespace {
using gpu_util = ui::util::gpu::util;
constexpr double DARK_ALPHA = 1;
// Measured up from the band's bottom edge, leaving 10 units free beneath the icon.
constexpr double SHOP_ICON_Y = card_equip::card_band_popup::HEIGHT - hud_icon::card_icon::HEIGHT - 10;
}  // namespace

card_preview::card_preview() : card_band_popup(DARK_ALPHA, false) {}

card_preview::~card_preview() = default;

void card_preview::init_contents() {
    init_band();
    init_close();
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = std::make_shared<card_equip::card_slot>(static_cast<std::int32_t>(i), false);
        slots_[i]->set_scale(SLOT_SCALE);
        slots_[i]->set_position(slot_x(i, SLOT_SCALE), SLOT_Y);
        group_->add_child(slots_[i]);
        slots_[i]->init();
    }
    // Centred under the slots; its own press opens the shop and hides this.
    icon_shop_ = std::make_shared<hud_icon::card_icon>();
    icon_shop_->set_position((WIDTH - hud_icon::card_icon::WIDTH) / 2, SHOP_ICON_Y);
    icon_shop_->set_visible(false);
    group_->add_child(icon_shop_);
    complete_init();
}

bool card_preview::show(const rt::payload& in_obj) {
    // Without slot1_index the cards and the flag from the last call stay in force. With it, a
    // missing slot2_index reads as -1, the same value the slots start with.
    if (in_obj.has("slot1_index")) {
        cards_ = {static_cast<std::int32_t>(in_obj["slot1_index"].as_int(-1)),
                  static_cast<std::int32_t>(in_obj["slot2_index"].as_int(-1))};
        need_show_shop_btn_ = in_obj["need_show_shop_btn"].as_bool();
    }
    if (!card_band_popup::show(in_obj)) return false;
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]) slots_[i]->set_info(cards_[i], need_show_shop_btn_);
    // The same test as the card shop's own opening; the icon's own rule
    // then unlocks it and shows its "N" until it has been pressed.
    if (icon_shop_) {
        if (need_show_shop_btn_ && logic::card::card_manager::getInstance().is_enable_use_card_shop()) {
            icon_shop_->refresh();
            icon_shop_->show();
        } else {
            icon_shop_->hide();
        }
    }
    return true;
}

bool card_preview::clear() {
    // The slots and the icon are released before the base class clears the popup they sit in.
    for (auto& slot : slots_) {
        if (slot) slot->clear();
        slot = gpu_util::clear_sprite(slot);
    }
    if (icon_shop_) {
        icon_shop_->hide();
        icon_shop_->clear();
        icon_shop_->remove_from_parent();
        icon_shop_.reset();
    }
    return card_band_popup::clear();
}

}  // namespace ui::popups::card_preview
