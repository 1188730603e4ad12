// The waits before the result decision on the real game screen: the stop
// holds for the time its caller set and then decides, whatever the clear
// type; an entry that set no time holds none; the take-bonus wait listens
// for its prize only while it is current.
#include <gtest/gtest.h>

#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "stages/game/game_data.h"
#include "stages/game/state/game_end/end_fixture.h"
#include "stages/game/state/state_play.h"

namespace {

namespace end_state = stages::game::state::game_end;

using wait_states_test = end_test::end_fixture;

TEST_F(wait_states_test, the_stop_holds_as_long_as_its_caller_said_and_the_next_entry_holds_nothing_unless_told) {
    // A bonus-gold stage ends like any other: the stop leads to the decision.
    std::string row = stage_row(0, OPEN_ROAD);
    row.replace(row.find(R"("t": 0)"), 6, R"("t": 1)");
    ASSERT_NO_FATAL_FAILURE(open_own_stage(row));
    states_until(&stages::game::state::state_play::getInstance());
    run().make_game_end_data();
    auto& stop = end_state::state_stop_hero::getInstance();
    stop.set_duration(end_state::state_stop_hero::DURATION_AFTER_FAIL);
    machine().change_state(&stop);
    EXPECT_NEAR(60, frames_in_state(), 1);
    EXPECT_EQ("result", now());
    EXPECT_DOUBLE_EQ(0, stop.duration()) << "the hold is spent";

    machine().change_state(&stages::game::state::state_play::getInstance());
    machine().change_state(&stop);
    phone_.frame();
    EXPECT_EQ("result", now()) << "no hold was set: none is held";
}

TEST_F(wait_states_test, the_take_bonus_wait_listens_only_while_it_is_current) {
    ASSERT_NO_FATAL_FAILURE(open_in_play());
    run().make_game_end_data();
    auto& wait = end_state::state_take_bonus::getInstance();
    machine().change_state(&wait);
    EXPECT_FALSE(wait.is_show_gift());
    EXPECT_TRUE(wait.is_listening());
    frames(150);
    EXPECT_EQ("take bonus", now()) << "no prize yet: it waits";
    // Word of a prize that the result does not carry changes nothing.
    logic::game::game_bus::dispatch_event(logic::game::game_end_data::EVENT_TAKE_BONUS);
    frames(150);
    EXPECT_EQ("take bonus", now());
    EXPECT_TRUE(wait.is_listening());

    machine().change_state(&stages::game::state::state_play::getInstance());
    EXPECT_FALSE(wait.is_listening()) << "leaving removes the listener";
}

}  // namespace
