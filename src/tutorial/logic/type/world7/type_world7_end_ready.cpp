/*
 * Supplies two texts and a story id to zizi_chase_opening, whose rows() builds the whole table, so
 * a change to the sequence belongs there.
 */
#include "tutorial/logic/type/world7/type_world7_end_ready.h"

#include "logic/lang/lang_enum.h"

namespace tutorial::logic::type::world7 {

namespace {
using L = ::logic::lang::lang_enum;
constexpr auto ROWS = zizi_chase_opening::rows(&L::TXT_TUTO_WORLD7_END_READY_1, &L::TXT_TUTO_WORLD7_END_READY_2);
}  // namespace

type_world7_end_ready::type_world7_end_ready(ui::tutorial& in_tutorial)
    : zizi_chase_opening(tutorial_enum::TYPE_WORLD7_END_READY, in_tutorial, ROWS) {}

}  // namespace tutorial::logic::type::world7
