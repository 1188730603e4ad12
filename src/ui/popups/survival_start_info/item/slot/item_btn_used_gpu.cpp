/*
 * Adds a check mark and a breathing picture to the shared slot view, and tells the owning slot
 * when a tap leaves the item home. apply_info ties both the check mark and the card's reaction to
 * the item being passive, while show and hide start and stop the breathing.
 */
#include "ui/popups/survival_start_info/item/slot/item_btn_used_gpu.h"

#include "logic/item/item_enum.h"
#include "ui/popups/survival_start_info/item/slot/btn_slot_gpu.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_start_info::item::slot {

namespace {
using logic::item::item_enum;
using ui::util::gpu::util;
}  // namespace

void item_btn_used_gpu::init_view() {
    if (!check_) return;
    img_check_ = util::init_img_using_texture(self<rt::container>(), check_, -11, 6);
}

void item_btn_used_gpu::apply_info(logic::item::item_info_data& in_info) {
    // A held active item always goes along: its card does not react.
    const bool passive = item_enum::TYPE_AUTO == in_info.type();
    if (btn_card_) btn_card_->set_enabled(passive);
    if (img_check_) img_check_->set_visible(passive);
}

void item_btn_used_gpu::on_click_card() {
    click_sound();
    if (auto slot = owner()) slot->set_unused();
}

void item_btn_used_gpu::show() {
    item_btn_abstract_gpu::show();
    if (!img_item_) return;
    // The resting scale is read once, before the first breath, so later shows cannot take a
    // half-breathed scale for it. A resting scale of 1 breathes between 0.95 and 1.05.
    if (!tween_breath_) {
        breath_scale_ = img_item_->scale_x();
        tween_breath_ = std::make_unique<ui::tween::tween_scale_repeat>(
            img_item_, breath_scale_ - 0.05, breath_scale_ + 0.05, 1.5, img_item_->x(), img_item_->y());
    }
    tween_breath_->start_up();
}

void item_btn_used_gpu::hide() {
    if (tween_breath_) tween_breath_->stop(true);
    item_btn_abstract_gpu::hide();
}

bool item_btn_used_gpu::clear() {
    // The tween works on the picture, so it ends before the base class clears that.
    if (tween_breath_) tween_breath_->clear();
    tween_breath_.reset();
    img_check_ = util::clear_img(img_check_, false);
    return item_btn_abstract_gpu::clear();
}

}  // namespace ui::popups::survival_start_info::item::slot
