// The stage pass over a two-world table on the built art: when a failure
// gets the offer (every third play from a row's fail count, never for a
// cleared stage), what it shows, a purchase confirmed offline (charged and
// booked here, "event_stage_buy") and online (sent, refused), the ruby
// shortage, and the close that leads on to the fail form once.
#include "ui/popups/stage_pass/stage_pass.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "../../../logic/world_tables_fixture.h"
#include "../levelup/levelup_fixture.h"
#include "logic/EventIDManager.h"
#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/stage_buy/local_data.h"
#include "logic/stage_data/connect_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/save_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/save_data.h"
#include "logic/user/save_data_pattern.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/save_data.h"
#include "logic/world/world_manager.h"
#include "support/kill_after_steps.h"
#include "support/readable_text.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"

namespace {

using kolu_test::game_server_answer;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using ui::popups::stage_pass::stage_pass;

// Puts stage 102 in play, which an offer reports as world level 1 and stage level 2, and records
// what the pass sets off: the score of each buy event and the number of calls for the fail form.
class stage_pass_test : public ui_test::levelup_fixture {
public:
    void SetUp() override {
        levelup_fixture::SetUp();
        art_.unpack(root_, {"images/popups/item_suggest/item_suggest.xml", "images/popups/item_suggest/item_suggest.png"});
        ASSERT_TRUE(kolu_test::load_world_tables(root_));
        // In these rows "c" is the world level, "f" the fail count from which a row holds and "v"
        // its price. World 1 costs 6 from the third play and 4 from the ninth. The row of world 2
        // would hold from the first play, so finding no offer at one play in world 1 shows that
        // the worlds are kept apart.
        kolu_test::resource_dirs::write(root_ / (std::string(logic::stage_buy::local_data::FILENAME) + ".json"),
                                        R"([{"c": 1, "f": 3, "v": 6}, {"c": 1, "f": 9, "v": 4}, {"c": 2, "f": 1, "v": 9}])");
        ASSERT_TRUE(kolu_test::load_table(logic::stage_buy::local_data::getInstance()));
        stage_pass::install();
        // The stage is looked up by its index, so the world tables must have been loaded above.
        stages().set_current_stage(logic::stage_data::local_data::getInstance().get_data_using_index(102));
        logic::world::world_manager::getInstance().set_current_world_info(0);
        auto& bus = logic::game::game_bus::getInstance();
        // Keeping the scores in a list lets a test check both how many purchases were announced
        // and what each one carried.
        subs_.push_back(bus.add_listener(logic::game::game_enum::EVENT_STAGE_BUY, [this](rt::event& in_event) {
            bought_.push_back(in_event.data["data"][logic::stage_data::connect_manager::KEY_SCORE].as_int(-1));
        }));
        subs_.push_back(bus.add_listener(logic::EventIDManager::SHOW_FAIL_POPUP, [this](rt::event&) { ++fails_; }));
    }
    void TearDown() override {
        // Dropped first, so that nothing announced while the popups are taken down is still
        // counted.
        subs_.clear();
        for (unsigned kind : {popup_enums::POPUP_STAGE_PASS, popup_enums::POPUP_COMMON, popup_enums::POPUP_COMMON_CONFIRM,
                              popup_enums::POPUP_STAT})
            popups().remove_item(kind);
        // The manager is a singleton that outlives the test, so the stage chosen in SetUp is taken
        // back before the base fixture goes.
        stages().set_current_stage(nullptr);
        levelup_fixture::TearDown();
    }

    static logic::stage_data::stage_data_manager& stages() { return logic::stage_data::stage_data_manager::getInstance(); }
    static logic::stage_data::info::stage_info_manager& records() {
        return logic::stage_data::info::stage_info_manager::getInstance();
    }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    // Looked up anew on each call and null once the popup has left the layer, which the tests use
    // to tell a removed popup from a hidden one.
    std::shared_ptr<stage_pass> pass() { return on_layer<stage_pass>(common_lib::layer::layer_enum::LAYER_POPUP); }
    // Opens the pass after a failure at that play count; true once it popped in.
    bool open(std::int32_t in_play_count) {
        // The count has to be set before show(), as the offer is priced from it: 3 plays give a
        // price of 6, 9 plays give 4. Opening puts the count back to 0, so it is set again for
        // every opening.
        stages().set_current_stage_play_count(in_play_count);
        popups().show(popup_enums::POPUP_STAGE_PASS);
        return until_shown<stage_pass>([this] { return pass(); });
    }
    // Server answers arrive at no fixed frame, so tests wait on a condition here, whereas frames()
    // serves for popups that open and close.
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }

    std::vector<std::int64_t> bought_;
    int fails_ = 0;
    std::vector<rt::subscription> subs_;
};

TEST_F(stage_pass_test, a_failure_gets_the_offer_every_third_play_from_the_rows_fail_count_until_the_stage_is_cleared) {
    struct row {
        std::int32_t plays;
        bool due;
        std::int32_t cost;
    };
    // A cost of -1 stands for no offer. An offer can be found without being due: at 4 plays the
    // first row still holds at price 6, but only 3 and 6 are due. At 9 the second row takes over,
    // and 12 is due again as the third play after it.
    for (const row& c : {row{1, false, -1}, row{2, false, -1}, row{3, true, 6}, row{4, false, 6}, row{5, false, 6},
                         row{6, true, 6}, row{7, false, 6}, row{8, false, 6}, row{9, true, 4}, row{10, false, 4},
                         row{12, true, 4}}) {
        SCOPED_TRACE(c.plays);
        stages().set_current_stage_play_count(c.plays);
        EXPECT_EQ(c.due, stage_pass::is_due());
        const auto found = stage_pass::find_offer();
        EXPECT_EQ(c.cost, found ? found->cost : -1);
        if (found) {
            EXPECT_EQ(1, found->world_level);
            EXPECT_EQ(2, found->stage_level);
            EXPECT_EQ(100, found->score) << "the stage's one-star score";
        }
    }
    stages().set_current_stage_play_count(3);
    // Three plays were due above, so only the star in the record can turn the offer down here.
    records().get_data(102)->set_info(150, 1);
    EXPECT_FALSE(stage_pass::is_due()) << "a cleared stage never gets it";
    // The record is emptied again so that the last check fails for want of a stage and not because
    // the stage is cleared.
    records().get_data(102)->set_info(0, 0);
    stages().set_current_stage(nullptr);
    EXPECT_FALSE(stage_pass::is_due());
}

TEST_F(stage_pass_test, offline_a_confirmed_pass_is_charged_and_booked_as_a_one_star_clear) {
    // One ruby less than the price of 6, so the shortage message has to come instead of the
    // confirmation.
    user().set_ruby(5);
    ASSERT_TRUE(open(3));
    EXPECT_EQ("6", pass()->pass_button()->txt_cost()->text());
    EXPECT_EQ(1, pass()->world_level());
    EXPECT_EQ(2, pass()->stage_level());
    EXPECT_EQ(0, pass()->stage_depth());
    EXPECT_EQ(100, pass()->one_star_score());
    EXPECT_EQ(0, stages().current_stage_play_count()) << "the count starts again";
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_STAT));
    EXPECT_EQ(text(lang_enum::TXT_STAGE_PASS), pass()->title()->text());

    tap_on(*pass()->pass_button()->button());
    ASSERT_TRUE(message_shown()) << "five rubies are one short";
    EXPECT_EQ(text(lang_enum::TXT_NOT_ENOUGH_RUBY), message_popup()->message()->text());
    EXPECT_FALSE(confirm_popup() && confirm_popup()->visible());
    tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_CONFIRM));
    // The pass stays open behind the shortage message; these frames let the message close so that
    // the pass button can be tapped again.
    frames(40);

    user().set_ruby(6);
    tap_on(*pass()->pass_button()->button());
    ASSERT_TRUE(confirm_shown()) << "rubies equal to the cost are enough";
    // The price must have been put into the text: the digit is there and the "{0}" placeholder is
    // gone.
    EXPECT_NE(std::string::npos, confirm_popup()->message()->text().find('6'));
    EXPECT_EQ(std::string::npos, confirm_popup()->message()->text().find("{0}"));
    tap_on(*confirm_popup()->action_button());
    // Confirming offline takes effect at once, before any further frames: one buy event with the
    // one-star score of 100, and 6 rubies less 6 leaves 0.
    EXPECT_EQ(std::vector<std::int64_t>{100}, bought_);
    EXPECT_EQ(0, user().ruby());
    EXPECT_EQ(1u, records().get_star(102));
    EXPECT_EQ(100u, records().get_data(102)->best_score());
    // A bought pass counts as a clear, so the fail form must not follow it.
    EXPECT_EQ(0, fails_);
    frames(60);
    EXPECT_FALSE(pass()) << "gone once hidden";
}

TEST_F(stage_pass_test, online_the_pass_is_sent_and_a_refusal_leads_to_the_fail_form) {
    // Queued before the session starts, so that the login request finds this answer waiting.
    server_->queue_answer("login_req", game_server_answer::enciphered("0|ok|7|"));
    user().set_uid("u1");
    logic::Session::getInstance().initialize();
    // The purchase below is meant to take the online way, so the test goes on only once the
    // session has logged in.
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    server_->queue_answer("stage_buy_req", game_server_answer::enciphered("0|-1"));
    user().set_ruby(20);
    // At nine plays the second row holds, so the price is 4 here and not the 6 of the offline
    // test.
    ASSERT_TRUE(open(9));
    EXPECT_EQ("4", pass()->pass_button()->txt_cost()->text());
    tap_on(*pass()->pass_button()->button());
    ASSERT_TRUE(confirm_shown());
    tap_on(*confirm_popup()->action_button());
    // The refusal comes back through the server, so the test waits for its effect and not for a
    // number of frames.
    ASSERT_TRUE(pump([this] { return 1 == fails_; }));
    const auto sent = server_->received("stage_buy_req");
    ASSERT_EQ(1u, sent.size());
    // The request names the stage by world level, stage level and depth and carries the one-star
    // score, all as text.
    EXPECT_EQ("1", sent[0].field("world"));
    EXPECT_EQ("2", sent[0].field("stage_lv"));
    EXPECT_EQ("0", sent[0].field("stage_depth"));
    EXPECT_EQ("100", sent[0].field("score"));
    // A refusal books nothing: there is no buy event, the 20 rubies do not drop to 16 and the
    // stage gets no star.
    EXPECT_TRUE(bought_.empty());
    EXPECT_EQ(20, user().ruby()) << "the server charges online";
    EXPECT_EQ(0u, records().get_star(102));
    EXPECT_TRUE(message_shown()) << "the error popup";
}

TEST_F(stage_pass_test, close_leads_on_to_the_fail_form_once) {
    ASSERT_TRUE(open(6));
    // The second tap comes while the pass is already closing and must not call for the fail form
    // again.
    tap_on(*pass()->close_button());
    tap_on(*pass()->close_button());
    EXPECT_EQ(1, fails_);
    frames(60);
    EXPECT_FALSE(pass());
    EXPECT_TRUE(bought_.empty());
}

TEST_F(stage_pass_test, a_stage_cleared_before_the_pass_shows_closes_it_at_once) {
    stages().set_current_stage_play_count(3);
    records().get_data(102)->set_info(150, 1);
    // open() is not used because it waits until the pass is shown, and this one has to close
    // itself. Three plays would make it due, so the cleared record is the only reason for closing.
    popups().show(popup_enums::POPUP_STAGE_PASS);
    frames(60);
    EXPECT_FALSE(pass() && pass()->visible());
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_STAGE_PASS));
}

// The full name of the test below, by which it is started in a child process; renaming the suite
// or the test means changing this too. GoogleTest leaves out tests with the DISABLED_ prefix in a
// normal run, so it does not run by itself.
constexpr const char* KILLED_PASS = "stage_pass_test.DISABLED_child_passes_the_stage_offline";

// Run by the test below in a process of its own, on its stores.
TEST_F(stage_pass_test, DISABLED_child_passes_the_stage_offline) {
    // This has to come before the loads below, which are meant to read the parent's stores.
    ASSERT_TRUE(kolu_test::take_parent_storage());
    // The fixture's stores were read from its own folder: the player's
    // objects start again on the parent's.
    logic::game::game_manager::getInstance().end_session();
    logic::user::save_data::getInstance().load();
    logic::stage_data::save_data::getInstance().load();
    logic::world::save_data::getInstance().load();
    // The stage and the world are chosen again after the session was ended, since without a
    // current stage no offer is due.
    stages().set_current_stage(logic::stage_data::local_data::getInstance().get_data_using_index(102));
    logic::world::world_manager::getInstance().set_current_world_info(0);
    ASSERT_TRUE(open(3));
    tap_on(*pass()->pass_button()->button());
    ASSERT_TRUE(confirm_shown());
    // Armed only after the confirmation is shown, so that the steps counted are those of the
    // purchase and not of loading the stores or opening the popup.
    kolu_test::kill_after_parent_steps();
    tap_on(*confirm_popup()->action_button());
    // Reached when the confirming tap returns without the process having been killed, as with a
    // step count larger than the purchase needs.
    kolu_test::die_after_writes();
}

// Offline the price, the world's star and the stage's clear reach the disk
// in one commit: a kill after any step leaves all three or none.
TEST_F(stage_pass_test, offline_a_kill_after_any_step_leaves_the_price_and_the_clear_together) {
    // Opens up the inherited constructor and read_object, so the test can read what was stored
    // without going through the game's singletons, which hold the parent's own values.
    struct stored : logic::user::save_data_pattern {
        using save_data_pattern::read_object;
        using save_data_pattern::save_data_pattern;
    };
    // The small counts stop the purchase on its way; 100 is meant to be more than it needs, so
    // that round runs to its end.
    for (const std::size_t steps : {1u, 2u, 3u, 100u}) {
        SCOPED_TRACE("killed after step " + std::to_string(steps));
        // Every round starts from the same state, just enough rubies for one pass and no stars,
        // since a purchase in an earlier round has changed the stores.
        user().set_ruby(6);
        records().reset(true);
        logic::world::info::world_info_manager::getInstance().reset(true);

        ASSERT_TRUE(kolu_test::child_killed_after_steps(KILLED_PASS, steps));
        const auto player = stored(logic::user::save_data::DATA_NAME).read_object();
        const auto stage = stored(logic::stage_data::save_data::DATA_NAME).read_object();
        const auto world = stored(logic::world::save_data::DATA_NAME).read_object();
        // All three stores must still be readable after the kill; a missing one ends the test
        // here.
        ASSERT_TRUE(player && stage && world);
        // A record's stars, 0 when it is not kept.
        const auto star_of = [](const rt::local_store::value& in_store, const char* in_key, const char* in_index) {
            const auto records = in_store.find(in_key);
            if (records == in_store.end() || !records->contains(in_index)) return std::int64_t{0};
            return (*records)[in_index].value("star", std::int64_t{0});
        };
        // A missing ruby value reads as -1, which is neither 0 nor 6, so it fails the check below
        // and is not mistaken for a paid price.
        const double ruby = (*player)["i"].value("ruby", -1.0);
        const std::int64_t stage_star = star_of(*stage, logic::stage_data::save_data::KEY_INFO, "102");
        const std::int64_t world_star = star_of(*world, logic::world::save_data::KEY_INFO, "0");
        // The ruby count decides what the stars must be. With 0 left, both the stage and the world
        // need one star; with 6 left, neither may have one. Any other mix means that the price and
        // the clear were split.
        const bool passed = 0 == ruby;
        EXPECT_TRUE(passed || 6 == ruby) << ruby;
        EXPECT_EQ(passed ? 1 : 0, stage_star);
        EXPECT_EQ(passed ? 1 : 0, world_star);
        // After an early kill either outcome is accepted as long as the stores agree. Only the
        // round that was not cut short must have bought the pass.
        if (100 == steps) {
            EXPECT_TRUE(passed) << "a pass that ran to its end";
        }
    }
}

TEST_F(stage_pass_test, as_a_player_sees_it) {
    user().set_ruby(30);
    ASSERT_TRUE(open(3));
    frames(2);
    kolu_test::save_screenshot(phone_.app().screenshot(), "stage_pass.png");
    // Held in a local pointer so that the popup stays alive while its texts are checked against
    // new screenshots.
    auto shown = pass();
    ASSERT_TRUE(shown);
    kolu_test::expect_readable_texts(phone_.app().stage(), *shown, [&] { return phone_.app().screenshot(); }, "stage pass");
}

}  // namespace
