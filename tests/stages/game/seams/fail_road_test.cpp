// Runs that are lost, on the real game screen, each uploaded exactly once:
// blocked on a road of one creature kind, the struggle, the chaser's catch
// and the result; the revival offer's free escape back into play through
// the charge and the retry's time stop, and the second loss straight to the
// fail form; the offer closed; the stage pass bought instead; a run left
// through the pause popup, which uploads nothing; the back key on the offer
// and on the fail form, as their close (on the README's phone as well);
// and the offer, the stage pass and the fail form without their art, each
// leading on as its close would.
#include <gtest/gtest.h>

#include "common_lib/stage/stage_enum.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_buy/local_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_data.h"
#include "logic/world_tables_fixture.h"
#include "obj/character/hero/hero.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/obj/finish_line.h"
#include "stages/game/game_ui/hud/btm/hud_btm.h"
#include "stages/game/result/fail/form_fail_gpu.h"
#include "stages/game/result/revival/btn/btn_escape.h"
#include "stages/game/result/revival/chance_abstract.h"
#include "stages/game/result/revival/revival_gpu.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/seams/seam_fixture.h"
#include "support/readable_text.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/pause/pause.h"
#include "ui/popups/stage_pass/btn_pass.h"
#include "ui/popups/stage_pass/stage_pass.h"

namespace {

using common_lib::stage::stage_enum;
using stages::game::state::state_play;
using strings = seam_test::strings;
namespace end_state = stages::game::state::game_end;

// Fixture for the lost runs. A test opens a stage, lets the game play until a predicate turns
// true, presses a button and lets it play on. What it checks are lists of state names: the states
// passed through, those current when an event was raised, and those in which a run was uploaded.
// Such a list pins both place and count, since {"result"} fails on a missing entry as well as on a
// second one.
class fail_road_test : public seam_test::seam_fixture {
protected:
    using seam_fixture::seam_fixture;

    // The base fixture goes first because the steps below use what it sets up. A fatal assertion
    // inside it leaves that function but not this one, hence the check before going on.
    void SetUp() override {
        seam_fixture::SetUp();
        if (HasFatalFailure()) return;
        ui::popups::stage_pass::stage_pass::install();
        // A player who has been blocked before: the block's help does not
        // stop the struggle.
        logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_BLOCK_TILE, false, false);
    }

    // Borrowed pointer, null while there is no chance scene or no offer in it. The tests ask again
    // at the point of use instead of keeping it across frames.
    static stages::game::result::revival::chance_abstract* offer() {
        auto* chances = screen()->chance_scene();
        return chances ? chances->revival().get() : nullptr;
    }
    // Being visible is not enough: an offer that is not yet built, or whose tween state is not
    // zero, counts as not ready, so no test presses a button too early.
    static bool offer_ready() {
        auto* shown = offer();
        return shown && shown->visible() && shown->is_built() && 0 == shown->tween_state();
    }
    static stages::game::result::fail::form_fail_gpu* fail_form() {
        auto* results = screen()->result_scene();
        return results ? results->result_fail() : nullptr;
    }
    // The form's own flag does not tell whether its scene is visible, so both are asked. A
    // non-null form already implies a non-null result scene, which makes the second lookup safe to
    // dereference.
    static bool fail_form_shown() {
        auto* form = fail_form();
        return form && form->visible() && screen()->result_scene()->visible();
    }

    // From the opening of a blocked run to the revival offer, ready to be pressed.
    strings lose_to_offer(const std::string& in_row) {
        // Fatal assertions cannot be used in a function that returns a value, so a failed opening
        // returns an empty road. Callers must check HasFatalFailure() right after the call, before
        // they touch the offer.
        open_own_stage(in_row);
        if (HasFatalFailure()) return {};
        strings road = road_until(offer_ready);
        // The road is already recorded here, so these extra frames add no state to the list that
        // is returned.
        frames(30);
        return road;
    }
    // The offer's plain escape: free on the day's first revival.
    void press_escape() { tap_on(*offer()->escape_button()->btn()); }
    // Raises the back event on the game bus directly, without running a frame. Several calls in a
    // row therefore reach the game with no frame between them.
    static void back() { logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN); }
    static bool paused() { return ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_PAUSE); }

    // Back on the offer takes the fail road as its close does, once however
    // often it is pressed; back on the fail form leaves for the map as its
    // close does. Neither pauses.
    void expect_back_closes_the_offer_and_the_fail_form() {
        // The fatal assertions below leave this helper alone, not the test that called it, so a
        // test should do nothing after it that relies on its success.
        lose_to_offer(road_row(ONE_KIND));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(offer_ready());
        // Three presses within one frame: the single "result" expected below for the fail event
        // and for the upload shows that the second and third press had no effect.
        for (int press = 0; press < 3; ++press) back();
        ASSERT_TRUE(frames_until(fail_form_shown, 600)) << "the offer closed by back";
        // Still zero, so back was taken as a refusal and not as an accepted revival.
        EXPECT_EQ(0u, run().revival_count());
        EXPECT_EQ((strings{"result"}), states_at(logic::EventIDManager::SHOW_FAIL_POPUP));
        EXPECT_EQ((strings{"result"}), uploads_);
        EXPECT_FALSE(paused());
        // The form can be visible before its close button is, so the button is waited for
        // separately.
        ASSERT_TRUE(frames_until([] { return fail_form()->close_button() && fail_form()->close_button()->visible(); }));
        frames(60);
        for (int press = 0; press < 2; ++press) back();
        ASSERT_TRUE(frames_until([] { return stage_enum::ID_WORLD == screens()->current_stage_id(); }, 600))
            << "the fail form closed by back";
        // Two presses, one entry: a second way back would make this list two names long.
        EXPECT_EQ((strings{"result"}), states_at(logic::EventIDManager::BACK)) << "one way back";
        EXPECT_FALSE(paused());
        EXPECT_EQ(1u, ends_received(1).size());
    }
};

class fail_road_small_phone_test : public fail_road_test {
protected:
    // TEST_F needs a fixture that can be built without arguments, so the size is fixed here and
    // handed on through the constructor that fail_road_test inherits from seam_fixture.
    fail_road_small_phone_test() : fail_road_test(384, 683) {}
};

TEST_F(fail_road_test, the_back_key_closes_the_offer_and_then_the_fail_form_as_their_close_does) {
    expect_back_closes_the_offer_and_the_fail_form();
}

TEST_F(fail_road_small_phone_test, the_back_key_closes_the_offer_and_then_the_fail_form_as_their_close_does) {
    expect_back_closes_the_offer_and_the_fail_form();
}

TEST_F(fail_road_test, a_blocked_run_is_revived_once_for_free_and_its_second_loss_goes_straight_to_the_fail_form) {
    // The road is kept here because it is the whole opening of a run, from the first state to the
    // result. The other tests discard it.
    const strings first_loss = lose_to_offer(road_row(ONE_KIND));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ((strings{"chaser appear", "run", "backstep", "start", "play", "struggle", "end chaser appear", "end",
                       "result"}),
              first_loss);
    // The list above ends in "result" whether or not the offer came up, so the offer is checked by
    // itself before it is used.
    ASSERT_TRUE(offer_ready());
    EXPECT_EQ(0u, run().game_end_data().star_count());
    EXPECT_TRUE(uploads_.empty()) << "nothing is uploaded while the offer stands";
    EXPECT_TRUE(states_at(logic::EventIDManager::SHOW_FAIL_POPUP).empty());
    // Taken before the escape is pressed, to compare after the revival: score and rows may grow
    // but not shrink, and the chapter must be the same.
    const std::uint32_t score = run().score();
    const std::uint32_t rows = run().dist();
    const std::uint32_t chapter = run().current_level();

    press_escape();
    // A road starts with the state that is current when the wait begins and ends with the one
    // waited for. That is why "result" opens this list, and why "play", which closes it, opens the
    // next one.
    const strings revived = road_to(state_play::getInstance());
    EXPECT_EQ((strings{"result", "charge", "time stop", "time stop end", "play"}), revived);
    EXPECT_EQ((strings{"result"}), states_at("revival")) << "the revival comes after the offer, in the result";
    EXPECT_EQ(1u, run().revival_count());
    EXPECT_LE(score, run().score());
    EXPECT_LE(rows, run().dist());
    EXPECT_EQ(chapter, run().current_level());
    EXPECT_TRUE(uploads_.empty());

    // Waits for the fail form and not for the offer. Had a second offer come up, the run would
    // stay on it and the checks below would fail.
    const strings second_loss = road_until(fail_form_shown);
    EXPECT_EQ((strings{"play", "struggle", "end chaser appear", "end", "result"}), second_loss);
    // This covers both losses: the first ended in a revival and raised no fail event, as checked
    // above, so the one entry belongs to the second.
    EXPECT_EQ((strings{"result"}), states_at(logic::EventIDManager::SHOW_FAIL_POPUP)) << "no second offer";
    EXPECT_FALSE(offer_ready());
    EXPECT_EQ((strings{"result"}), uploads_) << "exactly one upload, on the fail road";
    const auto ends = ends_received(1);
    ASSERT_EQ(1u, ends.size());
    // The fields of the uploaded request are compared as text, hence "0" in quotes.
    EXPECT_EQ("0", ends[0].field("is_arrived"));
    EXPECT_EQ("0", ends[0].field("star"));

    ASSERT_TRUE(frames_until([] { return fail_form()->close_button() && fail_form()->close_button()->visible(); }));
    EXPECT_EQ((strings{"result"}), states_at("event_clear_chance_popup")) << "the fail form lets the offer go";
    frames(60);
    tap_on(*fail_form()->close_button());
    ASSERT_TRUE(frames_until([] { return stage_enum::ID_WORLD == screens()->current_stage_id(); }, 600));
    EXPECT_EQ((strings{"result"}), states_at(logic::EventIDManager::BACK));
    // Asked again on the map, so that an upload sent while leaving would be noticed.
    EXPECT_EQ(1u, ends_received(1).size());
}

TEST_F(fail_road_test, closing_the_offer_takes_the_fail_road_with_one_upload) {
    lose_to_offer(road_row(ONE_KIND));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(offer_ready());
    // The same refusal as by the back key, here through the offer's own button.
    tap_on(*offer()->close_button());
    ASSERT_TRUE(frames_until(fail_form_shown, 600));
    EXPECT_EQ(0u, run().revival_count());
    EXPECT_EQ((strings{"result"}), uploads_);
    const auto ends = ends_received(1);
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ("0", ends[0].field("is_arrived"));
}

TEST_F(fail_road_test, the_offer_and_the_fail_form_show_every_button_clear_and_the_gauge_short_of_the_goal) {
    lose_to_offer(road_row(ONE_KIND));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(offer_ready());
    kolu_test::save_screenshot(phone_.app().screenshot(), "revival_offer.png");
    kolu_test::expect_clear_screen(phone_.app().stage(), *offer(), "revival offer");
    kolu_test::expect_readable_texts(phone_.app().stage(), *offer(), [&] { return phone_.app().screenshot(); }, "revival offer");
    // offer() returns the abstract type, which gives no access to the distance gauge, so the
    // concrete one is needed. The null check stops the test if another kind of offer is shown.
    auto* stage_offer = dynamic_cast<stages::game::result::revival::revival_gpu*>(offer());
    ASSERT_NE(nullptr, stage_offer);
    // The cast keeps the division from dropping the fraction: 30 rows of 120 give 0.25, where
    // whole numbers would give 0.
    const double came = static_cast<double>(run().game_end_data().dist()) / run().current_stage_distance();
    ASSERT_LT(came, 1) << "a lost run stops short of the goal";
    EXPECT_NEAR(came, stage_offer->distance_gauge()->bar_gauge()->ratio(), 0.01) << "the gauge shows how far she came";
    tap_on(*offer()->close_button());
    ASSERT_TRUE(frames_until(fail_form_shown, 600));
    // The form counts as shown as soon as it is visible, so it gets time to settle before the
    // picture is taken and its layout and texts are judged.
    frames(240);
    kolu_test::save_screenshot(phone_.app().screenshot(), "fail_form_with_strip.png");
    kolu_test::expect_clear_screen(phone_.app().stage(), *fail_form(), "fail form");
    kolu_test::expect_readable_texts(phone_.app().stage(), *fail_form(), [&] { return phone_.app().screenshot(); }, "fail form");
}

// Blocked by the last creature rows with the finish line already out: the
// offer's gauge stops one short of the goal, and the revival's charge, which
// throws the board back, takes the flags back with it, so they still stand
// ahead of her, beyond the rows she has to cross.
TEST_F(fail_road_test, a_revival_before_the_finish_line_leaves_the_flags_ahead_of_her) {
    // Both chapters must be loaded before the stage that names them is opened. The stage row joins
    // their ids with a comma, so an id of 500 would give "500,501".
    ASSERT_TRUE(load_own_chapters({chapter(SHORT_ROAD, "0,0,0,0,0,0,0", SHORT_ROAD_ROWS, 240),
                                   chapter(SHORT_ROAD + 1, "1,0,0,0,0,0,0", 2, 240)}));
    open_own_stage(R"({"i": 9001, "n": "test", "b": 0, "t": 0, "s1": 600, "s2": 1000, "s3": 1500, "c": ")" +
                   std::to_string(SHORT_ROAD) + "," + std::to_string(SHORT_ROAD + 1) + R"("})");
    ASSERT_FALSE(HasFatalFailure());
    road_until(offer_ready);
    ASSERT_TRUE(offer_ready());
    frames(30);
    // Precondition of the whole test: were she caught before the chapters ran out, the checks on
    // the flags would say nothing about this case.
    ASSERT_TRUE(run().is_reserved_stage_end()) << "the chapters ran out before she was caught";
    const double total = run().current_stage_distance();
    // Distance run and stage length are equal here, so a plain quotient would fill the gauge to 1
    // although the goal was not reached.
    ASSERT_EQ(total, run().game_end_data().dist());
    auto* stage_offer = dynamic_cast<stages::game::result::revival::revival_gpu*>(offer());
    ASSERT_NE(nullptr, stage_offer);
    // With a total of 50 the gauge must read 49/50 = 0.98. The tolerance is far tighter than in
    // the test above, because on a long stage 0.01 would let a full gauge pass.
    EXPECT_NEAR((total - 1) / total, stage_offer->distance_gauge()->bar_gauge()->ratio(), 1e-9)
        << "the whole distance run, the goal not reached";
    kolu_test::save_screenshot(phone_.app().screenshot(), "revival_before_the_flags_offer.png");

    const auto* line = screen()->bg_scene()->finish_line();
    const auto* her = screen()->hero();
    // Both bounds are taken relative to the stage root. Measured in their own parents, the two y
    // values could not be compared.
    const rt::display_object* root = &phone_.app().stage();
    // y grows downwards, so this is the free space between the flags' lower edge and her upper
    // edge: 500 - 420 = 80 with the flags ahead. It drops to zero or below once they reach her.
    auto gap = [&] { return her->bounds_in(root).y - line->bounds_in(root).bottom(); };
    ASSERT_LT(0, gap()) << "she was caught before the flags";
    press_escape();
    double least = gap();
    // The predicate doubles as a sampler: whenever road_until asks it, the smallest gap so far is
    // updated. Checking just the end would miss flags that slipped past her during the charge and
    // came back.
    const strings revived = road_until([&] {
        least = std::min(least, gap());
        return current() == &state_play::getInstance();
    });
    EXPECT_EQ((strings{"result", "charge", "time stop", "time stop end", "play"}), revived);
    EXPECT_LT(0, least) << "the flags passed below her during the revival";
    kolu_test::save_screenshot(phone_.app().screenshot(), "revival_before_the_flags_play.png");
}

TEST_F(fail_road_test, a_stage_pass_bought_on_the_fail_road_shows_the_one_star_success_without_a_second_upload) {
    // Stage 102 of the first world, due for the pass on its first failure.
    const bool plain = conf::is_debug() && !conf::is_mobile();
    kolu_test::resource_dirs::write(
        dirs_.cache() / (std::string(logic::stage_buy::local_data::FILENAME) + (plain ? ".json" : "_e.json")),
        kolu_test::table_file_text(R"([{"c": 1, "f": 0, "v": 6}])"));
    // The file has to be written before this reset and the load after it, which bring the row into
    // the shared table.
    logic::stage_buy::local_data::getInstance().reset_load();
    ASSERT_TRUE(kolu_test::load_table(logic::stage_buy::local_data::getInstance()));
    // Play count and rubies are set before the run opens, so they are in place when the offer is
    // closed and when the pass is paid for.
    logic::stage_data::stage_data_manager::getInstance().set_current_stage_play_count(3);
    logic::user::user_data::getInstance().set_ruby(10);
    lose_to_offer(road_row(ONE_KIND, 102));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(offer_ready());
    tap_on(*offer()->close_button());

    // Looks the popup up afresh on each call and accepts that there is none yet, so it can be
    // polled from the moment the offer is closed.
    const auto pass_ready = [] {
        auto pass = find_popup<ui::popups::stage_pass::stage_pass>();
        return pass && pass->visible() && 0 == pass->tween_state();
    };
    ASSERT_TRUE(frames_until(pass_ready, 600)) << "the pass is offered before the fail form";
    EXPECT_FALSE(fail_form_shown());
    EXPECT_EQ((strings{"result"}), uploads_) << "the failed run is uploaded before the offer";
    // This press does not buy yet. It brings up a confirm popup, and the action button there
    // completes the purchase.
    tap_on(*find_popup<ui::popups::stage_pass::stage_pass>()->pass_button()->button());
    const auto confirm_ready = [] {
        auto confirm = find_popup<ui::popups::common_confirm::common_confirm>();
        return confirm && confirm->visible() && 0 == confirm->tween_state();
    };
    ASSERT_TRUE(frames_until(confirm_ready, 300));
    tap_on(*find_popup<ui::popups::common_confirm::common_confirm>()->action_button());

    ASSERT_TRUE(frames_until(
        [] {
            auto* results = screen()->result_scene();
            return results->visible() && results->result_success() && results->result_success()->visible();
        },
        600));
    EXPECT_EQ((strings{"result"}), states_at("event_stage_buy"));
    // The bought star changes the run's result and the stored stage star, while the upload below
    // keeps "is_arrived" at "0", because it was sent before the purchase.
    EXPECT_EQ(1u, run().game_end_data().star_count()) << "the pass result";
    EXPECT_EQ(1u, logic::stage_data::info::stage_info_manager::getInstance().get_star(102));
    EXPECT_EQ((strings{"result"}), uploads_) << "no second upload";
    const auto ends = ends_received(1);
    ASSERT_EQ(1u, ends.size());
    EXPECT_EQ("0", ends[0].field("is_arrived"));
}

TEST_F(fail_road_test, a_run_left_through_the_pause_popup_uploads_nothing) {
    open_own_stage(road_row(SHORT_ROAD));
    ASSERT_FALSE(HasFatalFailure());
    // The pause button belongs to the play HUD, so the run must have reached "play" before it is
    // pressed.
    ASSERT_EQ("play", road_to(state_play::getInstance()).back());
    tap_on(*screen()->ui_scene()->hud_btm()->btn_pause());
    const auto pause_ready = [] {
        auto popup = find_popup<ui::popups::pause::pause>();
        return popup && popup->visible() && 0 == popup->tween_state();
    };
    ASSERT_TRUE(frames_until(pause_ready, 300));
    tap_on(*find_popup<ui::popups::pause::pause>()->btn_exit());
    ASSERT_TRUE(frames_until([] { return stage_enum::ID_WORLD == screens()->current_stage_id(); }, 600));
    EXPECT_FALSE(states_at(logic::EventIDManager::BACK).empty());
    EXPECT_TRUE(uploads_.empty());
    // Gives a late upload time to arrive, so that the empty server list means more than having
    // looked too early.
    frames(30);
    EXPECT_TRUE(server_received("game_end_req").empty());
}

TEST_F(fail_road_test, an_offer_whose_art_cannot_load_leads_on_to_the_fail_form) {
    // The art is removed before the stage opens, so the offer already finds it gone. The macro
    // ends the test if the removal itself fails.
    ASSERT_NO_FATAL_FAILURE(remove_art("field/result_chance"));
    open_own_stage(road_row(ONE_KIND));
    ASSERT_FALSE(HasFatalFailure());
    // Waits for the fail form directly, not through lose_to_offer(), which waits for an offer that
    // cannot become ready here.
    road_until(fail_form_shown);
    ASSERT_TRUE(fail_form_shown()) << "not left on an empty screen";
    EXPECT_EQ((strings{"result"}), states_at(logic::EventIDManager::SHOW_FAIL_POPUP));
    EXPECT_EQ((strings{"result"}), uploads_);
}

TEST_F(fail_road_test, a_stage_pass_whose_art_cannot_load_leads_on_to_the_fail_form_once) {
    const bool plain = conf::is_debug() && !conf::is_mobile();
    kolu_test::resource_dirs::write(
        dirs_.cache() / (std::string(logic::stage_buy::local_data::FILENAME) + (plain ? ".json" : "_e.json")),
        kolu_test::table_file_text(R"([{"c": 1, "f": 3, "v": 6}])"));
    logic::stage_buy::local_data::getInstance().reset_load();
    ASSERT_TRUE(kolu_test::load_table(logic::stage_buy::local_data::getInstance()));
    logic::stage_data::stage_data_manager::getInstance().set_current_stage_play_count(3);
    // Here the offer keeps its art and the pass loses its own, so the run still goes through the
    // offer's close before it meets the failure.
    ASSERT_NO_FATAL_FAILURE(remove_art("popups/item_suggest"));
    lose_to_offer(road_row(ONE_KIND, 102));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(offer_ready());
    tap_on(*offer()->close_button());
    ASSERT_TRUE(frames_until(fail_form_shown, 600)) << "not left on an empty screen";
    // Further fail events would show up during these frames and lengthen the list below.
    frames(60);
    // Two entries are right here: the event is raised again when the pass gives up, and this
    // second time it leads to the form. The upload must still happen once.
    EXPECT_EQ((strings{"result", "result"}), states_at(logic::EventIDManager::SHOW_FAIL_POPUP))
        << "the offer's close, then the pass that could not show";
    EXPECT_EQ(nullptr, find_popup<ui::popups::stage_pass::stage_pass>());
    EXPECT_EQ((strings{"result"}), uploads_);
}

TEST_F(fail_road_test, a_fail_form_whose_art_cannot_load_still_leads_back_to_the_map) {
    ASSERT_NO_FATAL_FAILURE(remove_art("field/result_fail"));
    lose_to_offer(road_row(ONE_KIND));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(offer_ready());
    tap_on(*offer()->close_button());
    // The form cannot be waited for, as it has no art to show, so the test waits for the map
    // itself.
    ASSERT_TRUE(frames_until([] { return stage_enum::ID_WORLD == screens()->current_stage_id(); }, 600))
        << "not left on an empty screen";
    EXPECT_EQ((strings{"result"}), states_at(logic::EventIDManager::BACK)) << "as the form's close would";
    EXPECT_EQ((strings{"result"}), uploads_);
}

}  // namespace
