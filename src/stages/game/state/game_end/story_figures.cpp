/*
 * Sets up the companions and Zizi for the two stories that end worlds 3 and 8, and leaves the
 * stage untouched for other tutorial types. The companions change only their x, while Zizi gets a
 * full position, the caught view and the gold box.
 */
#include "stages/game/state/game_end/story_figures.h"

#include "obj/character/runaway/zizi.h"
#include "stages/game/stage_field.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game::state::game_end {

namespace {
constexpr double COOK_X = 200;
constexpr double LOCK_KILLER_X = 450;
constexpr double ZIZI_X = 314;
constexpr double ZIZI_Y = -170;
}  // namespace

void story_figures::set(stage_field& in_stage) {
    using E = ::tutorial::logic::tutorial_enum;
    const std::uint32_t story = ::tutorial::logic::tutorial_manager::getInstance().current_type();
    if (E::TYPE_WORLD3_END_RESULT != story && E::TYPE_WORLD8_END_RESULT != story) return;
    if (auto* friends = in_stage.friend_list()) {
        using ui::figure::friend_::friend_list;
        if (auto cook = friends->get_item(friend_list::TYPE_COOK)) cook->set_x(COOK_X);
        if (auto killer = friends->get_item(friend_list::TYPE_LOCK_KILLER)) killer->set_x(LOCK_KILLER_X);
    }
    // A Zizi already on the stage is reused, and init_zizi runs only when there is none.
    auto* zizi = in_stage.zizi() ? in_stage.zizi() : in_stage.init_zizi();
    if (!zizi) return;
    zizi->set_position(ZIZI_X, ZIZI_Y);
    zizi->set_view_catch();
    zizi->set_visible_gold_box(true);
}

}  // namespace stages::game::state::game_end
