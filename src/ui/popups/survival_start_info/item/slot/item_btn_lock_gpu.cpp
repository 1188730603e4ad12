/*
 * Puts a padlock over the shared slot view and keeps its bubble text in step with why the item is
 * closed. apply_info picks the text at each fill, show decides whether the bubble opens by itself,
 * and hide and clear put the bubble away before the base class does its part.
 */
#include "ui/popups/survival_start_info/item/slot/item_btn_lock_gpu.h"

#include <string>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/survival_start_info/item/slot/btn_slot_gpu.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_start_info::item::slot {

namespace {
using logic::lang::lang_enum;
using logic::item::item_enum;
using ui::util::gpu::util;
}  // namespace

void item_btn_lock_gpu::init_view() {
    // The card must not take taps, since touches are meant for the padlock lying over it.
    if (btn_card_) btn_card_->set_enabled(false);
    lock_ = std::make_shared<lock_small>(logic::lang::text_of(lang_enum::TXT_LOCK_ITEM), 60, 74);
    lock_->set_position(23, 23);
    add_child(lock_);
}

void item_btn_lock_gpu::apply_info(logic::item::item_info_data& in_info) {
    auto slot = owner();
    if (!lock_ || !slot) return;
    // An item that cannot be used at all gets the general text, and its opening stage is not
    // looked at.
    if (item_enum::USE_TYPE_UNABLE == slot->use_type()) {
        lock_->set_text(logic::lang::text_of(lang_enum::TXT_LOCK_ITEM));
        return;
    }
    // An item that no stage opens keeps the text it had.
    const std::int32_t level = btn_slot_gpu::get_enable_stage_lv(in_info.index());
    // A level of 12 puts "12" into the text; -1 stands for no opening stage.
    if (-1 != level)
        lock_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_OPEN_AFTER_STAGE_CLEAR),
                                                       {std::to_string(level)}));
}

void item_btn_lock_gpu::show() {
    item_btn_abstract_gpu::show();
    if (!lock_) return;
    auto& helps = logic::help::help_manager::getInstance();
    // Once per player, on the first locked slot shown, the bubble opens by itself.
    if (helps.is_exist(logic::help::help_enum::TYPE_ITEM_LOCK)) {
        lock_->hide_msg(false);
        return;
    }
    lock_->show_msg(true);
    // Recorded right after the bubble opens, so the next locked slot finds the entry and keeps its
    // bubble shut.
    helps.push_data(logic::help::help_enum::TYPE_ITEM_LOCK, true, true);
}

void item_btn_lock_gpu::hide() {
    if (lock_) lock_->hide_msg(false);
    item_btn_abstract_gpu::hide();
}

bool item_btn_lock_gpu::clear() {
    if (lock_) {
        lock_->clear();
        lock_ = util::clear_sprite(lock_);
    }
    return item_btn_abstract_gpu::clear();
}

}  // namespace ui::popups::survival_start_info::item::slot
