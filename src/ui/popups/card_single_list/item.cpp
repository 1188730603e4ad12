/*
 * Fills one entry of the single list: a big card face, an equip button and a second button that
 * either reinforces or composes. set_info binds the entry to a card and refresh derives the texts
 * and enabled states from the copies owned and whether the card is worn. Presses pass through
 * may_act, which gives the feedback and allows one action per binding; an accepted action sets
 * did_act_ and hides the owning popup. The owner is reached through a weak pointer and also
 * supplies the target slot and the fling state.
 */
#include "ui/popups/card_single_list/item.h"

#include "conf.h"
#include "logic/Session.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/card_equip/card_slot.h"
#include "ui/popups/card_single_list/card_single_list.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_single_list {

namespace {
using gpu_util = ui::util::gpu::util;
using equip_slot = ui::popups::card_equip::card_slot;
using logic::card::card_enum;
using logic::card::card_manager;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
}  // namespace

void item::init() {
    // A second init keeps the pieces already built.
    if (layer_) return;
    layer_ = std::make_shared<rt::container>();
    frame_ = std::make_shared<card_frame::big::card_frame>();
    layer_->add_child(frame_);
    frame_->init();
    std::weak_ptr<item> weak = weak_from_this();
    // Turns a member function into a button handler. The weak pointer lets a handler outlive the
    // item harmlessly and keeps the buttons from owning it.
    auto on = [weak](void (item::*in_action)()) {
        return [weak, in_action](rt::event&) {
            if (auto self = weak.lock()) ((*self).*in_action)();
        };
    };
    btn_equip_ = gpu_util::init_btn_type7(layer_, equip_slot::EQUIP_BTN_POS_LEFT, equip_slot::BUTTON_Y,
                                          logic::lang::text_of(lang_enum::TXT_DO_EQUIP), on(&item::on_equip));
    // Half a gap right of the middle; with the equip button on the left, the pair leaves
    // BUTTON_GAP between them.
    const double extra_x = WIDTH / 2 + equip_slot::BUTTON_GAP / 2;
    btn_extra_ = gpu_util::init_btn_type4(layer_, extra_x, equip_slot::BUTTON_Y,
                                          logic::lang::text_of(lang_enum::TXT_DO_CARD_REINFORCE), on(&item::on_extra));
#ifdef KOLU_DEBUG_TOOLS
    // A free copy for trying cards out, offline in debug-tools builds only.
    if (conf::is_debug() && !logic::Session::getInstance().did_login()) {
        // It takes the reinforce button's place, at that button's size.
        btn_pick_ = gpu_util::init_text_btn(layer_, gpu_util::common_texture("btn/btn_type6"), on(&item::on_pick),
                                            logic::lang::text_of(lang_enum::TXT_DO_CARD_PICK), extra_x,
                                            equip_slot::BUTTON_Y, 0, 0, equip_slot::BUTTON_WIDTH,
                                            equip_slot::BUTTON_HEIGHT, 26, 0xFFFFFF);
        if (btn_pick_) {
            btn_pick_->set_btn_width(equip_slot::BUTTON_WIDTH);
            btn_pick_->set_btn_height(equip_slot::BUTTON_HEIGHT);
            btn_pick_->set_v_align(rt::v_align::center);
        }
    }
#endif
}

bool item::set_info(const rt::payload& in_info) {
    // A payload that is not a number is looked up as -1; when no row is found, card_ is null and
    // the result is false.
    card_ = logic::card::local_data::getInstance().get_data_using_index(in_info.as_int(-1));
    // Binding a card allows a new action, so an entry reused for another card is not stuck on the
    // earlier press.
    did_act_ = false;
    return card_ != nullptr && refresh();
}

bool item::refresh() {
    auto owner = owner_.lock();
    // During a fast fling nothing is drawn and the result is false, although card_ is already
    // bound; the popup's list refresh after the fling fills the entry in.
    if (!card_ || !frame_ || (owner && owner->is_strong_auto_move())) return false;
    frame_->set_info_using_data(card_, true);
    const auto& cards = card_manager::getInstance();
    const std::uint64_t copies = logic::card::card_info_manager::getInstance().get_count(card_->index());
    const bool worn = cards.already_equip(card_->index());
    btn_equip_->set_text(logic::lang::text_of(worn ? lang_enum::TXT_EQUIP : lang_enum::TXT_DO_EQUIP));
    // A worn card or one without copies keeps its button visible but disabled, so on_equip is
    // reached only with an owned card that is not worn.
    btn_equip_->set_enabled(!worn && 0 < copies);
    btn_equip_->set_visible(true);
    // The limit itself still reinforces: with exactly MAX_REINFORCE_COUNT copies the button
    // reinforces, and one more copy turns it into compose. on_extra acts on this stored choice, so
    // text and action agree.
    extra_type_ = equip_slot::MAX_REINFORCE_COUNT < copies ? EXTRA_COMPOSE : EXTRA_REINFORCE;
    btn_extra_->set_text(logic::lang::text_of(EXTRA_COMPOSE == extra_type_ ? lang_enum::TXT_DO_CARD_COMPOSE
                                                                            : lang_enum::TXT_DO_CARD_REINFORCE));
    // Composing is closed to SS cards and to a worn card. A worn card above the limit thus shows
    // the compose text on a disabled button, while at or below the limit it can still be
    // reinforced.
    const bool compose_refused = EXTRA_COMPOSE == extra_type_ && (card_enum::GRADE_SS == card_->grade() || worn);
    btn_extra_->set_enabled(0 < copies && !compose_refused);
    btn_extra_->set_visible(true);
    // The pick button exists only in some debug-tools sessions, so it is null-checked here and
    // wherever the buttons are walked.
    if (btn_pick_) btn_pick_->set_visible(true);
    return true;
}

bool item::reset() {
    // Blanks the entry but leaves card_ bound, so a later refresh can draw the same card again.
    if (frame_) frame_->reset();
    for (const auto& button : {btn_equip_, btn_extra_, btn_pick_})
        if (button) button->set_visible(false);
    return true;
}

bool item::may_act(const std::shared_ptr<util::gpu::text_button>& in_button) const {
    // The button's tween and the sound come before the check, so even a press that is turned down
    // gives feedback.
    ui::tween::tween_button_manager::getInstance().add(in_button);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CARD_EQUIP);
    return !did_act_ && card_;
}

// A slot given by the popup wins. Otherwise the first free one is taken, and -1 means both are
// full and the player must choose.
std::int32_t item::choose_slot() const {
    auto owner = owner_.lock();
    if (owner && -1 != owner->slot_index()) return owner->slot_index();
    const auto& cards = card_manager::getInstance();
    // While the second slot is closed, SLOT1 is returned even when occupied, so the new card
    // replaces the one worn there.
    if (!cards.is_enable_use_additional_slot() || -1 == cards.get_equip_index(card_enum::SLOT1))
        return static_cast<std::int32_t>(card_enum::SLOT1);
    if (-1 == cards.get_equip_index(card_enum::SLOT2)) return static_cast<std::int32_t>(card_enum::SLOT2);
    return -1;
}

void item::on_equip() {
    if (!may_act(btn_equip_)) return;
    const auto card = static_cast<std::int32_t>(card_->index());
    const std::int32_t slot = choose_slot();
    if (-1 == slot) {
        // Nothing is equipped here: the choice popup gets the card index and does it, while this
        // list closes as after an accepted action.
        ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_CARD_SELECT_TO_EQUIP,
                                                          rt::payload(std::int64_t{card}));
    } else if (!card_manager::getInstance().set_equip_index(static_cast<std::uint32_t>(slot), card, true, true, true,
                                                              false)) {
        // Refused with its message: the list stays for another card.
        return;
    }
    // Reached only once the card is equipped or handed on; the refused case returned earlier with
    // did_act_ still false, so another press works.
    did_act_ = true;
    if (auto owner = owner_.lock()) owner->hide();
}

void item::on_extra() {
    if (!may_act(btn_extra_)) return;
    const auto grade = static_cast<std::int32_t>(card_->grade());
    const auto card = static_cast<std::int32_t>(card_->index());
    auto& cards = card_manager::getInstance();
    if (EXTRA_COMPOSE == extra_type_)
        cards.show_compose(grade, card);
    else
        cards.show_reinforce(grade, card);
    // Set right after the other popup is asked for, so a second press during the closing tween
    // cannot open it twice.
    did_act_ = true;
    if (auto owner = owner_.lock()) owner->hide();
}

void item::on_pick() {
    if (!may_act(btn_pick_)) return;
    did_act_ = true;
    if (auto owner = owner_.lock()) owner->hide();
    const auto card = static_cast<std::int32_t>(card_->index());
    // The copy is added before the pick is announced, so listeners that read the count find the
    // new one.
    logic::card::card_info_manager::getInstance().add_count(card);
    card_manager::getInstance().dispatch_pick(card, card_enum::PICK_TYPE_NORMAL);
}

bool item::clear() {
    if (frame_) frame_->clear();
    frame_ = gpu_util::clear_sprite(frame_);
    btn_equip_ = gpu_util::clear_text_btn(btn_equip_);
    btn_extra_ = gpu_util::clear_text_btn(btn_extra_);
    btn_pick_ = gpu_util::clear_text_btn(btn_pick_);
    // With card_ null, may_act and refresh both return false from here on.
    card_ = nullptr;
    return list_item::clear();
}

}  // namespace ui::popups::card_single_list
