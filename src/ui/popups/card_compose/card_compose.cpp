/*
 * Supplies the compose rules to the shared card work popup: which cards may be chosen, when the
 * button is live and what it costs. The list holds the two chosen card indices, with -1 for an
 * empty place, and the other methods read them from there instead of keeping copies. After a
 * choice, refresh_step mirrors both into the overview and settles the button; on_action then
 * passes the two indices to the compose overview popup. During a lesson, the same list and buttons
 * also supply the rectangles for its steps.
 */
#include "ui/popups/card_compose/card_compose.h"

#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/compose/local_data.h"
#include "logic/card/local_data.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"

namespace ui::popups::card_compose {

namespace {
using logic::card::card_manager;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// Negative indices, such as the -1 of an empty place, end here and are not looked up in the table.
const logic::card::card_data* row_of(std::int32_t in_card) {
    return 0 > in_card ? nullptr : logic::card::local_data::getInstance().get_data_using_index(in_card);
}

// Made signed so that it compares with the signed COMPOSE_COUNT without a mixed comparison.
std::int64_t copies(std::int32_t in_card) {
    return static_cast<std::int64_t>(logic::card::card_info_manager::getInstance().get_count(in_card));
}

std::string target_caption(std::uint32_t in_target) {
    return logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_CARD_COMPOSE_TARGET),
                                          {std::to_string(in_target)});
}

card_reinforce::reinforce_target::label target_label(std::uint32_t in_target) {
    return {target_caption(in_target), card_reinforce::reinforce_target::TXT_COLOR_DST};
}
}  // namespace

card_compose::card_compose()
    : card_work_popup(config{3, "tab", 169, 150, lang_enum::TXT_CARD_COMPOSE, lang_enum::TXT_DO_CARD_COMPOSE,
                             COMPOSE_COUNT, COMPOSE_COUNT, target_caption(1), target_caption(2), &target_label,
                             TUTO_TYPE_CARD_COMPOSE}) {}

void card_compose::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<card_compose>(popup_enums::POPUP_CARD_COMPOSE);
}

void card_compose::add_contents() { txt_guide_->set_text(logic::lang::text_of(lang_enum::TXT_CARD_COMPOSE_DESC)); }

// Measured while the opening animation still scales the popup, the first
// card's rectangle would put the lesson's frame beside the cards: it waits
// for the animation's end.
void card_compose::on_shown() {
    auto* lessons = lesson();
    gift_cards_pending_ = lessons && STEP_CLICK_COMPOSE_BTN == lessons->current_step();
    // With a tween still running the flag stays set, and onShow does the pointing instead.
    if (gift_cards_pending_ && 0 == tween_state()) show_gift_cards();
}

void card_compose::onShow() {
    card_work_popup::onShow();
    if (gift_cards_pending_) show_gift_cards();
}

void card_compose::show_gift_cards() {
    // The flag falls first, so one opening points at the cards once. The step is checked again
    // because the lesson may have moved on during the animation.
    gift_cards_pending_ = false;
    auto* lessons = lesson();
    if (lessons && STEP_CLICK_COMPOSE_BTN == lessons->current_step())
        tuto_set_step(STEP_EXPLAIN_GIFT_CARD, list_->make_rect_obj(0));
}

void card_compose::on_tab(std::uint32_t in_grade) {
    list_->make(in_grade);
    // The tab is remembered in the card manager, which outlives this popup.
    card_manager::getInstance().set_prev_compose_tab(static_cast<std::int32_t>(in_grade));
}

// Empty places set no limit. With one grade 3 card chosen, grade 3 passes and grade 2 fails; with
// nothing chosen, every grade passes.
bool card_compose::is_enable_grade(std::uint32_t in_grade) const {
    for (std::int32_t target : {list_->card_index_target1(), list_->card_index_target2()}) {
        if (-1 == target) continue;
        const logic::card::card_data* row = row_of(target);
        if (!row || row->grade() != in_grade) return false;
    }
    return true;
}

bool card_compose::is_enabled(const card_reinforce::item& in_item) const {
    const std::int32_t card = in_item.card_index();
    const logic::card::card_data* row = row_of(card);
    // Five copies are enough and four are not. The row test comes first, because the grade is read
    // from the row at the end.
    return row && !card_manager::getInstance().already_equip(card) && COMPOSE_COUNT <= copies(card) &&
           is_enable_grade(row->grade());
}

void card_compose::refresh_step() {
    const std::int32_t first = list_->card_index_target1();
    const std::int32_t second = list_->card_index_target2();
    // The button is reset before anything is checked, so each early return below leaves it
    // disabled and without a price.
    reset_action_btn();
    overview_->set_src(first);
    overview_->set_dst(second);
    if (-1 == first || -1 == second) {
        // While a place is still empty, the list has to refresh which cards can be chosen, since
        // the first choice fixes the grade for the second.
        list_->refresh_enable();
        return;
    }
    const logic::card::card_data* one = row_of(first);
    const logic::card::card_data* two = row_of(second);
    if (!one || !two || COMPOSE_COUNT > copies(first) || COMPOSE_COUNT > copies(second) || one->grade() != two->grade())
        return;
    // Both cards have the same grade at this point, so the first one's grade selects the price for
    // the pair.
    const logic::card::compose::compose_data* cost = logic::card::compose::local_data::getInstance().get_data(one->grade());
    if (!cost) return;
    // The lesson composes without gold, and its button says so.
    if (lesson())
        btn_action_->show_free();
    else
        btn_action_->refresh(cost->cost);
    // Reached only with two valid cards and a price row, after the price has been set.
    btn_action_->set_enabled(true);
}

void card_compose::on_action() {
    const std::int32_t first = list_->card_index_target1();
    const std::int32_t second = list_->card_index_target2();
    if (-1 != first && -1 != second)
        ui::popup::gpu::popup_manager::getInstance().show(
            popup_enums::POPUP_CARD_COMPOSE_OVERVIEW,
            rt::payload_record{{"idx1", std::int64_t{first}}, {"idx2", std::int64_t{second}}});
    // The lesson is advanced whether or not the overview popup was opened.
    tuto_next_step();
}

void card_compose::on_closed() { tuto_next_step(); }

// Each state handled here maps to one lesson step with the rectangle to point at: list entry 0 for
// the source, entry 1 for the second card, then the action button and the close button. Other
// states change nothing.
void card_compose::on_tutorial_state(std::uint32_t in_state) {
    if (STATE_SELECT_SRC == in_state) tuto_set_step(STEP_SELECT_SRC, list_->make_rect_obj(0));
    if (STATE_SELECT_DEST == in_state) tuto_set_step(STEP_SELECT_DEST, list_->make_rect_obj(1));
    if (STATE_READY == in_state) tuto_set_step(STEP_DO_ACTION, make_rect_obj(btn_action_.get()));
    if (STATE_CLOSE == in_state) tuto_set_step(STEP_CLICK_CLOSE, make_rect_obj(btn_close_.get()));
}

}  // namespace ui::popups::card_compose
