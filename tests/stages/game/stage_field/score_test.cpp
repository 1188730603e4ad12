// Score, combo and distance on the real game stage: a shipped distance
// stage opened from its record, its run moved into play, then fed matches,
// combos and rows the way the board feeds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/combo_big/combo_big.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/game/stage_field/run_fixture.h"

namespace {

using logic::help::help_enum;
using logic::help::help_manager;
using logic::score::score_enum;
using stages::game::istage_field;

// Expected scores come from the score table at run time, so the checks follow the loaded data and
// not figures written into the tests.
std::uint32_t entry(logic::score::score_type in_type) {
    return logic::score::local_data::getInstance().get_score(in_type);
}

class stage_field_score_test : public field_test::run_fixture {
protected:
    void SetUp() override {
        // The base fixture comes first: opening a stage and reading the screen both rest on what
        // it sets up.
        run_fixture::SetUp();
        // Stage 1-2: two chapters of 16 rows, a distance stage.
        open_stage(102);
        screen()->state_machine()->change_state(&stages::game::state::state_play::getInstance());
    }
    stages::game::game_ui::combo_big::combo_big& banner() { return *screen()->ui_scene()->combo_big(); }
    static std::size_t combo_help_asked() {
        // Counts the entries and does not just look for one, so a help recorded twice would give 2
        // and fail the tests that expect 1.
        const auto& seen = help_manager::getInstance().data();
        return static_cast<std::size_t>(std::count(seen.begin(), seen.end(), help_enum::TYPE_COMBO));
    }
};

TEST_F(stage_field_score_test, each_step_of_a_chain_adds_one_more_combo_unit_up_to_the_cap) {
    const std::uint32_t unit = static_cast<std::uint32_t>(run().combo_default_score());
    ASSERT_EQ(entry(score_enum::TYPE_COMBO), unit) << "no card and no box add to the unit";
    // With a unit of zero every step would add nothing, and the sums in the loop below would agree
    // without proving anything.
    ASSERT_GT(unit, 0u);
    std::uint32_t combo_score = 0;
    // The chain's step, and the combo score it adds: (step - 1) units, and
    // at the cap of 99 every further step adds 98.
    for (std::uint32_t step = 1; step <= 101; ++step) {
        // Steps 1 to 99 add 0 to 98 units, 4851 together; steps 100 and 101 are both held at 99
        // and add 98 each, so the loop ends at 5047 units.
        const std::uint32_t capped = std::min<std::uint32_t>(step, 99);
        // Taken before the call, so that the gain of this single step is checked as well as the
        // running sum.
        const std::uint32_t before = run().score();
        ASSERT_TRUE(screen()->add_combo(0));
        const std::uint32_t added = (capped - 1) * unit;
        combo_score += added;
        EXPECT_EQ(before + added, run().score()) << "step " << step;
        EXPECT_EQ(combo_score, run().combo_score()) << "step " << step;
        EXPECT_EQ(static_cast<std::int32_t>(capped), screen()->combo()->combo_count_value()) << "step " << step;
        EXPECT_EQ(capped, run().combo_max()) << "step " << step;
        // The big banner only at the tens of the chain, and never past 90.
        EXPECT_EQ(0 == capped % 10 && step == capped, banner().visible()) << "step " << step;
        // Hidden by hand, or a banner left from step 10 would still be visible at step 11, where
        // none is expected.
        banner().hide();
        // The help offered at a tenth combo pauses the run; the pause is lifted so that it does
        // not reach the next step.
        screen()->set_is_pause(false);
    }
    EXPECT_EQ(0, run().get_tile_score(0)) << "a combo's score belongs to no match kind";
}

TEST_F(stage_field_score_test, the_tenth_combo_offers_its_help_once_and_the_twentieth_not_at_all) {
    for (int step = 1; step <= 10; ++step) screen()->add_combo(1);
    EXPECT_TRUE(banner().visible());
    EXPECT_EQ(1u, combo_help_asked());
    EXPECT_TRUE(run().is_pause()) << "a shown help popup holds the run";
    // Lifted here so that the last check sees only a pause made by steps 11 to 20.
    screen()->set_is_pause(false);
    for (int step = 11; step <= 20; ++step) screen()->add_combo(1);
    EXPECT_TRUE(banner().visible()) << "the banner shows at twenty";
    EXPECT_EQ(1u, combo_help_asked());
    EXPECT_FALSE(run().is_pause()) << "the help is not offered again";
}

TEST_F(stage_field_score_test, match_kinds_keep_their_own_sums_and_kind_minus_one_keeps_none) {
    ASSERT_TRUE(screen()->add_score(30, 0));
    ASSERT_TRUE(screen()->add_score(50, 2));
    ASSERT_TRUE(screen()->add_score(70, istage_field::NO_MATCH_KIND));
    // The total takes all three, 30 + 50 + 70; the kinds account for 80 of it, and the 70 without
    // a kind shows up only here.
    EXPECT_EQ(150u, run().score());
    EXPECT_EQ(30, run().get_tile_score(0));
    EXPECT_EQ(0, run().get_tile_score(1));
    EXPECT_EQ(50, run().get_tile_score(2));
    EXPECT_EQ(0, run().get_tile_score(-1));
    EXPECT_DOUBLE_EQ(150, run().total_score());
}

TEST_F(stage_field_score_test, distance_rows_score_and_stop_at_the_stage_distance) {
    const std::uint32_t distance = run().current_stage_distance();
    ASSERT_EQ(32u, distance);
    const std::uint32_t per_row = entry(score_enum::TYPE_DISTANCE);
    // Feeds 37 rows to a stage of 32, one at a time, so the last five arrive when the end is
    // already reached.
    for (std::uint32_t row = 0; row < distance + 5; ++row) screen()->add_distance(1);
    EXPECT_EQ(distance, run().dist()) << "a distance stage never runs past its distance";
    EXPECT_EQ((distance + 5) * per_row, run().dist_score()) << "rows dropped after the end still score";
    EXPECT_DOUBLE_EQ((distance + 5) * per_row, run().total_score());
    // Stays at zero with 37 rows fed, because the distance itself is held at 32.
    EXPECT_EQ(0u, run().remain_distance());
}

}  // namespace
