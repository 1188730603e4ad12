#include "ui/popups/card_preview/card_preview.h"

#include "logic/card/card_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_preview {

namespace {
using gpu_util = ui::util::gpu::util;
constexpr double DARK_ALPHA = 1;
constexpr double SHOP_Y = card_equip::card_band_popup::HEIGHT - 60;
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
    std::weak_ptr<card_preview> me = self<card_preview>();
    auto texture = gpu_util::common_texture("btn/btn_type6");
    btn_shop_ = gpu_util::init_text_btn(
        group_, texture,
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_shop();
        },
        logic::lang::text_of(logic::lang::lang_enum::TXT_CARD_SHOP_TITLE), 0, SHOP_Y, 0, 20,
        texture ? texture->width() : 180, 40, 28, 0xFFFFFF);
    if (btn_shop_) {
        btn_shop_->set_x((WIDTH - btn_shop_->width()) / 2);
        btn_shop_->hide();
    }
    complete_init();
}

bool card_preview::show(const rt::payload& in_obj) {
    if (in_obj.has("slot1_index")) {
        cards_ = {static_cast<std::int32_t>(in_obj["slot1_index"].as_int(-1)),
                  static_cast<std::int32_t>(in_obj["slot2_index"].as_int(-1))};
        need_show_shop_btn_ = in_obj["need_show_shop_btn"].as_bool();
    }
    if (!card_band_popup::show(in_obj)) return false;
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]) slots_[i]->set_info(cards_[i], need_show_shop_btn_);
    // The same test as the card shop's own opening.
    if (btn_shop_)
        btn_shop_->set_visible(need_show_shop_btn_ && logic::card::card_manager::getInstance().is_enable_use_card_shop());
    return true;
}

void card_preview::on_shop() {
    if (!act_once()) return;
    press(btn_shop_);
    hide();
    logic::card::card_manager::getInstance().show_card_shop(-1, -1);
}

bool card_preview::clear() {
    for (auto& slot : slots_) {
        if (slot) slot->clear();
        slot = gpu_util::clear_sprite(slot);
    }
    btn_shop_ = gpu_util::clear_text_btn(btn_shop_);
    return card_band_popup::clear();
}

}  // namespace ui::popups::card_preview
