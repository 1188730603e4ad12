// The time stop on the real game screen: by the booster (seven seconds with
// its countdown), by a time tile taken in play, at a crawl after a shield,
// after a revival, and its end that brings the board back to speed before
// play goes on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "obj/character/hero/hero.h"
#include "stages/game/game_ui/count_down/timestop_count.h"
#include "stages/game/state/pause_states_fixture.h"

// A namespace of its own, so that its using-directive reaches no other
// file compiled in the same batch.
namespace time_stop_cases {
namespace {

using namespace pause_states_test;
// The names of the pause states too: a neighbour in the batch may bring the
// plain play states' name_of, which would be found first.
using pause_states_test::name_of;
using logic::tile::tile_enum;

constexpr int FRAMES_PER_SECOND = 60;

class time_stop_test : public pause_states_fixture {
protected:
    static stages::game::game_ui::count_down::timestop_count& count() { return *screen()->time_stop(); }
    // The countdown's pictures in the order shown, until the stop ends.
    std::vector<std::int32_t> countdown_until_the_stop_ends(int* out_frames) {
        std::vector<std::int32_t> shown;
        int frames = 0;
        while (frames < 3000 && current() == &state_time_stop::getInstance()) {
            if (count().visible() && (shown.empty() || shown.back() != count().index())) shown.push_back(count().index());
            phone_.frame();
            ++frames;
        }
        *out_frames = frames;
        return shown;
    }
};

TEST_F(time_stop_test, the_booster_stops_the_board_seven_seconds_with_its_countdown_then_it_regains_its_speed) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    const double speed = physics().tile_velocity();
    ASSERT_GT(speed, 0);
    ASSERT_TRUE(use_booster(logic::item::item_enum::ITEM_TIME_STOP));
    ASSERT_EQ("time stop", name_of(current()));
    EXPECT_TRUE(screen()->brain().is_time_stop_mode());
    EXPECT_DOUBLE_EQ(0, physics().tile_velocity());
    EXPECT_DOUBLE_EQ(0, physics().tile_accel());

    const double y = board().y();
    phone_.frame();
    // The item picture first, then 6 down to 1, one a second.
    EXPECT_EQ(stages::game::game_ui::count_down::timestop_count::ITEM_INDEX, count().index());
    int frames = 0;
    const std::vector<std::int32_t> shown = countdown_until_the_stop_ends(&frames);
    EXPECT_EQ((std::vector<std::int32_t>{6, 5, 4, 3, 2, 1, 0}), shown);
    EXPECT_NEAR(7 * FRAMES_PER_SECOND - 1, frames, 2);
    EXPECT_DOUBLE_EQ(y, board().y()) << "the board stood for the whole stop";
    EXPECT_FALSE(count().visible());

    // The end runs up from 0 to the earlier speed in 1.5 s, then play.
    ASSERT_EQ("time stop end", name_of(current()));
    EXPECT_TRUE(screen()->brain().is_time_stop_mode());
    EXPECT_NEAR(speed / 1.5, physics().tile_accel(), 1e-9);
    const std::vector<std::string> rest = sequence_until(&state_play::getInstance(), 200);
    EXPECT_EQ((std::vector<std::string>{"time stop end", "play"}), rest);
    EXPECT_DOUBLE_EQ(speed, physics().tile_velocity());
    EXPECT_GT(board().y(), y) << "moving again";
    EXPECT_FALSE(screen()->brain().is_time_stop_mode());
}

TEST_F(time_stop_test, the_end_lasts_a_second_and_a_half_and_play_follows) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    ASSERT_TRUE(use_booster(logic::item::item_enum::ITEM_TIME_STOP));
    int ignored = 0;
    countdown_until_the_stop_ends(&ignored);
    ASSERT_EQ("time stop end", name_of(current()));
    EXPECT_NEAR(1.5 * FRAMES_PER_SECOND, frames_while_current(), 2);
    EXPECT_EQ("play", name_of(current()));
}

TEST_F(time_stop_test, a_time_tile_taken_in_play_starts_the_same_stop) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    auto* hero = screen()->hero();
    ASSERT_NE(nullptr, lay(hero->current_tile_x(), hero->current_tile_y() + 1,
                           logic::tile::to_number(tile_enum::TILE_ITEM_TIME)));
    const std::vector<std::string> seen = sequence_until(&state_time_stop::getInstance(), 400);
    EXPECT_EQ((std::vector<std::string>{"play", "time stop"}), seen);
    EXPECT_DOUBLE_EQ(state_time_stop::ITEM_DURATION, state_time_stop::getInstance().duration());
    EXPECT_DOUBLE_EQ(0, physics().tile_velocity());
    int frames = 0;
    phone_.frame();
    EXPECT_EQ((std::vector<std::int32_t>{6, 5, 4, 3, 2, 1, 0}), countdown_until_the_stop_ends(&frames));
    EXPECT_EQ((std::vector<std::string>{"time stop end", "play"}), sequence_until(&state_play::getInstance(), 200));
}

TEST_F(time_stop_test, a_shield_stop_crawls_two_seconds_without_countdown_and_a_retry_counts_three) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    const double speed = physics().tile_velocity();
    auto& stop = state_time_stop::getInstance();
    ASSERT_TRUE(stop.set_use_shield());
    machine().change_state(&stop);
    EXPECT_DOUBLE_EQ(state_time_stop::SHIELD_VELOCITY, physics().tile_velocity());
    const double y = board().y();
    int frames = 0;
    EXPECT_TRUE(countdown_until_the_stop_ends(&frames).empty());
    EXPECT_NEAR(2 * FRAMES_PER_SECOND, frames, 2);
    EXPECT_NEAR(y + 2 * state_time_stop::SHIELD_VELOCITY, board().y(), 2);
    EXPECT_DOUBLE_EQ(state_time_stop::SHIELD_VELOCITY, state_time_stop_end::getInstance().velocity());
    EXPECT_EQ((std::vector<std::string>{"time stop end", "play"}), sequence_until(&state_play::getInstance(), 200));
    EXPECT_DOUBLE_EQ(speed, physics().tile_velocity());

    ASSERT_TRUE(stop.set_retry());
    machine().change_state(&stop);
    phone_.frame();
    EXPECT_EQ((std::vector<std::int32_t>{2, 1, 0}), countdown_until_the_stop_ends(&frames));
    EXPECT_NEAR(3 * FRAMES_PER_SECOND - 1, frames, 2);
}

TEST_F(time_stop_test, the_booster_during_a_retry_stop_stretches_the_running_stop_to_seven_seconds) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    auto& stop = state_time_stop::getInstance();
    ASSERT_TRUE(stop.set_retry());
    machine().change_state(&stop);
    frames(FRAMES_PER_SECOND * 3 / 2);
    ASSERT_EQ("time stop", name_of(current()));
    ASSERT_TRUE(use_booster(logic::item::item_enum::ITEM_TIME_STOP));
    EXPECT_EQ("time stop", name_of(current())) << "the running stop goes on";
    int frames = 0;
    const std::vector<std::int32_t> shown = countdown_until_the_stop_ends(&frames);
    ASSERT_FALSE(shown.empty());
    // "2" stays up to the next whole second, then 5 at 2 s and on to 1.
    EXPECT_EQ((std::vector<std::int32_t>{1, 4, 3, 2, 1, 0}), shown);
    EXPECT_NEAR(7 * FRAMES_PER_SECOND - FRAMES_PER_SECOND * 3 / 2, frames, 2);
}

TEST_F(time_stop_test, nothing_is_picked_up_while_the_board_stands) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    auto* hero = screen()->hero();
    ASSERT_TRUE(frames_until([hero] { return hero->current_tile_y() >= 0; }, 600)) << "the board reaches her";
    ASSERT_TRUE(use_booster(logic::item::item_enum::ITEM_TIME_STOP));
    const auto coin = lay(hero->current_tile_x(), hero->current_tile_y(), logic::tile::to_number(tile_enum::TILE_COIN));
    ASSERT_NE(nullptr, coin);
    const std::uint32_t gold = run().gold();
    frames(2 * FRAMES_PER_SECOND);
    EXPECT_EQ(gold, run().gold());
    EXPECT_EQ(coin, grid().get_tile(coin->array_pos_x(), coin->array_pos_y()));
}

}  // namespace
}  // namespace time_stop_cases
