// Boosters, the move limit, held-back help prompts and the HUD's
// arrangement on the real game stage.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/item_manager.h"
#include "logic/tile/tile_enum.h"
#include "stages/game/brain.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"
#include "stages/game/game_ui/hud/survival/hud_survival.h"
#include "stages/game/game_ui/hud/top/hud_top.h"
#include "stages/game/game_ui/hud/top/score_ui.h"
#include "stages/game/game_ui/move_count/move_count.h"
#include "stages/game/game_ui/move_count/move_count_splash.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/state_end_chaser_appear.h"
#include "stages/game/state/state_play.h"
#include "stages/game/stage_field/run_fixture.h"

namespace {

using logic::help::help_enum;
using logic::help::help_manager;

// Drives the game screen's own calls for spending a move, asking for help, using boosters and
// arranging the HUD, and checks the run data and the visible HUD parts right after each call. Each
// test opens a stage first, either a shipped one by its number or its own JSON row, since the
// helpers reach through the open screen. Some tests then force the play state, because a freshly
// opened run is still in its ready mode. The HUD checks run once for each row of a parameter
// table, with a survival stage tested apart.
class stage_field_items_test : public field_test::run_fixture {
protected:
    // Changes the state directly, so no frames of the opening have to pass first.
    static void to_play() {
        screen()->state_machine()->change_state(&stages::game::state::state_play::getInstance());
    }
    static stages::game::scene::ui_scene& hud() { return *screen()->ui_scene(); }
    static std::string splash_text() { return hud().move_count_splash()->text()->text(); }
    static std::string big_text() { return hud().move_count_big()->text()->text(); }
};

// The limit comes from "m": 3. Three calls succeed and leave 2, 1 and 0; the fourth returns false
// and starts the end of the run.
TEST_F(stage_field_items_test, a_limit_of_three_moves_allows_three_and_the_fourth_runs_out) {
    open_own_stage(R"({"i": 9201, "b": 0, "t": 0, "s1": 100, "s2": 200, "s3": 300, "c": "11,12", "m": 3})");
    ASSERT_TRUE(run().use_move_limit());
    ASSERT_EQ(3u, run().remain_move_count());
    for (const std::string left : {"2", "1", "0"}) {
        EXPECT_TRUE(screen()->sub_move_count());
        EXPECT_EQ(left, splash_text()) << "the last five counts each show the splash";
        EXPECT_EQ(left, big_text());
        // Still hidden when the count reaches 0: the notice belongs to the refused move, not to
        // the last allowed one.
        EXPECT_FALSE(hud().out_of_move()->visible());
    }
    EXPECT_EQ(0u, run().remain_move_count());
    EXPECT_FALSE(screen()->sub_move_count()) << "the move after the last";
    // The count is unsigned, so a subtraction on the refused move would wrap to a huge number
    // instead of staying at 0.
    EXPECT_EQ(0u, run().remain_move_count());
    EXPECT_EQ(static_cast<std::uint32_t>(logic::enums::DEAD_REASON_CHASER), run().dead_reason()) << "the run ends";
    // No frame is stepped after the refused move, so the state must change inside sub_move_count
    // itself.
    EXPECT_EQ(&stages::game::state::game_end::state_end_chaser_appear::getInstance(),
              screen()->state_machine()->current_state());
    EXPECT_TRUE(hud().out_of_move()->visible());
    EXPECT_FALSE(hud().move_count_big()->visible());
}

TEST_F(stage_field_items_test, without_a_move_limit_no_counter_moves) {
    open_stage(101);
    ASSERT_FALSE(run().use_move_limit());
    // Compared with its own earlier value, so the test does not depend on what the splash holds
    // before any move is counted.
    const std::string splash = splash_text();
    EXPECT_FALSE(screen()->sub_move_count());
    EXPECT_EQ(splash, splash_text());
    EXPECT_FALSE(hud().out_of_move()->visible());
}

// One request can wait at a time. The second is refused although it is forced, so forcing gets
// past the seen check but not past a request already waiting.
TEST_F(stage_field_items_test, help_asked_for_while_the_run_opens_waits_and_the_first_one_wins) {
    open_stage(101);
    ASSERT_TRUE(screen()->brain().is_ready_mode());
    auto& helps = help_manager::getInstance();
    EXPECT_TRUE(screen()->check_show_help_popup(help_enum::TYPE_CANDY, false));
    EXPECT_FALSE(screen()->check_show_help_popup(help_enum::TYPE_MAGIC_DICE, true));
    EXPECT_EQ(logic::help::to_number(help_enum::TYPE_CANDY), run().reserved_help_type());
    EXPECT_FALSE(run().is_pause());
    EXPECT_FALSE(helps.is_exist(help_enum::TYPE_CANDY)) << "nothing is shown during the opening";

    // The waiting request is not shown by the state change; check_show_reserved_help_popup has to
    // be called once the run has left its ready mode.
    to_play();
    EXPECT_TRUE(screen()->check_show_reserved_help_popup());
    EXPECT_TRUE(helps.is_exist(help_enum::TYPE_CANDY));
    EXPECT_FALSE(helps.is_exist(help_enum::TYPE_MAGIC_DICE));
    // 0 means that nothing is reserved, which is why the next call returns false.
    EXPECT_EQ(0u, run().reserved_help_type());
    EXPECT_TRUE(run().is_pause()) << "the help popup holds the run until it closes";
    EXPECT_FALSE(screen()->check_show_reserved_help_popup()) << "nothing waits any more";
}

TEST_F(stage_field_items_test, a_seen_help_shows_again_only_when_forced) {
    open_stage(101);
    to_play();
    // Records the help as already seen without showing it, so the run is not paused before the
    // first check.
    help_manager::getInstance().push_data(help_enum::TYPE_TILE_BOX, false, false);
    EXPECT_FALSE(screen()->check_show_help_popup(help_enum::TYPE_TILE_BOX, false));
    EXPECT_FALSE(run().is_pause());
    EXPECT_TRUE(screen()->check_show_help_popup(help_enum::TYPE_TILE_BOX, true));
    EXPECT_TRUE(run().is_pause());
    // TYPE_NONE is refused even with force, so a caller with no help to show gets false.
    EXPECT_FALSE(screen()->check_show_help_popup(help_enum::TYPE_NONE, true));
}

TEST_F(stage_field_items_test, the_tile_minus_and_magic_dice_boosters_act_when_used) {
    open_stage(102);
    auto& table = logic::item::item_info_manager::getInstance();
    // Both boosters are made free, so the test needs no stock of them.
    table.set_free(logic::item::item_enum::ITEM_TILE_MINUS, true);
    table.set_free(logic::item::item_enum::ITEM_MAGIC_DICE, true);
    ASSERT_EQ(logic::tile::tile_enum::TILE_NONE, run().ban_tile_index());
    ASSERT_EQ(-1, run().get_magic_dice_row());
    EXPECT_TRUE(logic::item::item_manager::getInstance().use_item(logic::item::item_enum::ITEM_TILE_MINUS));
    // The brain is asked after the booster has acted, so find_ban_tile must still give the same
    // tile with the ban in place.
    EXPECT_EQ(screen()->brain().find_ban_tile(), run().ban_tile_index());
    // Without this line the check above would also pass if both sides were TILE_NONE.
    EXPECT_NE(logic::tile::tile_enum::TILE_NONE, run().ban_tile_index());
    EXPECT_TRUE(logic::item::item_manager::getInstance().use_item(logic::item::item_enum::ITEM_MAGIC_DICE));
    // -1 means no dice row is due. The check only proves that some row is, not which one.
    EXPECT_NE(-1, run().get_magic_dice_row()) << "three dice rows are owed to the board";
}

// One row of the HUD table: the stage and trial flag going in, and the expected visibility of the
// top bar and the chase gauge coming out.
struct arrangement {
    const char* name;
    const char* stage;
    bool trial;
    bool top;
    bool chase_gauge;
};

// GoogleTest finds this by argument type; without it a failing row would be printed as raw bytes.
void PrintTo(const arrangement& in_arrangement, std::ostream* out) { *out << in_arrangement.name; }

class stage_field_hud_test : public stage_field_items_test, public ::testing::WithParamInterface<arrangement> {};

TEST_P(stage_field_hud_test, the_hud_is_arranged_for_the_kind_of_stage) {
    const arrangement& a = GetParam();
    open_own_stage(a.stage);
    // Set after the stage opens and before the HUD is shown, so set_visible_ui has to look at the
    // trial at the time of the call.
    if (a.trial) logic::dress_room::full_set::full_set_manager::getInstance().set_trial(3);
    EXPECT_TRUE(screen()->set_visible_ui(true));
    EXPECT_EQ(a.top, hud().hud_top()->visible());
    EXPECT_EQ(a.chase_gauge, hud().chase_gauge()->visible());
    EXPECT_FALSE(hud().fever_gauge()->visible()) << "no fever outside survival runs";
    EXPECT_FALSE(hud().hud_survival()->visible());
    // Holds for the trial rows too, where the top bar is hidden: the score box stays its child and
    // is hidden with it.
    EXPECT_EQ(hud().hud_top(), screen()->score_ui()->parent()) << "the score box sits in the top bar";
    EXPECT_TRUE(screen()->set_visible_ui(false));
    // Only the chase rows prove something here; in the distance rows the gauge was hidden already.
    EXPECT_FALSE(hud().chase_gauge()->visible());
}

TEST_F(stage_field_items_test, a_survival_run_shows_its_own_bar_with_the_score_and_the_fever_gauge) {
    open_own_stage(R"({"i": 9401, "b": 2, "t": 0, "s1": 100, "s2": 200, "s3": 300, "c": "91,92,93"})");
    EXPECT_TRUE(screen()->set_visible_ui(true));
    EXPECT_TRUE(hud().hud_survival()->visible());
    EXPECT_FALSE(hud().hud_top()->visible());
    EXPECT_TRUE(hud().fever_gauge()->visible());
    EXPECT_FALSE(hud().chase_gauge()->visible());
    // The score box changes its parent with the kind of stage, so it must not be looked for in the
    // top bar alone.
    EXPECT_EQ(hud().hud_survival(), screen()->score_ui()->parent());
}

constexpr const char* DISTANCE_STAGE = R"({"i": 9301, "b": 0, "t": 0, "s1": 100, "s2": 200, "s3": 300, "c": "11,12"})";
// Differs from the distance row in its index, in "b" (4 instead of 0) and in the added c_n, c_f
// and c_t values.
constexpr const char* CHASE_STAGE =
    R"({"i": 9302, "b": 4, "t": 0, "s1": 100, "s2": 200, "s3": 300, "c": "11,12", "c_n": 40, "c_f": 80, "c_t": 5})";

// Crosses the two stages with the trial off and on. The trial takes away the top bar, while the
// chase gauge follows the stage alone. The names become test name suffixes, so they must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(stage_kinds, stage_field_hud_test,
                         ::testing::Values(arrangement{"distance", DISTANCE_STAGE, false, true, false},
                                           arrangement{"chase", CHASE_STAGE, false, true, true},
                                           arrangement{"trial_distance", DISTANCE_STAGE, true, false, false},
                                           arrangement{"trial_chase", CHASE_STAGE, true, false, true}),
                         [](const ::testing::TestParamInfo<arrangement>& in_info) { return in_info.param.name; });

}  // namespace
