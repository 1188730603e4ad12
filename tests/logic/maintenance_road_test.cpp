// The maintenance window the operators set, in the whole program against
// the stand-in game server. A window under way takes a player on the map out
// to the splash screen, and leaves the device's stores as they were (gold,
// rubies, the 30 stages): nothing of the player's is emptied, the next
// start shows it all. A window wholly past is no maintenance.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/user_data.h"
#include "runtime/core/clock.h"
#include "runtime/core/loop.h"
#include "support/app/common_notice.h"
#include "support/app/past_stage_30.h"
#include "support/app/run_hands.h"

namespace {

using common_lib::stage::stage_enum;
using kolu_test::whole_program;

class maintenance_road_test : public kolu_test::past_stage_30_online_test {
protected:
    // The device's minute in_minutes from now, as the server writes it.
    static std::string server_time(double in_minutes) {
        const rt::local_date d = rt::to_local(rt::loop::current().time().wall_ms() + in_minutes * 60 * 1000);
        return std::to_string(d.year) + "-" + std::to_string(d.month + 1) + "-" + std::to_string(d.day) + "-" +
               std::to_string(d.hour) + "-" + std::to_string(d.minute);
    }
    static std::uint32_t stages_cleared() {
        const auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
        std::uint32_t cleared = 0;
        for (std::uint32_t level = 1; level <= kolu_test::SURVIVAL_OPENING_STAGE; ++level)
            if (stages.is_clear_stage(level, 0)) ++cleared;
        return cleared;
    }
    void expect_the_players_record_on_the_device() {
        const auto& user = logic::user::user_data::getInstance();
        EXPECT_EQ(900, user.gold());
        EXPECT_EQ(40, user.ruby());
        EXPECT_EQ(kolu_test::SURVIVAL_OPENING_STAGE, stages_cleared());
    }
};

TEST_F(maintenance_road_test, a_window_under_way_takes_the_player_out_and_leaves_the_devices_stores_as_they_were) {
    ASSERT_NO_FATAL_FAILURE(log_in_past_stage_30({}, [](kolu_test::player_answers::player& io_me) {
        io_me.progress.gold = "900";
        io_me.progress.ruby = "40";
    }));
    ASSERT_TRUE(program.run_until([] { return 900 == logic::user::user_data::getInstance().gold(); }));
    expect_the_players_record_on_the_device();

    // The maintenance begins while the player is logging in: the map's
    // check finds it under way.
    restart_online();
    ASSERT_TRUE(program.run_until(
        [] { return login() && login()->start_button() && login()->start_button()->visible(); }, 2400));
    const rt::local_date end = rt::to_local(rt::loop::current().time().wall_ms() + 90 * 60 * 1000);
    players_.set_maintenance(server_time(-30), server_time(90));
    program.tap(*login()->start_button());
    const std::string message = kolu_test::confirm_common_notice(program, 2400);
    EXPECT_NE(std::string::npos, message.find(std::to_string(end.hour) + ":" + std::to_string(end.minute)))
        << "the maintenance message, with its end: " << message;
    ASSERT_TRUE(program.run_until([] {
        const auto screen = whole_program::screens()->current_stage_id();
        return stage_enum::ID_SPLASH == screen || stage_enum::ID_LOGIN == screen;
    }));

    // After the maintenance, a start without the server shows all of it.
    players_.set_maintenance("-1", "-1");
    restart_offline();
    ASSERT_TRUE(kolu_test::run_hands(program).log_in_again());
    expect_the_players_record_on_the_device();
}

TEST_F(maintenance_road_test, a_window_wholly_past_is_no_maintenance) {
    players_.set_maintenance(server_time(-26 * 60), server_time(-24 * 60));
    ASSERT_NO_FATAL_FAILURE(log_in_past_stage_30());
    program.frames(60);
    EXPECT_EQ(stage_enum::ID_WORLD, whole_program::screens()->current_stage_id());
    EXPECT_TRUE(kolu_test::confirm_common_notice(program, 60).empty()) << "no message";
    EXPECT_EQ(kolu_test::SURVIVAL_OPENING_STAGE, stages_cleared());
}

}  // namespace
