#include "tutorial/logic/type/zizi_chase_opening.h"

#include "logic/enums.h"
#include "logic/lang/lang_manager.h"

namespace tutorial::logic::type {

namespace {
// Zizi stops where the heroine starts her runs; the chase brings the
// heroine up to this far above the screen's foot.
constexpr double ZIZI_BUBBLE_ABOVE_FOOT = 600;
constexpr double KOLU_BUBBLE_ABOVE_FOOT = 720;
constexpr double BUBBLE_X = 50;
constexpr double POINTER_X = 300;
}  // namespace

void zizi_chase_opening::on_row(const step_row& in_row, const rt::payload&) {
    if (!in_row.show.text) return;
    const double above_foot = STEP_ZIZI_SAY == in_row.step ? ZIZI_BUBBLE_ABOVE_FOOT : KOLU_BUBBLE_ABOVE_FOOT;
    say_down(::logic::lang::text_of(*in_row.show.text), BUBBLE_X, ::logic::enums::HEIGHT - above_foot, POINTER_X);
}

}  // namespace tutorial::logic::type
