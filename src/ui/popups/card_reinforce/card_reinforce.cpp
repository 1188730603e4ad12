/*
 * Walks the player through choosing a card and a material, then sends the reinforcement. The list
 * holds the two choices, and refresh_step() derives the step, guide text, overview, chance and
 * button from them, so no second copy of the choice is kept here. A press on the button goes
 * through on_action(), up to two questions and send_reinforce(), while a running lesson goes
 * straight to sending. Each stage reads the choices from the list again.
 */
#include "ui/popups/card_reinforce/card_reinforce.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/game/UserCurrency.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_data.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/question.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_reinforce {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::card::card_manager;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// Under the one line of the guide, over the action button.
constexpr double PROBABILITY_X = 388, PROBABILITY_Y = 642, PROBABILITY_WIDTH = 340;
// A card of five copies cannot be raised further.
constexpr std::int64_t MAX_RAISED_COPIES = 4;

// An index of -1 stands for no choice, so negative values give null without a lookup.
const logic::card::card_data* row_of(std::int32_t in_card) {
    return 0 > in_card ? nullptr : logic::card::local_data::getInstance().get_data_using_index(in_card);
}

std::int64_t copies(std::int32_t in_card) {
    return static_cast<std::int64_t>(logic::card::card_info_manager::getInstance().get_count(in_card));
}
}  // namespace

card_reinforce::card_reinforce()
    : card_work_popup(config{4, "tab_s", 151, 135, lang_enum::TXT_CARD_REINFORCE, lang_enum::TXT_DO_CARD_REINFORCE, -1, 1,
                             logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_SRC),
                             logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_DST), &reinforce_target::reinforce_label,
                             TUTO_TYPE_CARD_SHOP}) {}

void card_reinforce::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<card_reinforce>(popup_enums::POPUP_CARD_REINFORCE);
}

void card_reinforce::add_contents() {
    txt_guide_->set_text(logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_DESC1));
    txt_probability_ = gpu_util::init_text(group_, PROBABILITY_X, PROBABILITY_Y, PROBABILITY_WIDTH, 32, 26,
                                           reinforce_target::TXT_COLOR_SRC,
                                           common_lib::font::font_finder::getInstance().title_font_gpu(),
                                           rt::h_align::center, rt::v_align::center);
}

// Opening the popup is what completes this lesson step, so the lesson advances here and only when
// it stands at exactly that step.
void card_reinforce::on_shown() {
    if (auto* lessons = lesson(); lessons && STEP_GUIDE_REINFORCE_BTN == lessons->current_step()) lessons->next_step();
}

void card_reinforce::on_tab(std::uint32_t in_grade) {
    list_->make(in_grade);
    card_manager::getInstance().set_prev_reinforce_tab(static_cast<std::int32_t>(in_grade));
}

// The first matching row wins: a chosen card, an equipped material, a
// card that cannot be raised further.
bool card_reinforce::is_enabled(const item& in_item) const {
    const std::int32_t card = in_item.card_index();
    // Chosen cards pass before the other tests, so a card already picked stays enabled whatever
    // the rules below say of it.
    if (-1 != list_->get_target_index(card)) return true;
    if (STEP_SELECT_DST == step_ && card_manager::getInstance().already_equip(card)) return false;
    // With 5 copies 4 < 5 holds and the card is refused; with 4 copies it can still be chosen and
    // raised to 5. The limit applies only while the card to raise is being picked, not to the
    // material.
    if (STEP_SELECT_SRC == step_ && MAX_RAISED_COPIES < copies(card)) return false;
    return true;
}

// Can be run again after any change of choice, since everything is worked out afresh from the two
// targets. The chance text and the button are reset first, so the early returns below leave no
// chance or price from an earlier pair.
void card_reinforce::refresh_step() {
    const std::int32_t first = list_->card_index_target1();
    const std::int32_t second = list_->card_index_target2();
    if (txt_probability_) txt_probability_->set_text("");
    reset_action_btn();
    if (-1 == first || -1 == second) {
        // The missing first card takes precedence: with only a material chosen, the step is still
        // STEP_SELECT_SRC.
        step_ = -1 == first ? STEP_SELECT_SRC : STEP_SELECT_DST;
        txt_guide_->set_text(logic::lang::text_of(-1 == first ? lang_enum::TXT_CARD_REINFORCE_DESC2
                                                              : lang_enum::TXT_CARD_REINFORCE_DESC3));
        overview_->set_src(first);
        overview_->set_dst(second);
        // is_enabled() depends on step_, so the step has to be settled before the list refreshes
        // its rows.
        list_->refresh_enable();
        return;
    }
    step_ = STEP_CLICK_BTN;
    txt_guide_->set_text(logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_DESC4));
    overview_->set_src(first);
    overview_->set_dst(second);
    const logic::card::card_data* card = row_of(first);
    const logic::card::card_data* material = row_of(second);
    // Both cards must still be owned; otherwise the popup shows the pair but offers no chance or
    // price.
    if (!card || !material || 1 > copies(first) || 1 > copies(second)) return;
    const std::optional<std::int32_t> cost = card_manager::getInstance().reinforce_cost(first);
    // No cost for this card means no reinforcement to offer, so the button is not enabled.
    if (!cost) return;
    const std::int32_t chance = card_manager::calc_card_reinforce_probability(card->grade(), material->grade());
    txt_probability_->set_text(
        logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_RATIO), {std::to_string(chance)}));
    btn_action_->refresh(*cost);
    // Reached only when both rows, the copies and the cost have passed, which is the one way this
    // method enables the button.
    btn_action_->set_enabled(true);
}

void card_reinforce::on_action() {
    const logic::card::card_data* card = row_of(list_->card_index_target1());
    const logic::card::card_data* material = row_of(list_->card_index_target2());
    if (!card || !material) return;
    // The lesson skips the gold test and both questions, and moves on as soon as the request is
    // sent, without waiting for its outcome.
    if (lesson()) {
        send_reinforce(true);
        tuto_next_step();
        return;
    }
    // Having exactly the price is enough: with 500 gold and a cost of 500 the test is false and
    // the flow goes on.
    if (logic::user::user_data::getInstance().gold() < static_cast<double>(btn_action_->cost())) {
        logic::shop::shop_manager::getInstance().show_gold_shortage_popup();
        return;
    }
    // A material of higher grade than the card gets an extra question first: grade 2 raised with
    // grade 3 asks, while 3 with 3 or 3 with 2 goes directly to the usual confirmation.
    if (card->grade() < material->grade()) {
        // The question may outlive this popup, so its callback holds a weak pointer and does
        // nothing once the popup is gone.
        std::weak_ptr<card_reinforce> me = self<card_reinforce>();
        ui::popups::common::show_question(logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_CONFIRM2), [me] {
            if (auto self = me.lock()) self->confirm_reinforce();
        });
        return;
    }
    confirm_reinforce();
}

// The price asked is the one the button shows, and the one the rule charges.
void card_reinforce::confirm_reinforce() {
    const logic::card::card_data* card = row_of(list_->card_index_target1());
    if (!card) return;
    std::weak_ptr<card_reinforce> me = self<card_reinforce>();
    // The text names the price, the card and the count it would reach: a card with 2 copies is
    // announced as 3.
    const std::string text = logic::lang::lang_format::fill(
        logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_CONFIRM1),
        {logic::game::UserCurrency::thousandsSeperate(static_cast<double>(btn_action_->cost())), card->name(),
         std::to_string(copies(list_->card_index_target1()) + 1)});
    ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
        logic::lang::text_of(lang_enum::TXT_CONFIRM), text, [me] {
            if (auto self = me.lock()) self->send_reinforce(false);
        });
}

// The targets are read from the list at this moment, not captured when the question was opened.
void card_reinforce::send_reinforce(bool in_is_tutorial) {
    logic::card::card_connect_manager::getInstance().reinforce(list_->card_index_target1(), list_->card_index_target2(),
                                                               in_is_tutorial);
}

// Turns the states the lesson asks for into steps with a rectangle to point at: 61 gives step 49,
// 62 gives 52 and 63 gives 55. Other states are ignored.
void card_reinforce::on_tutorial_state(std::uint32_t in_state) {
    if (STATE_SELECT_SRC == in_state) tuto_set_step(TUTO_STEP_SELECT_SRC, list_->make_rect_obj(0));
    if (STATE_SELECT_DEST == in_state) tuto_set_step(TUTO_STEP_SELECT_DEST, list_->make_rect_obj(1));
    if (STATE_DO_ACTION == in_state) tuto_set_step(TUTO_STEP_DO_ACTION, make_rect_obj(btn_action_.get()));
}

bool card_reinforce::clear() {
    txt_probability_ = gpu_util::clear_text(txt_probability_);
    // Back to the first step, so is_enabled() applies the rules for choosing the card to raise if
    // the popup is built again.
    step_ = STEP_SELECT_SRC;
    return card_work_popup::clear();
}

}  // namespace ui::popups::card_reinforce
