/*
 * Turns an item record and the stage's use type into one of the slot's states, shows the matching
 * view and writes the resulting use state back to the record. Both set_info and refresh go through
 * choose_state and then apply_state, while the player's choice enters at set_use or set_unused and
 * skips the choosing. The slot owns its views and they point back to it weakly. The item record
 * belongs to the item manager and is only pointed to.
 */
#include "ui/popups/survival_start_info/item/slot/btn_slot_gpu.h"

#include <string>

#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/log/log_connect_manager.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/survival_start_info/item/slot/item_btn_dont_have.h"
#include "ui/popups/survival_start_info/item/slot/item_btn_lock_gpu.h"
#include "ui/popups/survival_start_info/item/slot/item_btn_unused_gpu.h"
#include "ui/popups/survival_start_info/item/slot/item_btn_used_gpu.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_start_info::item::slot {

namespace {
using logic::item::item_enum;
using ui::util::gpu::util;
}  // namespace

std::shared_ptr<btn_slot_gpu> btn_slot_gpu::create(std::shared_ptr<rt::texture> in_empty,
                                                   std::shared_ptr<rt::texture> in_card,
                                                   std::shared_ptr<rt::texture> in_card_use,
                                                   std::shared_ptr<rt::texture> in_info,
                                                   std::shared_ptr<rt::texture> in_check) {
    // Building takes two steps because init needs a weak pointer to the slot, which can exist only
    // once a shared pointer owns it.
    auto slot = std::make_shared<btn_slot_gpu>();
    slot->init(std::move(in_empty), std::move(in_card), std::move(in_card_use), std::move(in_info),
               std::move(in_check));
    return slot;
}

void btn_slot_gpu::init(std::shared_ptr<rt::texture> in_empty, std::shared_ptr<rt::texture> in_card,
                        std::shared_ptr<rt::texture> in_card_use, std::shared_ptr<rt::texture> in_info,
                        std::shared_ptr<rt::texture> in_check) {
    // The slot owns the views, so a shared pointer back from them would form a cycle that keeps
    // both alive.
    std::weak_ptr<btn_slot_gpu> me = self<btn_slot_gpu>();
    // In state order, so a view's place is its state number.
    views_ = {std::make_shared<item_btn_dont_have>(in_card, in_card_use, in_info, in_check, me),
              std::make_shared<item_btn_unused_gpu>(in_card, in_card_use, in_info, in_check, me),
              std::make_shared<item_btn_used_gpu>(in_card, in_card_use, in_info, in_check, me),
              std::make_shared<item_btn_lock_gpu>(in_card, in_card_use, in_info, in_check, me)};
    for (const auto& view : views_) {
        view->set_visible(false);
        add_child(view);
    }
    img_empty_ = util::init_img_using_texture(self<rt::container>(), in_empty, 0, 10);
}

std::shared_ptr<item_btn_abstract_gpu> btn_slot_gpu::view(unsigned in_state) const {
    // TYPE_EMPTY is 4 and there are four views, so it gives null, which apply_state answers with a
    // reset.
    return in_state < views_.size() ? views_[in_state] : nullptr;
}

// The item's record is not written here. The use type stays as it was, which does no harm as
// choose_state runs only with an item set.
bool btn_slot_gpu::reset() {
    info_ = nullptr;
    state_ = TYPE_EMPTY;
    if (img_empty_) img_empty_->set_visible(true);
    for (const auto& view : views_)
        if (view) view->hide();
    return true;
}

bool btn_slot_gpu::set_info(std::uint32_t in_item_index, std::uint32_t in_use_type) {
    logic::item::item_info_data* info = logic::item::item_info_manager::getInstance().get_info(in_item_index);
    if (!info) {
        reset();
        return false;
    }
    info_ = info;
    use_type_ = in_use_type;
    apply_state(choose_state());
    return true;
}

bool btn_slot_gpu::refresh() {
    if (info_) apply_state(choose_state());
    return true;
}

std::int32_t btn_slot_gpu::get_enable_stage_lv(std::uint32_t in_item_index) {
    // A negative result means no reward type and must be caught before the cast to unsigned below.
    const std::int32_t reward_type = logic::reward::reward_enum::convert_from_item_index(in_item_index);
    if (0 > reward_type) return -1;
    const auto* row = logic::reward::local_data::getInstance().get_data_using_type(static_cast<std::uint32_t>(reward_type));
    return row ? static_cast<std::int32_t>(row->stage_lv()) : -1;
}

// Needs info_ to be set. The order of the checks decides which state wins: an item whose stage is
// not cleared shows as locked even when its count is 0, and the player's earlier choice matters
// only for a held item that is not TYPE_MANUAL.
unsigned btn_slot_gpu::choose_state() const {
    if (item_enum::USE_TYPE_UNABLE == use_type_) return TYPE_LOCK;
    const std::int32_t level = get_enable_stage_lv(info_->index());
    // The test for -1 comes first so that it is never cast to a huge unsigned stage level.
    if (-1 == level ||
        !logic::stage_data::info::stage_info_manager::getInstance().is_clear_stage(static_cast<std::uint32_t>(level), 0))
        return TYPE_LOCK;
    if (0 == info_->count()) return TYPE_DONT_HAVE;
    // A held active item always goes into the run.
    if (item_enum::TYPE_MANUAL == info_->type()) return TYPE_USED;
    if (item_enum::IS_USED_STATE == info_->use_state()) return TYPE_USED;
    // A locked record keeps the earlier choice in its previous use state: used before gives
    // TYPE_USED, anything else TYPE_UNUSED.
    if (item_enum::IS_LOCKED_STATE == info_->use_state())
        return item_enum::IS_USED_STATE == info_->prev_use_state() ? TYPE_USED : TYPE_UNUSED;
    return TYPE_UNUSED;
}

void btn_slot_gpu::apply_state(unsigned in_state) {
    for (const auto& view : views_) view->hide();
    const auto shown = view(in_state);
    // Catches a state without a view as well as a choice made on an empty slot; either way the
    // slot ends up empty and no use state is written.
    if (!shown || !info_) {
        reset();
        return;
    }
    // The view takes the item before it is shown, so it does not appear with the count it had
    // before.
    shown->set_info(info_);
    shown->show();
    if (img_empty_) img_empty_->set_visible(false);
    state_ = in_state;
    // Writing through the record keeps the last choice for the next stage.
    const std::uint32_t use_state = TYPE_USED == in_state   ? item_enum::IS_USED_STATE
                                    : TYPE_LOCK == in_state ? item_enum::IS_LOCKED_STATE
                                                            : item_enum::IS_UNUSED_STATE;
    // TYPE_DONT_HAVE is written as unused, the same as TYPE_UNUSED, so an item the player has none
    // of is not marked as taken along.
    info_->set_use_state(use_state);
}

bool btn_slot_gpu::buy_item() {
    if (!info_) return false;
    // Logged before the shop is asked for, so a press counts even when no shop opens.
    logic::log::log_connect_manager::getInstance().send_action("mini shop " + std::to_string(info_->index()), "");
    return ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_ITEM_SHOP,
                                                             rt::payload(info_->index()));
}

bool btn_slot_gpu::set_use() {
    // The switch comes before the animation: apply_state hides every view, and hiding stops a
    // running tween, so the other order would cut the flip short.
    apply_state(TYPE_USED);
    views_[TYPE_USED]->play_ani();
    return true;
}

bool btn_slot_gpu::set_unused() {
    apply_state(TYPE_UNUSED);
    views_[TYPE_UNUSED]->play_ani();
    return true;
}

std::uint32_t btn_slot_gpu::item_index() const { return info_ ? info_->index() : item_enum::ITEM_NONE; }

bool btn_slot_gpu::is_empty() const { return TYPE_EMPTY == state_; }

bool btn_slot_gpu::clear() {
    for (auto& view : views_) {
        if (!view) continue;
        view->clear();
        view = util::clear_sprite(view);
    }
    img_empty_ = util::clear_img(img_empty_, false);
    // Only the pointer is dropped; the record lives on in the item manager.
    info_ = nullptr;
    use_type_ = 1;
    return true;
}

}  // namespace ui::popups::survival_start_info::item::slot
