// Fever on the real game screen, in a survival run: the gauge fills from
// matches and potions and starts the fever when full; the fever start stops
// the board and plays the word, the fever runs at its fixed speed over the
// fever background for the level's duration (a time item lengthens it only
// while it runs), the brake hands the board back its speed and a fast-up
// without banner leads back to play, and the next fever uses the next level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/survival/local_data.h"
#include "logic/survival/survival_manager.h"
#include "logic/tile/tile_enum.h"
#include "logic/world_tables_fixture.h"
#include "logic/world/world_manager.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "obj/tile/tile.h"
#include "stages/game/bg/bg.h"
#include "stages/game/bg/bg_fever.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/fever/fever_text.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/state/fastup/state_fastup.h"
#include "stages/game/state/fever/fever_fixture.h"
#include "stages/game/tile/container/container_tiles.h"
#include "support/random_box_in_use.h"

namespace {

using fever_test::name_of;
using logic::tile::tile_enum;
using stages::game::state::state_play;
namespace fever = stages::game::state::fever;
using strings = std::vector<std::string>;

// Adds to the fever run a way to put a chosen tile in her path and to turn table seconds into
// frames.
class fever_states_test : public fever_test::fever_fixture {
protected:
    static stages::game::tile::container::container_tiles& grid() { return *screen()->tile_list()->container_tiles(); }
    // A tile laid one row ahead of her, in her column.
    static std::shared_ptr<obj::tile::tile> lay_ahead(logic::tile::tile_index in_index) {
        // The row above hers may not exist yet, so rows are pushed until the index is valid: row 5
        // on a board of 4 rows needs two more. The length is cast to int because a negative row
        // compared as unsigned would look huge and keep the loop pushing.
        const int row = screen()->hero()->current_tile_y() + 1;
        while (static_cast<int>(grid().length()) <= row)
            grid().push_row(obj::tile::logic::tile_row(tile_enum::TILE_MAX_COL));
        const int col = screen()->hero()->current_tile_x();
        // Whatever the chapter put in the cell is taken out first, so the new tile does not meet
        // an old one there.
        grid().remove_tile_totally_by_index(col, row, false);
        return grid().make_tile(col, row, in_index);
    }
    // She picks up a time item now.
    static void take_time_item() { ASSERT_TRUE(screen()->check_take_item(lay_ahead(tile_enum::TILE_ITEM_TIME).get())); }
    // Rounds to the nearest frame at 60 a second: 0.5 s gives 30, and 1.99 s gives 119 rather than
    // a value cut short by floating point. Meant for seconds that are not negative.
    static int frames_of(double in_seconds) { return static_cast<int>(in_seconds * 60 + 0.5); }
};

TEST_F(fever_states_test, a_full_gauge_runs_the_fever_start_the_fever_and_the_brake_then_play_at_the_next_level) {
    ASSERT_NO_FATAL_FAILURE(open_survival_in_play(OPEN_ROAD));
    frames(60);
    // The speed reached after a second of play is the reference for the whole test: the brake must
    // head for it and the fast-up must end on it.
    const double before = speed().tile_velocity();
    ASSERT_GT(before, 0);
    ASSERT_EQ(0u, run().fever_level());

    fill_gauge();
    // No frame has run since the potions, so the second potion itself must have switched the
    // state.
    ASSERT_EQ("fever start", name_of(current())) << "a full gauge in play starts the fever at once";
    EXPECT_EQ(0, run().fever_gauge()) << "the gauge empties as the fever begins";
    EXPECT_TRUE(screen()->brain().is_fever_mode());
    // A find result of 0 means the name begins with this path, so new walls already take the fever
    // picture while the word is showing.
    EXPECT_EQ(0u, logic::world::world_manager::getInstance().wall_texture_name().find("tile/etc/tile_wall_f"));
    // The combo timer stays paused through the fever and is checked again as running once play is
    // back.
    EXPECT_TRUE(screen()->combo()->is_pause_combo_timer());
    ASSERT_TRUE(screen()->fever_text()->is_loaded()) << "the fever word's skeleton is in the archive";
    EXPECT_TRUE(screen()->fever_text()->visible());

    // The board stops in half a second and waits for the word.
    frames(frames_of(fever::state_fever_start::MOVE_DURATION) + 1);
    // One frame more than the stopping time has passed. The board stands, yet the state holds on
    // because the word is still playing.
    ASSERT_EQ("fever start", name_of(current()));
    EXPECT_DOUBLE_EQ(0, speed().tile_velocity());
    EXPECT_FALSE(fever::state_fever_start::getInstance().is_moving());
    const double board_y = screen()->tile_list()->y();
    frames(10);
    EXPECT_DOUBLE_EQ(board_y, screen()->tile_list()->y());

    // Leaving this state needs the word's skeleton to finish, which depends on the fixture
    // advancing the skeleton clock with each frame.
    EXPECT_EQ((strings{"fever start", "fever"}), fever_states_until(&fever::state_fever::getInstance()));
    EXPECT_FALSE(screen()->fever_text()->visible()) << "the word has played";
    EXPECT_DOUBLE_EQ(fever::state_fever::VELOCITY, speed().tile_velocity());
    EXPECT_TRUE(screen()->bg_fever()->visible());
    EXPECT_FALSE(screen()->chaser()->visible());
    // Counting starts on the frame that brought the fever in and stops on the one that leaves it.
    // The helper gives up at 3000 frames, so a level of 50 s or more could not be measured this
    // way.
    EXPECT_NEAR(frames_of(fever_row(0).duration()), frames_in_current(), 2);

    ASSERT_EQ("fever brake", name_of(current()));
    EXPECT_TRUE(screen()->brain().is_fever_mode());
    frames(30);
    // The brake takes one second, so 30 frames are half of it. Going from 400 to 300 the speed
    // would now read 350.
    EXPECT_NEAR((fever::state_fever::VELOCITY + before) / 2, speed().tile_velocity(), 3) << "linear, half way";
    frames(29);
    // This is frame 59 of 60, the last one on which the brake is still current; hence the small
    // tolerance on the speed.
    ASSERT_EQ("fever brake", name_of(current()));
    EXPECT_NEAR(before, speed().tile_velocity(), 3) << "nearly back at the speed before the fever";

    // Then a fast-up without its banner carries the run back into play.
    EXPECT_EQ((strings{"fever brake", "fastup"}), fever_states_until(&stages::game::state::fastup::state_fastup::getInstance(), 5));
    EXPECT_FALSE(stages::game::state::fastup::state_fastup::getInstance().need_show_ui());
    EXPECT_FALSE(screen()->brain().is_fever_mode());
    // The level has risen by the time the fast-up begins, so a fever started from here on reads
    // the next table row.
    EXPECT_EQ(1u, run().fever_level());
    EXPECT_FALSE(screen()->bg_fever()->visible());
    EXPECT_EQ(std::string::npos, logic::world::world_manager::getInstance().wall_texture_name().find("_f"))
        << "new walls take the survival picture again";
    EXPECT_EQ((strings{"fastup", "fastup end", "play"}), fever_states_until(&state_play::getInstance()));
    // Compared exactly, unlike during the brake, because the speed has now arrived at its target.
    EXPECT_DOUBLE_EQ(before, speed().tile_velocity()) << "back at the speed before the fever";
    EXPECT_FALSE(screen()->combo()->is_pause_combo_timer());
    EXPECT_TRUE(screen()->chaser()->visible());

    // The next fever lasts the next level's time.
    fill_gauge();
    // The gauge was filled in play again, so the run goes through the word once more before the
    // fever itself is current.
    ASSERT_TRUE(frames_until([] { return &fever::state_fever::getInstance() == current(); }, 600));
    EXPECT_NEAR(frames_of(fever_row(1).duration()), frames_in_current(), 2);
    EXPECT_TRUE(frames_until([] { return &state_play::getInstance() == current(); }, 1200));
    EXPECT_EQ(2u, run().fever_level());
}

TEST_F(fever_states_test, the_gauge_rises_by_the_tables_gains_and_starts_the_fever_at_its_full_mark) {
    ASSERT_NO_FATAL_FAILURE(open_survival_in_play(OPEN_ROAD));
    const auto& row = fever_row(0);
    struct step {
        const char* what;
        std::uint32_t kind;
        std::int32_t gain;
    };
    // The order matters, as each entry raises the combo by one. The first gains its base alone,
    // the later ones base plus the extra, added once however high the combo is. With a base of 10
    // and an extra of 2, two threes give 10 and then 12.
    const step steps[] = {
        {"a lone three", tile_enum::MATCH_TILE_3, static_cast<std::int32_t>(row.tile3_base())},
        {"a three at combo 2", tile_enum::MATCH_TILE_3, static_cast<std::int32_t>(row.tile3_base() + row.tile3_plus())},
        {"a four at combo 3", tile_enum::MATCH_TILE_4, static_cast<std::int32_t>(row.tile4_base() + row.tile4_plus())},
        {"a five at combo 4", tile_enum::MATCH_TILE_5, static_cast<std::int32_t>(row.tile5_base() + row.tile5_plus())},
        {"a cross at combo 5", tile_enum::MATCH_TILE_3x3, static_cast<std::int32_t>(row.tile33_base() + row.tile33_plus())},
    };
    std::int32_t expected = 0;
    for (const auto& each : steps) {
        // No frames run between the steps, so the chain cannot time out and the gauge cannot drain
        // in the middle of the sum.
        screen()->add_combo(each.kind);
        expected += each.gain;
        EXPECT_EQ(expected, run().fever_gauge()) << each.what;
    }
    gauge().add_gauge_using_item(40);
    EXPECT_EQ(expected + stages::game::fever::fever_gauge::FEVER1_GAUGE, run().fever_gauge()) << "the small potion";

    // The small potion is worth 200 here: from 201 below the full mark it ends 1 below, the
    // highest value that must not start a fever.
    run().set_fever_gauge(stages::game::fever::fever_gauge::MAX_GAUGE - 201);
    gauge().add_gauge_using_item(40);
    EXPECT_EQ(stages::game::fever::fever_gauge::MAX_GAUGE - 1, run().fever_gauge());
    EXPECT_EQ("play", name_of(current())) << "one short of full";
    screen()->add_combo(tile_enum::MATCH_TILE_3);
    EXPECT_EQ("fever start", name_of(current()));
    // What the match gained beyond the full mark is not carried over; the gauge starts again from
    // zero.
    EXPECT_EQ(0, run().fever_gauge());

    // During the fever nothing fills it.
    EXPECT_FALSE(gauge().add_gauge_using_item(41));
    screen()->add_combo(tile_enum::MATCH_TILE_5);
    EXPECT_EQ(0, run().fever_gauge());
}

TEST_F(fever_states_test, the_end_of_a_combo_chain_drains_the_gauge_at_the_levels_rate) {
    ASSERT_NO_FATAL_FAILURE(open_survival_in_play(OPEN_ROAD));
    const auto& row = fever_row(0);
    screen()->add_combo(tile_enum::MATCH_TILE_5);
    // The first match of a chain earns the base without the extra, which makes the amount to drain
    // known exactly.
    const auto gained = static_cast<double>(row.tile5_base());
    ASSERT_EQ(gained, run().fever_gauge());
    // Stops two frames short of the interval; the three frames further down then step one past it.
    // Together they pin the moment the chain ends to within a few frames.
    frames(frames_of(row.combo_interval()) - 2);
    EXPECT_FALSE(gauge().is_decreasing()) << "the chain is still alive";
    EXPECT_EQ(gained, run().fever_gauge());
    frames(3);
    EXPECT_TRUE(gauge().is_decreasing()) << "the chain ended";
    // Seconds needed to lose half of the gain. With 100 gained and a loss of 20 per second that is
    // 100 / 20 / 2 = 2.5 s, or 150 frames, leaving 50.
    const double half = gained / row.gauge_decrease() / 2;
    frames(frames_of(half));
    // The tolerance is a twentieth of a second of draining, three frames' worth, which covers the
    // frames already drained and the rounding.
    EXPECT_NEAR(gained / 2, run().fever_gauge(), row.gauge_decrease() / 20.0);
    frames(frames_of(half) + 2);
    // Two frames beyond the computed end the value is exactly zero, so the drain stops there and
    // does not go negative.
    EXPECT_EQ(0, run().fever_gauge());
}

TEST_F(fever_states_test, the_fever_background_scrolls_twice_as_fast_as_the_stage_background_would) {
    ASSERT_NO_FATAL_FAILURE(open_survival_in_play(OPEN_ROAD));
    auto* fever_bg = screen()->bg_fever();
    ASSERT_FALSE(fever_bg->visible());
    ASSERT_EQ(static_cast<std::size_t>(stages::game::bg::bg_fever::BG_COUNT), fever_bg->images().size())
        << "the fever picture is in the archive";
    const double h = fever_bg->img_height();
    ASSERT_GT(h, 0);
    // The copies are stacked upwards from the bottom edge. For a screen of 1000 and a picture of
    // 400 they start at 600, 200 and -200.
    for (int k = 0; k < stages::game::bg::bg_fever::BG_COUNT; ++k)
        EXPECT_DOUBLE_EQ(logic::enums::HEIGHT - h * (k + 1), fever_bg->images()[k]->y()) << k;

    fill_gauge();
    ASSERT_TRUE(frames_until([] { return &fever::state_fever::getInstance() == current(); }, 600));
    ASSERT_TRUE(fever_bg->visible());
    const auto* stage_bg = screen()->bg()->current_bg();
    // There may be no current stage background, so its place is only remembered, and compared
    // later, when there is one.
    const double stage_y = stage_bg ? stage_bg->y() : 0;
    for (int i = 0; i < 30; ++i) {
        const double was = fever_bg->images()[0]->y();
        frames(1);
        const double moved = fever_bg->images()[0]->y() - was;
        if (moved < 0) continue;  // started over at the bottom
        // The elapsed movement is read after the frame and so belongs to the same step as the
        // measured shift. Twice the stage background's factor is expected.
        EXPECT_NEAR(2 * screen()->bg_move_offset() * speed().move_elapsed(), moved, 1e-6);
        EXPECT_GT(moved, 0);
    }
    if (stage_bg) {
        EXPECT_DOUBLE_EQ(stage_y, stage_bg->y()) << "the stage background waits under it";
    }

    // Run long enough for the first copy to leave the screen: the three start over.
    for (int i = 0; i < 600 && fever_bg->images()[0]->y() > logic::enums::HEIGHT - h; ++i) frames(1);
    // The loop above ends when the first copy is back at its starting place or higher, or after
    // 600 frames. If it had never started over, it would lie beyond the lower edge by now.
    EXPECT_LT(fever_bg->images()[0]->y(), logic::enums::HEIGHT);
    // After starting over, the first copy is again below the second, so the stack keeps its order.
    EXPECT_GT(fever_bg->images()[0]->y(), fever_bg->images()[1]->y());
}

TEST_F(fever_states_test, the_survival_levels_and_the_random_boxs_fever_seconds_lengthen_the_fever) {
    // The tables, the level and the box have to be set before the run is opened, so that the fever
    // finds them when it works out its duration.
    logic::survival::local_data::getInstance().process_after_load(
        kolu_test::table_file_text(R"([{"l": 1}, {"l": 4, "e_f": 3}])"), false);
    logic::survival::survival_manager::getInstance().load_level_info(4, 4);
    kolu_test::use_random_box(R"([{"i": 0, "t": 0, "v": 2}])", 0);
    ASSERT_NO_FATAL_FAILURE(open_survival_in_play(OPEN_ROAD));
    fill_gauge();
    ASSERT_TRUE(frames_until([] { return &fever::state_fever::getInstance() == current(); }, 600));
    // The bonuses simply add up: a level of 20 s with 3 from the survival level and 2 from the box
    // lasts 25 s.
    EXPECT_DOUBLE_EQ(fever_row(0).duration() + 3 + 2, fever::state_fever::getInstance().duration());
}

TEST_F(fever_states_test, a_time_item_lengthens_the_fever_only_while_the_fever_itself_runs) {
    ASSERT_NO_FATAL_FAILURE(open_survival_in_play(OPEN_ROAD));
    const double base = fever_row(0).duration();
    fill_gauge();
    ASSERT_EQ("fever start", name_of(current()));
    take_time_item();
    EXPECT_EQ("fever start", name_of(current())) << "time does not stop during fever";
    ASSERT_TRUE(frames_until([] { return &fever::state_fever::getInstance() == current(); }, 600));
    // The item taken during the word was accepted but left no trace in the duration.
    EXPECT_DOUBLE_EQ(base, fever::state_fever::getInstance().duration()) << "taken before the fever run: no longer";

    frames(60);
    take_time_item();
    // The duration is the whole length of the fever, not what is left of it, so the second already
    // played does not reduce it.
    EXPECT_DOUBLE_EQ(base + stages::game::stage_field::FEVER_TIME_ITEM_SECONDS,
                     fever::state_fever::getInstance().duration());
    // Of a 10 s fever lengthened by 3 s, 780 frames in all, 720 would remain after the 60 already
    // run.
    EXPECT_NEAR(frames_of(base + stages::game::stage_field::FEVER_TIME_ITEM_SECONDS) - 60, frames_in_current(), 2);

    ASSERT_EQ("fever brake", name_of(current()));
    take_time_item();
    EXPECT_EQ("fever brake", name_of(current()));
    // The limit of 70 frames is just above the brake's 60. A brake lengthened by the item would
    // not reach the fast-up in time, and the list would end at "fever brake".
    EXPECT_EQ((strings{"fever brake", "fastup"}),
              fever_states_until(&stages::game::state::fastup::state_fastup::getInstance(), 70))
        << "the brake keeps its second";
}

TEST_F(fever_states_test, whatever_she_runs_into_during_the_fever_bursts_into_coins) {
    ASSERT_NO_FATAL_FAILURE(open_survival_in_play(ONE_KIND));
    frames(60);
    fill_gauge();
    ASSERT_TRUE(frames_until([] { return &fever::state_fever::getInstance() == current(); }, 600));
    const std::uint32_t gold = run().gold();
    const double y = screen()->tile_list()->y();
    frames(120);
    ASSERT_EQ("fever", name_of(current()));
    // Two seconds at the fever's speed have to cover twice that speed in distance. The ONE_KIND
    // board is full, so any real stop at a tile would show as missing distance.
    EXPECT_NEAR(2 * fever::state_fever::VELOCITY, screen()->tile_list()->y() - y, 5) << "never blocked";
    EXPECT_GT(run().gold(), gold) << "the bursts left coins she took";
}

}  // namespace
