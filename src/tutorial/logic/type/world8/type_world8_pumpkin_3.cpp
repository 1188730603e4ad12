/*
 * Feeds the third pumpkin's story to table_script from rows built at compile time by the same
 * pumpkin_meeting::rows as the second's. Just the lines, the help flag and the type are given
 * here, so a change to that builder reaches both stories.
 */
#include "tutorial/logic/type/world8/type_world8_pumpkin_3.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/type/world8/pumpkin_meeting.h"

namespace tutorial::logic::type::world8 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using pumpkin_meeting::pumpkin;
using self = type_world8_pumpkin_3;

constexpr auto ROWS = pumpkin_meeting::rows(
    {kolu(&L::TXT_TUTO_WORLD8_PUMPKIN3_1),
     pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN3_2),
     pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN3_3),
     kolu(&L::TXT_TUTO_WORLD8_PUMPKIN3_4),
     cook_end(&L::TXT_TUTO_WORLD8_PUMPKIN3_5),
     lock_killer_end(&L::TXT_TUTO_WORLD8_PUMPKIN3_6)},
    pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN3_7),
    {kolu(&L::TXT_TUTO_WORLD8_PUMPKIN3_8),
     kolu(&L::TXT_TUTO_WORLD8_PUMPKIN3_9),
     cook_end(&L::TXT_TUTO_WORLD8_PUMPKIN3_10),
     cook_end(&L::TXT_TUTO_WORLD8_PUMPKIN3_11),
     lock_killer_end(&L::TXT_TUTO_WORLD8_PUMPKIN3_12)},
    ::logic::help::help_enum::TYPE_STORY_WORLD8_PUMPKIN3);

// Six lines come before the parting one here, against nine for the second pumpkin, so step
// constants can't be copied from there. The build stops if the size, the question, the vanishing
// or the run no longer sits where its constant says.
static_assert(self::STEP_END == ROWS.size());
static_assert(tutorial_enum::STATE_CARD_SHOP_FROG_QUESTION == ROWS[self::STEP_PUMPKIN_QUESTION].raise.state);
static_assert(tutorial_enum::STATE_DISAPPEAR_GHOST == ROWS[self::STEP_PUMPKIN_DISAPPEAR].raise.state);
static_assert(tutorial_enum::STATE_RESULT_MOVE == ROWS[self::STEP_RUN].raise.state);

}  // namespace

type_world8_pumpkin_3::type_world8_pumpkin_3(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD8_PUMPKIN3, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world8
