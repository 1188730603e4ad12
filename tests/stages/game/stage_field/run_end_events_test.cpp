// The game screen's answers to the bus events around a run's end, on the
// real screen: a revival bought in the offer resumes the run through the
// charge (HUD back, chaser reset, moves added only with a move limit,
// score and distance kept; a runaway that escaped comes back), the fail
// path uploads the run's end once however often it is entered and shows
// the stage pass when it is due, before the fail form, and a bought pass
// shows the success form with its one-star result.
#include <gtest/gtest.h>

#include <string>

#include "common_lib/stage/stage_enum.h"

#include "logic/EventIDManager.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_buy/local_data.h"
#include "logic/stage_data/connect_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_data.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "obj/character/runaway/runaway.h"
#include "obj/character/runaway/runaway_list.h"
#include "runtime/events/payload.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/hud/top/hud_top.h"
#include "stages/game/result/fail/form_fail_gpu.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"
#include "stages/game/state/game_end/state_move_succ_hero.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/play_fixture.h"
#include "stages/game/state/ready/state_ready_survival.h"
#include "ui/popups/stage_pass/stage_pass.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using play_test::name_of;
using stages::game::state::state_play;
using ui::popup::gpu::popup_enums;

// These numbers go into the "b" key of the row that road() builds. The chase test relies on 4
// giving the screen a current runaway.
constexpr std::uint32_t BASE_TYPE_DISTANCE = 0;
constexpr std::uint32_t BASE_TYPE_CHASE = 4;

// Stand for the tests that first lose a run and then raise bus events by hand, in place of the
// popups and buttons that would raise them in the game.
class run_end_events_test : public play_test::play_fixture {
protected:
    void SetUp() override {
        play_fixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the rest would run on a stand that was not built.
        if (HasFatalFailure()) return;
        using logic::help::help_enum;
        auto& helps = logic::help::help_manager::getInstance();
        for (const auto type : {help_enum::TYPE_ZIZI, help_enum::TYPE_ZIZI_SLOW})
            helps.push_data(type, false, false);
        // The table's cache name depends on the build: FILENAME plus ".json" in a debug build off
        // mobile, plus "_e.json" otherwise. The file has to be written before load_table is asked
        // for it.
        const bool plain = conf::is_debug() && !conf::is_mobile();
        kolu_test::resource_dirs::write(
            dirs_.cache() / (std::string(logic::stage_buy::local_data::FILENAME) + (plain ? ".json" : "_e.json")),
            kolu_test::table_file_text(kolu_test::shipped_table("stage_buy.json")));
        ASSERT_TRUE(kolu_test::load_table(logic::stage_buy::local_data::getInstance()));
        ui::popups::stage_pass::stage_pass::install();
    }
    // The popup manager is shared by the whole process, so a stage pass left open by a test would
    // still be there for the next one. It goes before the base takes the stand down.
    void TearDown() override {
        ui::popup::gpu::popup_manager::getInstance().remove_item(popup_enums::POPUP_STAGE_PASS);
        play_fixture::TearDown();
    }

    // A stage over the open road; in_extra adds keys of the stage table.
    static std::string road(std::uint32_t in_base_type, const std::string& in_extra = "") {
        // in_extra is pasted straight before the closing brace, so it must bring its own leading
        // comma: road(0, R"(, "m": 30)") ends in "c_t": 10, "m": 30}. The keys s1, s2 and s3 are
        // fixed at 600, 1000 and 1500.
        return R"({"i": 9001, "n": "test", "b": )" + std::to_string(in_base_type) +
               R"(, "t": 0, "s1": 600, "s2": 1000, "s3": 1500, "c": ")" + std::to_string(OPEN_ROAD) +
               R"(", "c_n": 100, "c_f": 200, "c_t": 10)" + in_extra + "}";
    }
    // Assertions inside a helper end the helper and not the test, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop there too. The last state seen has to be play, which also
    // catches a wait that ran out.
    void open_in_play(const std::string& in_row) {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(in_row));
        ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
    }
    void open_shipped_in_play(std::int32_t in_index) {
        ASSERT_NO_FATAL_FAILURE(open_stage(in_index));
        ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
    }
    // The run lost for that reason, through its end states to the result decision.
    void lose(std::uint32_t in_reason) {
        // set_game_end must accept the reason, so the run may not be ending already. The end
        // states then get up to 600 frames to reach state_result, where the tests raise their
        // events.
        ASSERT_TRUE(screen()->set_game_end(in_reason));
        ASSERT_TRUE(frames_until([] { return &stages::game::state::game_end::state_result::getInstance() == current(); },
                                 600));
    }
    // The payload defaults to empty, which is itself a case: a stage buy raised without a value
    // takes another path than one with a score.
    static void raise(const char* in_name, rt::payload in_value = {}) {
        logic::game::game_bus::dispatch_event(in_name, std::move(in_value));
    }
    static auto& popups() { return ui::popup::gpu::popup_manager::getInstance(); }
    static stages::game::scene::result_scene& results() { return *screen()->result_scene(); }
    // Both halves are needed: the form must exist and the scene that holds it must be showing.
    static bool fail_form_shown() { return results().result_fail() && results().visible(); }
};

TEST_F(run_end_events_test, a_revival_resumes_through_the_charge_and_adds_moves_only_with_a_move_limit) {
    struct revival_case {
        const char* what;
        std::string extra;
        bool move_limit;
    };
    // The two rows differ in the "m" key alone, so a difference in the moves afterwards comes from
    // the limit. Both runs use the same process and screen flow, one after the other.
    for (const revival_case& each : {revival_case{"thirty moves", R"(, "m": 30)", true}, revival_case{"no limit", "", false}}) {
        SCOPED_TRACE(each.what);
        ASSERT_NO_FATAL_FAILURE(open_in_play(road(BASE_TYPE_DISTANCE, each.extra)));
        frames(30);
        // Gives the run a score of its own, so that "kept" below compares more than a zero.
        screen()->add_score(250, stages::game::istage_field::NO_MATCH_KIND);
        // Taken before the loss, so the comparisons cover the end states as well as the revival.
        const std::uint32_t score = run().score();
        const std::uint32_t dist = run().dist();
        const std::uint32_t moves = run().remain_move_count();
        ASSERT_NO_FATAL_FAILURE(lose(logic::enums::DEAD_REASON_CHASER));
        ASSERT_TRUE(screen()->chance_scene()->revival()) << "the offer is up";
        EXPECT_FALSE(screen()->hud_top()->visible());

        // The payload carries the bought moves. With a limit and 30 moves left the run goes on
        // with 37; without one the same 7 changes nothing.
        raise(logic::EventIDManager::REVIVAL, rt::payload(7));
        EXPECT_EQ("charge", name_of(current()));
        // The count is 1 in the second case too, since opening a stage starts a run with no
        // revivals behind it.
        EXPECT_EQ(1u, run().revival_count());
        EXPECT_TRUE(screen()->hud_top()->visible()) << "the HUD shows again";
        EXPECT_EQ(nullptr, screen()->chance_scene()->revival()) << "the offer is gone";
        EXPECT_TRUE(screen()->chaser()->visible());
        EXPECT_EQ(logic::enums::hero_start_pos_y(), screen()->hero()->y()) << "she starts again at her height";
        EXPECT_EQ(0, screen()->combo()->combo_count_value());
        EXPECT_EQ(each.move_limit ? moves + 7 : moves, run().remain_move_count());
        EXPECT_EQ(score, run().score());
        EXPECT_EQ(dist, run().dist());
        EXPECT_EQ(static_cast<std::uint32_t>(logic::enums::DEAD_REASON_CHASER), run().dead_reason()) << "kept";
        // Leaves the screen so that the next case opens its stage from outside, as the first one
        // did.
        leave();
    }
}

TEST_F(run_end_events_test, a_revival_after_the_runaway_escaped_brings_it_back_to_the_centre_height) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(road(BASE_TYPE_CHASE)));
    auto& runaways = *screen()->runaway_list();
    auto* runaway = runaways.current_item();
    ASSERT_NE(nullptr, runaway);
    // Puts the runaway far from its usual place, so that finding it at the centre at the end can
    // only come from the revival.
    runaway->set_y(-400);
    ASSERT_NO_FATAL_FAILURE(lose(logic::enums::DEAD_REASON_OUT_OF_SIGHT_RUNAWAY));
    EXPECT_FALSE(runaways.visible());
    // Zero moves are enough here: the resume does not depend on the amount.
    raise(logic::EventIDManager::REVIVAL, rt::payload(0));
    EXPECT_EQ("charge", name_of(current()));
    EXPECT_TRUE(runaways.visible());
    // The middle of its range: with a minimum of 100 and a maximum of 300 it would have to stand
    // at 200.
    EXPECT_DOUBLE_EQ((runaway->min_y() + runaway->max_y()) / 2, runaway->y());
}

TEST_F(run_end_events_test, the_fail_path_uploads_once_and_shows_the_fail_form) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(road(BASE_TYPE_DISTANCE)));
    // Without some gold in the run the upload would book nothing, and one upload could not be told
    // from two.
    screen()->add_gold(40);
    ASSERT_NO_FATAL_FAILURE(lose(logic::enums::DEAD_REASON_CHASER));
    auto& user = logic::user::user_data::getInstance();
    // Read after the loss and before the event, so the difference is what the fail path books and
    // nothing earlier.
    const double gold = user.gold();
    raise(logic::EventIDManager::SHOW_FAIL_POPUP);
    EXPECT_DOUBLE_EQ(gold + run().game_end_data().total_gold(), user.gold()) << "offline, the run's gold is booked";
    EXPECT_GT(user.gold(), gold);
    EXPECT_TRUE(fail_form_shown());
    // The second entry must leave the sum alone. A repeated upload would make it the old gold plus
    // twice the run's total.
    raise(logic::EventIDManager::SHOW_FAIL_POPUP);
    EXPECT_DOUBLE_EQ(gold + run().game_end_data().total_gold(), user.gold()) << "uploaded once";
    // A few frames with the form up, so that its drawing and updating run before the stand is
    // taken down.
    frames(10);
}

TEST_F(run_end_events_test, a_due_stage_pass_comes_before_the_fail_form_and_its_close_uploads_nothing_more) {
    ASSERT_NO_FATAL_FAILURE(open_shipped_in_play(FIRST_STAGE));
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    // Sets the failures directly instead of losing three runs. It has to follow the opening, as
    // the count belongs to the current stage.
    stages.set_current_stage_play_count(3);
    ASSERT_TRUE(ui::popups::stage_pass::stage_pass::is_due()) << "the first world's row offers it at three failures";
    screen()->add_gold(40);
    ASSERT_NO_FATAL_FAILURE(lose(logic::enums::DEAD_REASON_CHASER));
    auto& user = logic::user::user_data::getInstance();
    const double gold = user.gold();
    raise(logic::EventIDManager::SHOW_FAIL_POPUP);
    // The pass may take some frames to show, hence the wait; the fail form is checked after it,
    // when both could have appeared.
    EXPECT_TRUE(frames_until([] { return popups().is_show(popup_enums::POPUP_STAGE_PASS); }, 120));
    EXPECT_FALSE(fail_form_shown()) << "the pass first";
    // The upload has happened by the time the pass shows. This amount is the mark against which
    // the second entry is compared.
    const double booked = user.gold();
    EXPECT_GT(booked, gold);
    EXPECT_EQ(0, stages.current_stage_play_count()) << "the pass starts the count again";

    // Its close goes through the fail path once more.
    raise(logic::EventIDManager::SHOW_FAIL_POPUP);
    // The count was set back to zero by the pass, so it is no longer due and the same event now
    // leads to the form.
    EXPECT_TRUE(fail_form_shown());
    EXPECT_DOUBLE_EQ(booked, user.gold()) << "no second upload";
}

TEST_F(run_end_events_test, a_bought_pass_shows_the_success_form_with_one_star_and_clears_the_offer) {
    ASSERT_NO_FATAL_FAILURE(open_shipped_in_play(FIRST_STAGE));
    ASSERT_NO_FATAL_FAILURE(lose(logic::enums::DEAD_REASON_CHASER));
    rt::payload bought;
    // The score is exactly the first star's threshold, the lowest that earns one star. Both the
    // star count and the total score below follow from it.
    bought.set(logic::stage_data::connect_manager::KEY_SCORE, static_cast<std::int64_t>(run().condition_star1()));
    raise(logic::game::game_enum::EVENT_STAGE_BUY, std::move(bought));
    EXPECT_EQ(1u, run().game_end_data().star_count());
    EXPECT_DOUBLE_EQ(run().condition_star1(), run().game_end_data().total_score());
    ASSERT_NE(nullptr, results().result_success());
    EXPECT_TRUE(results().visible());
    EXPECT_FALSE(screen()->chance_scene()->visible()) << "the offers are cleared";
    frames(10);
}

TEST_F(run_end_events_test, a_stage_buy_without_its_result_goes_the_fail_path) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(road(BASE_TYPE_DISTANCE)));
    ASSERT_NO_FATAL_FAILURE(lose(logic::enums::DEAD_REASON_CHASER));
    // The same event as for a bought pass, but with no KEY_SCORE in its payload. The loss then
    // stands and no success form may be built.
    raise(logic::game::game_enum::EVENT_STAGE_BUY);
    EXPECT_TRUE(fail_form_shown());
    EXPECT_EQ(nullptr, results().result_success());
}

TEST_F(run_end_events_test, a_closed_new_item_popup_sends_only_the_reward_step_on_to_the_walk_off_the_top) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(road(BASE_TYPE_DISTANCE)));
    // The event can arrive while another state runs. Then it must change nothing, or a popup
    // closed in play would end the run.
    raise(logic::game::game_enum::EVENT_HIDE_NEW_ITEM_POPUP);
    EXPECT_EQ("play", name_of(current())) << "no reward step runs";
    // Without a reward the step raises the close itself at once.
    machine().change_state(&stages::game::state::game_end::reward::state_show_reward_popup::getInstance());
    EXPECT_EQ(&stages::game::state::game_end::state_move_succ_hero::getInstance(), current());
}

TEST_F(run_end_events_test, back_restarts_a_survival_run_into_its_wait_and_from_the_wait_leaves_for_the_map) {
    namespace ready = stages::game::state::ready;
    // The stage's row is made by the fixture's stage_row with type 2, which opens in the survival
    // wait and not in play.
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(2, OPEN_ROAD)));
    ASSERT_TRUE(frames_until([] { return &ready::state_ready_survival::getInstance() == current(); }, 600));
    // The wait does not end by itself in this test; the start event takes the run on to play.
    raise(logic::game::game_enum::EVENT_START);
    ASSERT_EQ("play", states_until(&state_play::getInstance()).back());

    int starts = 0;
    // Added after the start raised by hand above, so the count begins at zero and the one start it
    // sees comes from BACK.
    const auto counter = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_START,
                                                                          [&starts](rt::event&) { ++starts; });
    // Set to true first, so that finding it false afterwards proves the restart cleared it.
    ready::state_ready_survival::getInstance().set_need_show_start_popup(true);
    raise(logic::EventIDManager::BACK);
    EXPECT_EQ(1, starts) << "the run starts again";
    EXPECT_FALSE(ready::state_ready_survival::getInstance().need_show_start_popup());
    ASSERT_TRUE(frames_until([] { return &ready::state_ready_survival::getInstance() == current(); }, 600));
    // Restarting keeps the game screen. The second BACK, raised from the wait, is the one that
    // changes the stage to the map.
    EXPECT_EQ(common_lib::stage::stage_enum::ID_FIELD, screens()->current_stage_id());

    raise(logic::EventIDManager::BACK);
    // Still one: leaving from the wait must not start the run again on the way out.
    EXPECT_EQ(1, starts);
    ASSERT_TRUE(frames_until([this] { return common_lib::stage::stage_enum::ID_WORLD == screens()->current_stage_id(); },
                             120));
}

}  // namespace
