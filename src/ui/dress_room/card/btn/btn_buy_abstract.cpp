/*
 * Prices one full set in one currency and carries a press through to the purchase. show() stores
 * the set's index, and refresh() reads its cost into the flags, the price to pay and the price
 * view. A press that passes the enable check goes to the subclass's check_buy(), which runs
 * check_event_expired() before it asks or buys; buy() then hands the index and the currency to
 * set_purchase.
 */
#include "ui/dress_room/card/btn/btn_buy_abstract.h"

#include "logic/event/event_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room::card::btn {

btn_buy_abstract::btn_buy_abstract(enable_fn in_enable_click, const std::shared_ptr<rt::texture>& in_texture,
                                   bool in_is_ruby)
    : enable_click_(std::move(in_enable_click)), is_ruby_(in_is_ruby), texture_(in_texture) {}

// Calls the virtual init_text() and price_look(), which would not reach the subclass from the
// constructor. The press handler holds a weak pointer, so the button does not keep its own owner
// alive.
void btn_buy_abstract::init() {
    std::weak_ptr<btn_buy_abstract> me = self<btn_buy_abstract>();
    btn_ = ui::util::gpu::util::init_btn_using_texture(self<rt::container>(), texture_, nullptr, [me](rt::event&) {
        if (auto button = me.lock()) button->on_press();
    });
    init_text();
    price_view_ = std::make_shared<ui::shop::price_view>(price_look());
    add_child(price_view_);
}

void btn_buy_abstract::show(std::uint32_t in_full_set_index) {
    full_set_index_ = in_full_set_index;
    refresh();
    set_visible(true);
}

bool btn_buy_abstract::refresh() {
    const std::optional<logic::shop::cost_data> cost = set_purchase::cost_of(full_set_index_, is_ruby_);
    // Without a cost the flags, the price and the view keep their last values.
    if (!cost) return false;
    flags_.take(*cost);
    price_to_pay_ = cost->price();
    if (price_view_) price_view_->set_info(&*cost);
    return true;
}

void btn_buy_abstract::on_press() {
    if (enable_click_ && !enable_click_()) return;
    ui::tween::tween_button_manager::getInstance().add(self<rt::display_object>());
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    check_buy(false);
}

bool btn_buy_abstract::check_event_expired() {
    // Copied before refresh() overwrites flags_; otherwise the new cost would be compared with
    // itself.
    const set_purchase::promotion_flags shown = flags_;
    refresh();
    const std::optional<logic::shop::cost_data> cost = set_purchase::cost_of(full_set_index_, is_ruby_);
    if (!cost || !shown.ended_in(*cost)) return true;
    std::weak_ptr<btn_buy_abstract> me = self<btn_buy_abstract>();
    logic::event::event_manager::getInstance().show_expired_popup([me] {
        if (auto button = me.lock()) button->buy_retry();
    });
    return false;
}

// Repeats the last check_buy() with the same confirm choice. refresh() has stored the new flags by
// then, so the retry compares against those.
void btn_buy_abstract::buy_retry() { check_buy(need_confirm_); }

void btn_buy_abstract::buy() { set_purchase::buy(full_set_index_, is_ruby_); }

bool btn_buy_abstract::clear() {
    if (price_view_) price_view_->clear();
    price_view_ = ui::util::gpu::util::clear_sprite(price_view_);
    btn_ = ui::util::gpu::util::clear_btn(btn_);
    enable_click_ = nullptr;
    full_set_index_ = 0;
    price_to_pay_ = 0;
    flags_ = {};
    remove_from_parent();
    return true;
}

}  // namespace ui::dress_room::card::btn
