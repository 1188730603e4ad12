/*
 * Builds the second pumpkin's rows at compile time and hands them to table_script with the story's
 * type and step count; the class adds no behaviour of its own. The spoken lines go in as two lists
 * with a single pumpkin line between them, and pumpkin_meeting::rows sets the silent steps around
 * them.
 */
#include "tutorial/logic/type/world8/type_world8_pumpkin_2.h"

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "tutorial/logic/type/world8/pumpkin_meeting.h"

namespace tutorial::logic::type::world8 {

namespace {

using namespace words;
using L = ::logic::lang::lang_enum;
using pumpkin_meeting::pumpkin;
using self = type_world8_pumpkin_2;

constexpr auto ROWS = pumpkin_meeting::rows(
    {kolu(&L::TXT_TUTO_WORLD8_PUMPKIN2_1),
     pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN2_2),
     pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN2_3),
     kolu(&L::TXT_TUTO_WORLD8_PUMPKIN2_4),
     pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN2_5),
     cook_end(&L::TXT_TUTO_WORLD8_PUMPKIN2_6),
     lock_killer_end(&L::TXT_TUTO_WORLD8_PUMPKIN2_7),
     pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN2_8),
     kolu(&L::TXT_TUTO_WORLD8_PUMPKIN2_9)},
    pumpkin(&L::TXT_TUTO_WORLD8_PUMPKIN2_10),
    {kolu(&L::TXT_TUTO_WORLD8_PUMPKIN2_11),
     cook_end(&L::TXT_TUTO_WORLD8_PUMPKIN2_12),
     kolu(&L::TXT_TUTO_WORLD8_PUMPKIN2_13),
     lock_killer_end(&L::TXT_TUTO_WORLD8_PUMPKIN2_14)},
    ::logic::help::help_enum::TYPE_STORY_WORLD8_PUMPKIN2);

// These checks tie the hand-numbered steps to the built rows. A tenth line in the first list would
// break the size of 22; a line moved from one list to the other would keep the size but shift the
// question off step 12.
static_assert(self::STEP_END == ROWS.size());
static_assert(tutorial_enum::STATE_CARD_SHOP_FROG_QUESTION == ROWS[self::STEP_PUMPKIN_QUESTION].raise.state);
static_assert(tutorial_enum::STATE_DISAPPEAR_GHOST == ROWS[self::STEP_PUMPKIN_DISAPPEAR].raise.state);
static_assert(tutorial_enum::STATE_RESULT_MOVE == ROWS[self::STEP_RUN].raise.state);

}  // namespace

type_world8_pumpkin_2::type_world8_pumpkin_2(ui::tutorial& in_tutorial)
    : table_script(tutorial_enum::TYPE_WORLD8_PUMPKIN2, in_tutorial, STEP_END, ROWS) {}

}  // namespace tutorial::logic::type::world8
