// The notices on arrival at the world map, the whole program against the
// stand-in game server: a returning player past stage 1 logs in, the
// arrival chain asks for the notices the server publishes, the notices due
// today show one after another, their close lets the chain go on, and the
// map's event button then pages through every notice.
#include <gtest/gtest.h>

#include <string>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/user/user_data.h"
#include "stages/login/stage_login.h"
#include "stages/world/hud/event_btn.h"
#include "stages/world/stage_world.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/game_server/player_answers.h"
#include "ui/popups/notice/notice.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using ui::popups::notice::notice;

// Each test runs on one program and one server: SetUp starts both, log_in_to_the_map brings the
// player to the map, and the test body then works through the popups. The static helpers look the
// screen or popup up anew at each call, so a wait can poll them while screens come and go.
class notice_road_test : public kolu_test::online_program_test {
protected:
    // The arrival chain goes on from the notices to the login offer.
    notice_road_test() { real_money_sales = true; }

    void SetUp() override {
        start_online();
        server->keep_items();
        players_.install(*server);
    }
    // The login or map screen is left first, with two frames for the change to take effect while
    // the server still runs. The server stops last but before players_ is destroyed, since its
    // answers come from that record.
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }

    static std::shared_ptr<stages::login::stage_login> login() {
        return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN);
    }
    static std::shared_ptr<stages::world::stage_world> world() {
        return whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
    }
    // Null also while a notice is on the layer but not yet popped in, so a test that waits for
    // non-null can tap it at once.
    static std::shared_ptr<notice> shown_notice() {
        return whole_program::popped_in<notice>(layer_enum::LAYER_HELP) ? whole_program::on_layer<notice>(layer_enum::LAYER_HELP)
                                                                         : nullptr;
    }
    // The current stage id alone is not enough: the map must also be loaded and visible. world()
    // is tested before it is dereferenced, as the lookup can give null.
    bool map_shown() {
        return program.run_until(
            [] {
                return stage_enum::ID_WORLD == whole_program::screens()->current_stage_id() && world() &&
                       world()->is_loaded_worldmap() && world()->visible() &&
                       common_lib::stage::stage_abstract::COMPLETE_LOAD == world()->loading_state();
            },
            2400);
    }

    // A returning player who cleared stage 1, so the chain's offers are due.
    void log_in_to_the_map() {
        ASSERT_TRUE(program.run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                      2400));
        kolu_test::player_answers::player who;
        who.uid = logic::user::user_data::getInstance().uid();
        // A fatal assertion leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_FALSE(who.uid.empty());
        who.nickname = "별토끼";
        who.progress.stages[1] = {1200, 3};
        who.progress.worlds[1] = {3, true};
        // The fifth value is the show type: 1, 0 and 3 here. The arrival therefore shows the first
        // two notices, while the event button pages through all three.
        who.notices.notices = {
            {0, 2, "오늘의 공지", "", 1, 0, "", 10},
            {1, 2, "봄맞이 이벤트", "", 0, 0, "", 11},
            {2, 2, "한 번만 보는 공지", "", 3, 0, "", 12},
        };
        // The record must be in place before the tap that starts the login.
        players_.add_player(who);
        program.tap(*login()->start_button());
        ASSERT_TRUE(map_shown());
    }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
};

TEST_F(notice_road_test, online_the_arrival_shows_the_notices_due_today_and_the_event_button_pages_through_all) {
    ASSERT_NO_FATAL_FAILURE(log_in_to_the_map());
    ASSERT_TRUE(program.run_until([] { return shown_notice() != nullptr; })) << "the arrival chain opens the notices";
    EXPECT_EQ(1u, server->received("noti_get_req").size());
    auto page = shown_notice();
    EXPECT_FALSE(page->is_force());
    EXPECT_EQ("오늘의 공지", page->content_text()->text());
    program.tap(*page->confirm_button()->btn());
    program.frames(2);
    // The same popup object now holds the second notice. With the third not due, the next confirm
    // closes it.
    EXPECT_EQ("봄맞이 이벤트", page->content_text()->text()) << "show type 3 never shows by itself";
    program.tap(*page->confirm_button()->btn());
    // Waits for the layer to be empty, since shown_notice() is also null for a notice that is
    // still there but not popped in.
    ASSERT_TRUE(program.run_until([] { return !whole_program::on_layer<notice>(layer_enum::LAYER_HELP); }));
    ASSERT_TRUE(kolu_test::close_package_offer(program)) << "the chain goes on to the login offer";

    auto button = world()->btn_event();
    ASSERT_TRUE(button && button->visible()) << "a logged-in player holding notices sees the event button";
    program.tap(*button->btn());
    ASSERT_TRUE(program.run_until([] { return shown_notice() != nullptr; }));
    // page still points to the closed arrival popup, so it is fetched again.
    page = shown_notice();
    EXPECT_TRUE(page->is_force());
    EXPECT_EQ("1/3", page->counter_text()->text());
    // Two steps right from 1/3 reach 3/3, the notice that the arrival left out.
    program.tap(*page->arrow_right());
    program.tap(*page->arrow_right());
    EXPECT_EQ("3/3", page->counter_text()->text());
    EXPECT_EQ("한 번만 보는 공지", page->content_text()->text());
    EXPECT_EQ(1u, server->received("noti_get_req").size()) << "the notices are asked for once per process";
}

}  // namespace
