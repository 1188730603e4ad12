/*
 * Runs the compose lesson from three tables: ROWS gives each step its words, mask, raised state
 * and way of advancing, CARDS its frame, finger and hole, and BUSY the steps where a failed
 * compose ends the lesson. card_lesson plays them; on_row adds what step 0 needs beyond the
 * tables, namely the hole over the map icon, the gift cards and the emptied slots. Steps marked
 * by_screen() wait for a card screen to move them on, while touch() steps wait for the player's
 * tap.
 */
#include "tutorial/logic/type/card/type_card_compose.h"

#include <array>

#include "logic/Session.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/layer_card_shop.h"
#include "tutorial/ui/tutorial.h"

namespace tutorial::logic::type::card {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using T = type_card_compose;
using F = ui::tools::layer_card_shop;

// Fills in the help number alone; whatever else raises holds keeps its default, so step 0 marks
// the story and asks for nothing more.
constexpr raises told() {
    return raises{.help = ::logic::help::to_number(::logic::help::help_enum::TYPE_STORY_CARD_COMPOSE)};
}

// Step | Shows | Mask | Raises | Advances by. Step 0 waits on the map for
// the card-shop icon; the card screens take the guided steps on.
const std::array<step_row, 23> ROWS{{
    {T::STEP_CLICK_CARD_SHOP, hiding_msg(quiet()), no_mask(), told(), by_screen()},
    {T::STEP_EXPLAIN_CARD_COMPOSE, msg(&L::TXT_TUTO_CARD_COMPOSE_1), tap(), nothing(), touch()},
    {T::STEP_CLICK_COMPOSE_BTN, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {T::STEP_EXPLAIN_GIFT_CARD, msg(&L::TXT_TUTO_CARD_COMPOSE_2), tap(), nothing(), touch()},
    {4, msg(&L::TXT_TUTO_CARD_COMPOSE_3), tap(), nothing(), touch()},
    {5, msg(&L::TXT_TUTO_CARD_COMPOSE_4), tap(), nothing(), touch()},
    {T::STEP_EVENT_SELECT_SRC, hiding_msg(quiet()), no_mask(), state(E::STATE_CARD_COMPOSE_SELECT_SRC), by_screen()},
    {T::STEP_SELECT_SRC, quiet(), no_mask(), nothing(), by_screen()},
    {T::STEP_EXPLAIN_SELECT_DEST, msg(&L::TXT_TUTO_CARD_COMPOSE_5), tap(), nothing(), touch()},
    {9, hiding_msg(quiet()), no_mask(), state(E::STATE_CARD_COMPOSE_SELECT_DEST), by_screen()},
    {T::STEP_SELECT_DEST, quiet(), no_mask(), nothing(), by_screen()},
    {11, msg(&L::TXT_TUTO_CARD_COMPOSE_6), tap(), nothing(), touch()},
    {12, hiding_msg(quiet()), no_mask(), state(E::STATE_CARD_COMPOSE_READY), by_screen()},
    {T::STEP_DO_ACTION, quiet(), no_mask(), nothing(), by_screen()},
    {14, msg(&L::TXT_TUTO_CARD_COMPOSE_7), tap(), nothing(), touch()},
    {15, hiding_msg(quiet()), no_mask(), state(E::STATE_CARD_COMPOSE_DO_ACTION), by_screen()},
    {T::STEP_CLICK_COMPOSE, quiet(), no_mask(), nothing(), by_screen()},
    {T::STEP_SEND_COMPOSE_REQ, quiet(), block(), nothing(), by_screen()},
    {T::STEP_CLICK_EQUIP, quiet(), no_mask(), nothing(), by_screen()},
    {19, msg(&L::TXT_TUTO_CARD_COMPOSE_8), tap(), nothing(), touch()},
    {20, hiding_msg(quiet()), no_mask(), state(E::STATE_CARD_COMPOSE_CLOSE), by_screen()},
    {T::STEP_CLICK_CLOSE, quiet(), no_mask(), nothing(), by_screen()},
    {T::STEP_CLOSE, quiet(), no_mask(), nothing(), ends()},
}};

// Columns follow card_step: step, tool, frame, x, y, finger, finger_x, finger_y; those left out
// keep their defaults. at_bottom ignores y and finger_y: the compose button's hole runs from x 570
// to 742 with the finger at 610, and the heights come from bottom_frame_y() and bottom_finger_y().
const std::array<card_step, 9> CARDS{{
    {T::STEP_CLICK_CARD_SHOP, card_tool::make_layer},
    {T::STEP_CLICK_COMPOSE_BTN, card_tool::at_bottom, F::TYPE_PICK_BTN, T::COMPOSE_BTN_X, 0, true, 40},
    {T::STEP_EXPLAIN_GIFT_CARD, card_tool::frame_at_rect, F::TYPE_CARD_COMPOSE_GIFT_CARD, -5, -5},
    {T::STEP_SELECT_SRC, card_tool::at_rect, F::TYPE_REINFORCE_CARD, -10, -20, true, 20, 70},
    {T::STEP_SELECT_DEST, card_tool::at_rect, F::TYPE_REINFORCE_CARD, -10, -20, true, 20, 70},
    {T::STEP_DO_ACTION, card_tool::at_rect, F::TYPE_REINFORCE_BTN, -2, 0, true, 80, 20},
    {T::STEP_CLICK_COMPOSE, card_tool::at_rect, F::TYPE_REINFORCE_BTN, 0, 0, true, 80, 20},
    {T::STEP_CLICK_EQUIP, card_tool::at_rect, F::TYPE_EQUIP_BTN, 0, 0, true, 40, 0},
    {T::STEP_CLICK_CLOSE, card_tool::at_rect, F::TYPE_CARD_COMPOSE_CLOSE_BTN, 0, 0, true, 5, -5},
}};

// The compose asked for, and waited for.
constexpr std::array<std::uint32_t, 2> BUSY{T::STEP_CLICK_COMPOSE, T::STEP_SEND_COMPOSE_REQ};

}  // namespace

// STEP_END is one past the last step, 22, and equals the number of rows. The tables have static
// storage, so the spans made from them stay valid.
type_card_compose::type_card_compose(ui::tutorial& in_tutorial)
    : card_lesson(tutorial_enum::TYPE_CARD_COMPOSE, in_tutorial, STEP_END, ROWS, CARDS, BUSY) {}

void type_card_compose::on_row(const step_row& in_row, const rt::payload& in_data) {
    // The base goes first: its make_layer entry for step 0 creates the layer that the finger below
    // is drawn on.
    card_lesson::on_row(in_row, in_data);
    if (STEP_CLICK_CARD_SHOP != in_row.step) return;
    // Only the map's card-shop icon takes a touch.
    const double height = ::logic::enums::HEIGHT;
    // Measured from the foot, so it follows the screen's height: at a height of 1200 the hole
    // spans y 1050 to 1180 and the finger stands at 1080.
    tutorial_->mask().set_info(ICON_X, height - ICON_FROM_FOOT, ICON_WIDTH, ICON_HEIGHT, 0.01);
    if (const auto& layer = tutorial_->layer_card_shop())
        layer->show_help_point(ICON_FINGER_X, height - ICON_FINGER_FROM_FOOT);
    // The material and the empty slots before the flag: the row sets it.
    add_card();
    unequip_card();
}

void type_card_compose::add_card() {
    // A logged-in player's cards go through card_connect_manager; the local counts are then left
    // alone here, or the gift would be added by both paths.
    if (::logic::Session::getInstance().did_login()) {
        ::logic::card::card_connect_manager::getInstance().compose_tuto_add_card();
        return;
    }
    auto& owned = ::logic::card::card_info_manager::getInstance();
    // Ten calls in turn: even i adds card 0, odd i adds card 1, five times each.
    for (int i = 0; i < 2 * GIFT_COPIES; ++i) owned.add_count(0 == i % 2 ? GIFT_CARD_A : GIFT_CARD_B);
}

// Slot 1 is emptied only when it is open: an unforced change of a closed
// slot is refused.
void type_card_compose::unequip_card() {
    auto& cards = ::logic::card::card_manager::getInstance();
    // -1 stands for no card. Both slots get the same unforced call, so a closed one is left as it
    // is while the other is still emptied.
    for (std::uint32_t slot : {::logic::card::card_enum::SLOT1, ::logic::card::card_enum::SLOT2})
        cards.set_equip_index(slot, -1, true, true, true, false);
}

}  // namespace tutorial::logic::type::card
