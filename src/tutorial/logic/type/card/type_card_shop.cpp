/*
 * Plays the 61-step card-shop lesson from its tables, in a single run of steps across three
 * screens. Steps 0 to 22 talk over the end scene, 23 hands over to the success screen, 24 opens
 * the shop from the map, 25 to 34 talk in the appear field, and from 35 on the guide works over
 * the shop itself. The card layer is made at step 0, though the first frame on it comes at step
 * 38. on_row steps outside the tables just once, at step 24, to open the shop.
 */
#include "tutorial/logic/type/card/type_card_shop.h"

#include <array>

#include "logic/card/card_manager.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/step_words.h"
#include "tutorial/ui/tools/layer_card_shop.h"

namespace tutorial::logic::type::card {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using E = tutorial_enum;
using T = type_card_shop;
using F = ui::tools::layer_card_shop;

// The frog on the end scene, and the heroine and the frog in the shop.
constexpr shows frog(const std::int32_t* in_text) { return bubble(speaker::bubble_down, in_text, 200, 300, 170); }
// Speaks at steps 25 and 32, the first and last spoken lines in the appear field. It differs from
// frog() in its placing numbers, as the shop's field is laid out differently from the end scene.
// in_text is the address of a lang_enum number, so a new line needs a named constant there, not a
// bare literal.
constexpr shows field_kolu(const std::int32_t* in_text) { return bubble(speaker::bubble_down, in_text, 50, 250, 360); }
// Speaks the six lines between them, steps 26 to 31. It takes bubble_up where the other two
// helpers take bubble_down, and stands far lower, at 920 against 250, so the two speakers' bubbles
// do not share a place. Use frog() for his lines on the end scene and this one inside the shop.
constexpr shows field_frog(const std::int32_t* in_text) { return bubble(speaker::bubble_up, in_text, 200, 920, 400); }

// Step | Shows | Mask | Raises | Advances by. Act 1 on the end scene
// (the game screen waits between its states), act 2 in the shop's appear
// field, act 3 over the shop and its popups, whose controls take the
// steps that guide a touch on.
const std::array<step_row, 61> ROWS{{
    {0, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {1, quiet(), block(), state(E::STATE_KOLU_QUESTION), after(1000)},
    {2, kolu(&L::TXT_TUTO_CARD_SHOP_1), tap(), nothing(), touch()},
    {3, frog(&L::TXT_TUTO_CARD_SHOP_2), tap(), nothing(), touch()},
    {4, frog(&L::TXT_TUTO_CARD_SHOP_3), tap(), nothing(), touch()},
    {5, cook_end(&L::TXT_TUTO_CARD_SHOP_4), tap(), nothing(), touch()},
    {6, quiet(), block(), state(E::STATE_CARD_SHOP_FROG_QUESTION), after(1000)},
    {7, frog(&L::TXT_TUTO_CARD_SHOP_5), tap(), nothing(), touch()},
    {8, cook_end(&L::TXT_TUTO_CARD_SHOP_6), tap(), nothing(), touch()},
    {9, lock_killer_end(&L::TXT_TUTO_CARD_SHOP_7), tap(), nothing(), touch()},
    {10, frog(&L::TXT_TUTO_CARD_SHOP_8), tap(), nothing(), touch()},
    {11, kolu(&L::TXT_TUTO_CARD_SHOP_9), tap(), nothing(), touch()},
    {12, frog(&L::TXT_TUTO_CARD_SHOP_10), tap(), nothing(), touch()},
    {13, frog(&L::TXT_TUTO_CARD_SHOP_11), tap(), nothing(), touch()},
    {14, quiet(), block(), state(E::STATE_CARD_SHOP_APPEAR_ICON), after(1000)},
    {15, kolu(&L::TXT_TUTO_CARD_SHOP_12), tap(), nothing(), touch()},
    {16, frog(&L::TXT_TUTO_CARD_SHOP_13), tap(), nothing(), touch()},
    {17, quiet(), block(), state(E::STATE_DISAPPEAR_GHOST), after(1000)},
    {18, kolu(&L::TXT_TUTO_CARD_SHOP_14), tap(), nothing(), touch()},
    {T::STEP_KOLU_MOVE, quiet(), block(), state(E::STATE_CARD_SHOP_KOLU_MOVE), by_state()},
    {20, narration(&L::TXT_TUTO_CARD_SHOP_15), tap_dim_in(), nothing(), touch()},
    {21, narration(&L::TXT_TUTO_CARD_SHOP_16), tap_dim(), nothing(), touch()},
    {22, quiet(), block_undim(), nothing(), after(500)},
    // The success screen's next and close lead to the map, which shows 24.
    {T::STEP_SHOW_RESULT_UI, quiet(), no_mask(), state(E::STATE_RESULT_STOP_HERO), by_screen()},
    // The shop, opening, asks for the next step itself.
    {T::STEP_SHOW_CARD_APPEAR_FIELD, quiet(), no_mask(), nothing(), by_screen()},
    {25, field_kolu(&L::TXT_TUTO_CARD_SHOP_17), tap(), nothing(), touch()},
    {26, field_frog(&L::TXT_TUTO_CARD_SHOP_18), tap(), nothing(), touch()},
    {27, field_frog(&L::TXT_TUTO_CARD_SHOP_19), tap(), nothing(), touch()},
    {28, field_frog(&L::TXT_TUTO_CARD_SHOP_20), tap(), nothing(), touch()},
    {29, field_frog(&L::TXT_TUTO_CARD_SHOP_21), tap(), nothing(), touch()},
    {30, field_frog(&L::TXT_TUTO_CARD_SHOP_22), tap(), nothing(), touch()},
    {31, field_frog(&L::TXT_TUTO_CARD_SHOP_23), tap(), nothing(), touch()},
    {32, field_kolu(&L::TXT_TUTO_CARD_SHOP_24), tap(), nothing(), touch()},
    {33, narration(&L::TXT_TUTO_CARD_SHOP_25), tap_dim_in(), nothing(), touch()},
    {T::STEP_NARRATION3_END, quiet(), block_undim(), nothing(), after(500)},
    {T::STEP_SHOW_CARD_SHOP, quiet(), no_mask(), state(E::STATE_SHOW_CARD_SHOP_UI), after(0)},
    {T::STEP_FROG_EXPLAIN, with_portrait(msg(&L::TXT_TUTO_CARD_SHOP_26), E::MSG_CHARACTER_TYPE_POPO), tap(), nothing(),
     touch()},
    {37, msg(&L::TXT_TUTO_CARD_SHOP_27), tap(), nothing(), touch()},
    // Two free picks: the pick button, the confirm, the pick again.
    {T::STEP_GUIDE_PICK_NORMAL_BTN, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {T::STEP_GUIDE_PICK_CONFIRM_BTN, quiet(), no_mask(), nothing(), by_screen()},
    {T::STEP_SEND_PICK_REQ, quiet(), block(), nothing(), by_screen()},
    {T::STEP_GUIDE_PICK_AGAIN_BTN, quiet(), no_mask(), nothing(), by_screen()},
    {T::STEP_SEND_PICK_REQ2, quiet(), block(), nothing(), by_screen()},
    {T::STEP_GUIDE_EQUIP_BTN, quiet(), no_mask(), nothing(), by_screen()},
    {T::STEP_FROG_EXPLAIN3, msg(&L::TXT_TUTO_CARD_SHOP_31), tap(), nothing(), touch()},
    {45, msg(&L::TXT_TUTO_CARD_SHOP_32), tap(), nothing(), touch()},
    // One free reinforcement, in the reinforce popup.
    {T::STEP_GUIDE_REINFORCE_BTN, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {T::STEP_FROG_EXPLAIN4, msg(&L::TXT_TUTO_CARD_SHOP_33), tap(), nothing(), touch()},
    {48, hiding_msg(quiet()), no_mask(), state(E::STATE_CARD_REINFORCE_SELECT_SRC), by_screen()},
    {T::STEP_GUIDE_REINFORCE_SELECT_SRC, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {50, msg(&L::TXT_TUTO_CARD_SHOP_34), tap(), nothing(), touch()},
    {51, hiding_msg(quiet()), no_mask(), state(E::STATE_CARD_REINFORCE_SELECT_DEST), by_screen()},
    {T::STEP_GUIDE_REINFORCE_SELECT_DEST, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {53, msg(&L::TXT_TUTO_CARD_SHOP_35), tap(), nothing(), touch()},
    {54, hiding_msg(quiet()), no_mask(), state(E::STATE_CARD_REINFORCE_DO_ACTION), by_screen()},
    {T::STEP_GUIDE_REINFORCE_CLICK_ACTION, hiding_msg(quiet()), no_mask(), nothing(), by_screen()},
    {T::STEP_SEND_REINFORCE_REQ, quiet(), block(), nothing(), by_screen()},
    {T::STEP_GUIDE_CLOSE_BTN, msg(&L::TXT_TUTO_CARD_SHOP_36), no_mask(), nothing(), by_screen()},
    // The shop's panels, and the end.
    {58, msg(&L::TXT_TUTO_CARD_SHOP_29), tap(), nothing(), touch()},
    {T::STEP_FROG_EXPLAIN11, msg(&L::TXT_TUTO_CARD_SHOP_30), tap(), nothing(), touch()},
    {T::STEP_END_EXPLAIN, quiet(), no_mask(), nothing(), ends()},
}};

// The card column: frames round what the guide speaks of, holes over
// what the player is to touch.
const std::array<card_step, 16> CARDS{{
    {T::STEP_WILL_BE_START, card_tool::make_layer},
    {T::STEP_GUIDE_PICK_NORMAL_BTN, card_tool::at_bottom, F::TYPE_PICK_BTN, T::PICK_BTN_X, 0, true, 40},
    {T::STEP_GUIDE_PICK_CONFIRM_BTN, card_tool::at_rect, F::TYPE_CONFIRM_BTN, -7, -7, true, 50, 0},
    {T::STEP_GUIDE_PICK_AGAIN_BTN, card_tool::at_rect, F::TYPE_PICK_AGAIN_BTN, -15, -15, true, 40, 0},
    {T::STEP_GUIDE_EQUIP_BTN, card_tool::at_rect, F::TYPE_EQUIP_BTN, 0, 0, true, 40, 0},
    {T::STEP_FROG_EXPLAIN3, card_tool::frame, F::TYPE_EQUIP, 7, 210},
    {T::STEP_GUIDE_REINFORCE_BTN, card_tool::at_bottom, F::TYPE_PICK_BTN, T::REINFORCE_BTN_X, 0, true, 40},
    {T::STEP_GUIDE_REINFORCE_SELECT_SRC, card_tool::at_rect, F::TYPE_REINFORCE_CARD, -10, -20, true, 20, 70},
    {T::STEP_GUIDE_REINFORCE_SELECT_DEST, card_tool::at_rect, F::TYPE_REINFORCE_CARD, -10, -20, true, 20, 70},
    {T::STEP_GUIDE_REINFORCE_CLICK_ACTION, card_tool::at_rect, F::TYPE_REINFORCE_BTN, -2, 0, true, 80, 20},
    {T::STEP_GUIDE_CLOSE_BTN, card_tool::at_rect, F::TYPE_CLOSE_BTN, 0, 0, true, -5, -5},
    {58, card_tool::frame, F::TYPE_STAT, 410, 255},
    {T::STEP_FROG_EXPLAIN11, card_tool::frame, F::TYPE_LIST, 3, 470},
    {T::STEP_FROG_EXPLAIN11, card_tool::frame, F::TYPE_CLICK_BG, 14, 520},
    {T::STEP_FROG_EXPLAIN11, card_tool::frame, F::TYPE_CLICK, 40, 670},
    {T::STEP_FROG_EXPLAIN11, card_tool::frame, F::TYPE_SCROLL, 651, 633},
}};

// A pick or a reinforcement asked for at these steps, and waited for.
constexpr std::array<std::uint32_t, 6> BUSY{T::STEP_GUIDE_PICK_CONFIRM_BTN, T::STEP_SEND_PICK_REQ,
                                            T::STEP_GUIDE_PICK_AGAIN_BTN,   T::STEP_SEND_PICK_REQ2,
                                            T::STEP_GUIDE_REINFORCE_CLICK_ACTION, T::STEP_SEND_REINFORCE_REQ};

}  // namespace

// STEP_END is 61, one past the last step, and each row's number equals its place in ROWS.
// Inserting a step therefore means shifting the later STEP_ constants, the bare numbers in ROWS
// and the bare 58 in CARDS, and raising the array size. Too small a size fails to compile, but too
// large a one quietly adds default rows at the end. BUSY pairs each action's button step with its
// waiting step, as in 39 and 40: a refused pick at either ends the lesson, while the same event at
// step 38 is ignored.
type_card_shop::type_card_shop(ui::tutorial& in_tutorial)
    : card_lesson(tutorial_enum::TYPE_CARD_SHOP, in_tutorial, STEP_END, ROWS, CARDS, BUSY) {}

// The base call draws the step's CARDS entries. Step 38 opens a hole from x 20 to 192 with the
// finger at 60, and step 46 does the same from 385 to 557 with the finger at 425. Step 59 has four
// entries, so four frames appear together, at (3, 470), (14, 520), (40, 670) and (651, 633). Step
// 57 shows its message and the close button's hole at once, with the finger 5 units left of and
// above the handed-in corner.
void type_card_shop::on_row(const step_row& in_row, const rt::payload& in_data) {
    // Runs for each step, though CARDS has no entry for step 24, so nothing is drawn before the
    // shop is opened below. That row is by_screen() with no timer or tap: the lesson stays on 24
    // until the shop asks for 25.
    card_lesson::on_row(in_row, in_data);
    // No pick: the shop shows its appear field with the frog.
    if (STEP_SHOW_CARD_APPEAR_FIELD == in_row.step) ::logic::card::card_manager::getInstance().show_card_shop(-1, -1);
}

}  // namespace tutorial::logic::type::card
