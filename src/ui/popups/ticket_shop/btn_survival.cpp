/*
 * Joins a button and an optional padlock in one container and keeps the two in step with the
 * player's stage progress. The constructor builds the padlock from the reward row that opens
 * survival but does not look at the progress, so the owner calls refresh() after building and
 * again when a stage may have been cleared. refresh() uses button_ unchecked and must not follow
 * clear().
 */
#include "ui/popups/ticket_shop/btn_survival.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "ui/util/gpu/caption_rim.h"

namespace ui::popups::ticket_shop {

namespace {
using logic::lang::lang_enum;
using survival_start_info::item::slot::lock_small;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
}  // namespace

btn_survival::btn_survival(const std::shared_ptr<rt::texture>& in_texture, std::function<void()> in_callback)
    : button_(std::make_shared<ui::util::gpu::button>(in_texture)) {
    add_child(button_);
    txt_label_ = std::make_shared<rt::text_field>(button_->width(), button_->height(), logic::lang::text_of(lang_enum::TXT_SURVIVAL_MODE),
                                                  common_lib::font::font_finder::getInstance().title_font_gpu(), 30,
                                                  LABEL_COLOR);
    txt_label_->set_h_align(rt::h_align::center);
    txt_label_->set_v_align(rt::v_align::center);
    txt_label_->set_touchable(false);
    ui::util::gpu::caption_rim::apply(*txt_label_, ui::util::gpu::caption_rim::face_of(in_texture));
    button_->add_child(txt_label_);
    // The level is copied because refresh() needs it later, when the row is no longer at hand. A
    // level of 30 puts "30" into the padlock's text. Without a row lock_ stays null, which
    // refresh() takes as nothing to wait for.
    if (const auto* row = logic::reward::local_data::getInstance().get_data_using_type(
            logic::reward::reward_enum::TYPE_OPEN_SURVIVAL_MODE)) {
        open_stage_lv_ = row->stage_lv();
        lock_ = std::make_shared<lock_small>(logic::lang::lang_format::fill(
            logic::lang::text_of(lang_enum::TXT_OPEN_AFTER_STAGE_CLEAR), {std::to_string(open_stage_lv_)}));
        lock_->set_position(button_->width() - 24, 8);
        // Added after the button, so it is drawn over the button's right end.
        add_child(lock_);
    }
    button_->set_click_callback([fn = std::move(in_callback)](rt::event&) {
        if (fn) fn();
    });
}

void btn_survival::refresh() {
    if (!lock_) {
        button_->set_enabled(true);
        return;
    }
    const bool open = logic::stage_data::info::stage_info_manager::getInstance().is_clear_stage(open_stage_lv_, 0);
    if (open)
        lock_->hide();
    else
        lock_->show();
    button_->set_enabled(open);
}

void btn_survival::clear() {
    // The null checks let clear() run a second time without harm.
    if (button_) button_->set_click_callback({});
    if (lock_) lock_->clear();
    remove_children();
    txt_label_.reset();
    lock_.reset();
    button_.reset();
}

}  // namespace ui::popups::ticket_shop
