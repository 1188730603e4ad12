// The result decision on the real game screen: the success form for a run
// with stars; for a lost run the failure count, the tip by the table, and
// the revival step (the offer, or "show_fail_popup" at once after a
// revival or for a chase stage that ended on arrival).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logic/EventIDManager.h"
#include "logic/enums.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_manager.h"
#include "logic/game/game_bus.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/fail_info_manager.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/game/game_enum.h"
#include "logic/survival/survival_my_info.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/user/user_data.h"
#include "stages/game/game_data.h"
#include "stages/game/result/revival/chance_abstract.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/state/game_end/end_fixture.h"
#include "stages/game/state/game_end/fail_tip.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using logic::enums;
using logic::help::help_enum;
using stages::game::state::game_end::fail_tip;
namespace end_state = stages::game::state::game_end;

// Drives a real run to its end and watches which road the decision takes: the success form, a tip,
// the revival offer or the fail event. The fail road leaves nothing here to look at on the screen,
// so it is counted through a bus listener.
class result_test : public end_test::end_fixture {
protected:
    void SetUp() override {
        end_fixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this one has to
        // stop by itself before it touches a half-opened screen.
        if (HasFatalFailure()) return;
        // The failure count lives in a singleton that outlasts a single test. Without the reset, a
        // loss in an earlier test would break the exact counts of 1 and 2 expected below.
        logic::stage_data::info::fail_info_manager::getInstance().reset();
        fail_popups_ = logic::game::game_bus::getInstance().add_listener(logic::EventIDManager::SHOW_FAIL_POPUP,
                                                                         [this](rt::event&) { ++fail_popups_raised_; });
    }
    void TearDown() override {
        // The listener holds this, so the subscription is given up first, before the base class
        // takes the game down.
        fail_popups_ = {};
        end_fixture::TearDown();
    }
    // Ends the run for that reason and lets its end states run into the decision.
    void end_and_decide(std::uint32_t in_reason) {
        // A failed assertion in here ends only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(screen()->set_game_end(in_reason));
        // Runs at most 400 frames and stops as soon as the result state is current. If it never
        // comes, the check by name below prints the state the run got stuck in.
        for (int i = 0; i < 400 && &end_state::state_result::getInstance() != current(); ++i) phone_.frame();
        ASSERT_EQ("result", now());
    }
    // Judged by the revival object in the chance scene. Static, like help_up, so that captureless
    // lambdas and frames_until can use it.
    static bool offer_shown() { return nullptr != screen()->chance_scene()->revival(); }
    static std::uint32_t fail_count() { return logic::stage_data::info::fail_info_manager::getInstance().fail_count(); }
    static bool help_up() {
        return ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_HELP);
    }

    rt::subscription fail_popups_;
    // Grows over the whole test and is not reset between runs; a test with several runs must
    // compare with an earlier value.
    int fail_popups_raised_ = 0;
};

TEST_F(result_test, an_arrival_with_a_star_shows_the_success_form_and_counts_no_failure) {
    ASSERT_NO_FATAL_FAILURE(open_in_play());
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    // The star is a precondition: an arrival alone does not earn the success form, as the test
    // without a star shows.
    ASSERT_LE(1u, run().game_end_data().star_count());
    // Entered by hand instead of through the end states, so the checks see what entering the
    // decision does, with no frame run in between.
    machine().change_state(&end_state::state_result::getInstance());
    EXPECT_TRUE(screen()->brain().is_end_mode());
    EXPECT_TRUE(screen()->brain().is_dont_show_pause_popup_mode());
    ASSERT_NE(nullptr, screen()->result_scene()->result_success());
    EXPECT_TRUE(screen()->result_scene()->visible());
    EXPECT_EQ(0u, fail_count());
    EXPECT_EQ(0, fail_popups_raised_);
    EXPECT_FALSE(offer_shown());
}

// A trial run ends in the trial's closing popup for the stage's own set,
// even when the green bear's costume tile was never picked up.
TEST_F(result_test, a_trial_run_ends_in_the_trial_popup_of_the_stages_set) {
    std::string row = stage_row(logic::stage_data::stage_data_enum::BASE_TYPE_TRIAL, OPEN_ROAD);
    // Six characters are swapped for six, leaving the rest of the row as it was. Should the row
    // ever lose this text, find returns npos and replace throws, so the test cannot quietly run
    // the unchanged stage.
    row.replace(row.find(R"("t": 0)"), 6, R"("t": 8)");
    ASSERT_NO_FATAL_FAILURE(open_own_stage(row));
    states_until(&stages::game::state::state_play::getInstance());
    std::vector<std::pair<unsigned, rt::payload>> asked;
    // Takes the place of the popup hook and notes each request's kind and argument, so the test
    // can check what was asked for.
    logic::game::game_manager::getInstance().set_popup_show([&](unsigned in_kind, rt::payload in_argument) {
        asked.emplace_back(in_kind, std::move(in_argument));
        return false;
    });
    ASSERT_NO_FATAL_FAILURE(end_and_decide(enums::DEAD_REASON_NONE));
    ui::popup::gpu::popup_manager::install_hooks();
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(46u, asked[0].first);
    EXPECT_EQ(3, asked[0].second["full_set_index"].as_int());
    EXPECT_FALSE(asked[0].second["is_start"].as_bool(true));
    EXPECT_EQ(nullptr, screen()->result_scene()->result_success()) << "nothing else";
    EXPECT_FALSE(offer_shown());
}

TEST_F(result_test, a_survival_run_puts_its_score_into_the_players_survival_ranking_rows) {
    logic::user::user_data::getInstance().set_uid("runner");
    logic::survival::survival_my_info::getInstance().set_league(5);
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(2, OPEN_ROAD)));
    states_until(&stages::game::state::ready::state_ready_survival::getInstance());
    // Sent only after the survival ready state is current; play follows from this event, so the
    // order of the waits matters.
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START);
    states_until(&stages::game::state::state_play::getInstance());
    run().set_score(4321);
    ASSERT_NO_FATAL_FAILURE(end_and_decide(enums::DEAD_REASON_CHASER));
    const auto& rankings = logic::survival::survival_ranking_manager::getInstance();
    const double total = run().game_end_data().total_score();
    // A total of zero would let an untouched row pass the comparisons below.
    ASSERT_LT(0, total);
    ASSERT_NE(nullptr, rankings.get_data("runner"));
    // Compared with the total worked out at the end of the run, not with the 4321 set above.
    EXPECT_EQ(total, rankings.get_data("runner")->score());
    EXPECT_EQ(1u, rankings.my_rank_normal());
    ASSERT_NE(nullptr, rankings.get_friend_data("runner"));
    EXPECT_EQ(total, rankings.get_world_data("runner")->score());
    EXPECT_TRUE(offer_shown()) << "a lost survival run is offered its own revival";
}

TEST_F(result_test, a_lost_run_counts_the_failure_and_is_offered_a_revival_once) {
    ASSERT_NO_FATAL_FAILURE(open_in_play());
    ASSERT_NO_FATAL_FAILURE(end_and_decide(enums::DEAD_REASON_CHASER));
    EXPECT_EQ(1u, fail_count());
    EXPECT_EQ(nullptr, screen()->result_scene()->result_success());
    EXPECT_TRUE(offer_shown()) << "no tip for a stage without a level: the offer at once";
    EXPECT_FALSE(screen()->show_chance_popup(enums::DEAD_REASON_NONE)) << "an arrival is offered nothing";
    EXPECT_EQ(0, fail_popups_raised_) << "nothing is uploaded before the offer is answered";

    // The second end of a run that revived goes the fail road at once.
    screen()->chance_scene()->clear();
    // Stands in for an accepted revival: the count goes to 1 and the machine returns to play. The
    // scene was cleared beforehand because a leftover offer would make the last check fail.
    run().set_revival_count(1);
    machine().change_state(&stages::game::state::state_play::getInstance());
    ASSERT_NO_FATAL_FAILURE(end_and_decide(enums::DEAD_REASON_CHASER));
    EXPECT_EQ(2u, fail_count());
    EXPECT_EQ(1, fail_popups_raised_);
    EXPECT_FALSE(offer_shown());
}

TEST_F(result_test, an_arrival_without_a_star_is_offered_nothing_in_a_stage_and_in_a_chase_stage) {
    // A score stage reached with no score: arrival, no star.
    for (std::uint32_t base_type : {0u, 4u}) {
        SCOPED_TRACE(base_type);
        std::string row = stage_row(base_type, OPEN_ROAD);
        row.replace(row.find(R"("t": 0)"), 6, R"("t": 2)");
        ASSERT_NO_FATAL_FAILURE(open_own_stage(row));
        states_until(&stages::game::state::state_play::getInstance(), 900);
        ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
        ASSERT_EQ(0u, run().game_end_data().star_count());
        // Both rounds share one counter, so each expects exactly one more than it found.
        const int before = fail_popups_raised_;
        machine().change_state(&end_state::state_result::getInstance());
        EXPECT_EQ(before + 1, fail_popups_raised_);
        EXPECT_FALSE(offer_shown());
        // The stage is closed before the next round opens its own.
        leave();
        frames(5);
    }
}

TEST_F(result_test, a_monster_hit_shows_its_tip_first_and_the_offer_when_the_tip_closes) {
    ASSERT_NO_FATAL_FAILURE(open_in_play());
    ASSERT_NO_FATAL_FAILURE(end_and_decide(enums::DEAD_REASON_MONSTER));
    EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(help_enum::TYPE_MONSTER));
    ASSERT_TRUE(frames_until(help_up, 120)) << "the monster tip, never seen before";
    EXPECT_FALSE(offer_shown());
    // Closing the tip is what brings the offer; until then the decision is held back.
    ASSERT_TRUE(ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_HELP));
    ASSERT_TRUE(frames_until([] { return offer_shown(); }, 120));
    EXPECT_EQ(0, fail_popups_raised_);
}

// Needs no game screen, since the choice depends only on the values passed in.
TEST(fail_tip_test, the_tip_follows_the_reason_the_stage_level_the_missions_and_the_failures_in_a_row) {
    struct row {
        std::uint32_t reason;
        std::int32_t lv;
        std::uint32_t fails;
        bool move_limit;
        // Lock and bread are mission progress, with -1 for a stage without that mission.
        double lock;
        double bread;
        std::optional<logic::help::help_type> tip;
        // Compared only when a tip is expected, so its value in the rows with none has no effect.
        bool force;
    };
    const std::optional<logic::help::help_type> none;
    // Neighbouring rows differ in little, to pin the limits. At level 45 two failures give nothing
    // and three give the first drag tip. At level 120 the mission with less progress wins: 0.2
    // against 0.5 picks the lock, while 0.5 against 0.5 goes to the bread. A -1 never wins, though
    // it is the smaller number. A monster hit gives its tip even at the first failure, but
    // unforced.
    const row rows[] = {
        {2, 45, 1, false, -1, -1, none, false},
        {2, 45, 2, false, -1, -1, none, false},
        {2, 45, 3, false, -1, -1, help_enum::TYPE_TILE_DRAG1, true},
        {0, 60, 7, false, -1, -1, help_enum::TYPE_TILE_DRAG1, true},
        {2, 29, 9, false, -1, -1, none, false},
        {2, 70, 2, false, -1, -1, none, false},
        {2, 70, 2, true, -1, -1, help_enum::TYPE_TILE_DRAG2, true},
        {2, 110, 2, false, 0.5, -1, help_enum::TYPE_TIP_LOCK, true},
        {2, 110, 2, false, -1, 0.5, none, false},
        {2, 90, 5, true, 0, 0, none, false},
        {2, 120, 2, false, 0, -1, help_enum::TYPE_TIP_LOCK, true},
        {2, 120, 2, false, 0.5, 0.5, help_enum::TYPE_TIP_BREAD, true},
        {2, 120, 2, false, 0.2, 0.5, help_enum::TYPE_TIP_LOCK, true},
        {2, 120, 2, false, -1, 0.1, help_enum::TYPE_TIP_BREAD, true},
        {2, 120, 1, false, 0, 0, none, false},
        {1, -1, 1, false, -1, -1, help_enum::TYPE_MONSTER, false},
        {1, 45, 3, false, -1, -1, help_enum::TYPE_MONSTER, true},
        {3, 45, 9, false, -1, -1, none, false},
        {4, 45, 9, false, -1, -1, none, false},
        {5, 120, 9, false, 0, 0, none, false},
    };
    for (const row& each : rows) {
        SCOPED_TRACE(::testing::Message() << "reason " << each.reason << " lv " << each.lv << " fails " << each.fails);
        const auto chosen = fail_tip::choose({each.reason, each.lv, each.fails, each.move_limit, each.lock, each.bread});
        // Must be fatal: once both sides agree, a chosen tip guarantees that the expected one can
        // be dereferenced below.
        ASSERT_EQ(each.tip.has_value(), chosen.has_value());
        if (!chosen) continue;
        EXPECT_EQ(*each.tip, chosen->type);
        EXPECT_EQ(each.force, chosen->is_force);
    }
}

}  // namespace
