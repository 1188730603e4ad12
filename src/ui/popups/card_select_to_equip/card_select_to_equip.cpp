/*
 * Lets the player pick which of two equip slots takes a new card. show stores the card index and
 * subscribes to the card manager's refresh event, which redraws both slots; a press in a slot goes
 * through on_equip to the virtual equip, and an accepted choice closes the popup. The temporary
 * variant shares this path, differing in its overlay, its head and the description under the
 * slots, and overrides equip.
 */
#include "ui/popups/card_select_to_equip/card_select_to_equip.h"

#include "common_lib/font/font_finder.h"
#include "logic/card/card_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/card_equip/card_slot.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_select_to_equip {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::card::card_manager;
constexpr double DARK_ALPHA = 0.6;
constexpr double TEMP_DARK_ALPHA = 1;
constexpr double DESC_HEIGHT = 50;
}  // namespace

card_select_to_equip::card_select_to_equip() : card_select_to_equip(false) {}

card_select_to_equip::card_select_to_equip(bool in_is_temp)
    : card_band_popup(in_is_temp ? TEMP_DARK_ALPHA : DARK_ALPHA), is_temp_(in_is_temp) {}

card_select_to_equip::~card_select_to_equip() = default;

void card_select_to_equip::init_contents() {
    init_band();
    if (!is_temp_) {
        init_title(logic::lang::text_of(logic::lang::lang_enum::TXT_CARD_SELECT));
        init_close();
    }
    // The slots are held by this popup and keep the callback, so it captures a weak pointer; a
    // strong one would keep the popup alive through its own children.
    std::weak_ptr<card_select_to_equip> me = self<card_select_to_equip>();
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = std::make_shared<card_slot>(static_cast<std::int32_t>(i), [me](std::int32_t in_slot) {
            if (auto self = me.lock()) self->on_equip(in_slot);
        });
        slots_[i]->set_scale(SLOT_SCALE);
        slots_[i]->set_position(slot_x(i, SLOT_SCALE), SLOT_Y);
        group_->add_child(slots_[i]);
        slots_[i]->init();
    }
    if (is_temp_) {
        // The button's bottom edge is in the slot's own units, so it is multiplied by SLOT_SCALE
        // (0.8) to get the group's; the gap of 8 is already in group units.
        const double y = SLOT_Y + (card_equip::card_slot::BUTTON_Y + card_equip::card_slot::BUTTON_HEIGHT) * SLOT_SCALE + 8;
        txt_desc_ = gpu_util::init_text(group_, 0, y, WIDTH, DESC_HEIGHT, 28, 0xFFF3D6,
                                        common_lib::font::font_finder::getInstance().string_font_gpu(),
                                        rt::h_align::center, rt::v_align::center);
        txt_desc_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_CARD_CHANGE_TEMP));
    }
    complete_init();
}

bool card_select_to_equip::show(const rt::payload& in_obj) {
    // Kept before the base show: a show made while building still counts.
    if (in_obj.is_number()) card_index_ = static_cast<std::int32_t>(in_obj.as_int(-1));
    if (!card_band_popup::show(in_obj)) return false;
    std::weak_ptr<card_select_to_equip> me = self<card_select_to_equip>();
    refresh_sub_ = card_manager::getInstance().on<card_manager::refresh_event>([me](const card_manager::refresh_event&) {
        if (auto self = me.lock()) self->refresh();
    });
    // The event reports later changes only, so the first fill is done by hand.
    refresh();
    return true;
}

void card_select_to_equip::refresh() {
    for (const auto& slot : slots_)
        if (slot) slot->set_info();
}

void card_select_to_equip::on_equip(std::int32_t in_slot) {
    if (did_click_ || in_slot < 0) return;
    // The click is marked only after the equip is accepted; marking it earlier would lock the
    // player out after a refusal.
    if (!equip(static_cast<std::uint32_t>(in_slot))) return;
    did_click_ = true;
    hide();
}

bool card_select_to_equip::equip(std::uint32_t in_slot) {
    return card_manager::getInstance().set_equip_index(in_slot, card_index_, true, true, true, false);
}

bool card_select_to_equip::hide(bool in_use_tween) {
    // Unsubscribed before the closing tween, so card changes no longer redraw a popup on its way
    // out.
    refresh_sub_.reset();
    return card_band_popup::hide(in_use_tween);
}

bool card_select_to_equip::clear() {
    // Repeated here because clear may run without a hide before it; resetting twice does no harm.
    refresh_sub_.reset();
    for (auto& slot : slots_) {
        if (slot) slot->clear();
        slot = gpu_util::clear_sprite(slot);
    }
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    return card_band_popup::clear();
}

}  // namespace ui::popups::card_select_to_equip
