// The bridge booster and the guide stop on the real game screen: the bridge
// laid step by step over her column and crossed in play, and the board
// halted before a guide until a move clears the way.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "obj/character/hero/hero.h"
#include "stages/game/game_data.h"
#include "stages/game/state/pause_states_fixture.h"
#include "stages/game/tile/container/bridge_tiles.h"
#include "stages/game/tile/help_tile/container_tile_guide.h"

namespace {

using namespace pause_states_test;
using logic::tile::tile_enum;

// Runs on the ONE_KIND board, where each cell is filled, so a cell found empty was cleared by the
// bridge.
class bridge_test : public pause_states_fixture {
protected:
    // Gives 0 where no piece lies, so the row loop below can compare one plain number for rows
    // with and without a piece.
    static std::uint32_t bridge_at(int in_col, int in_row) {
        const auto piece = board().container_bridge_tiles()->get_tile(in_col, in_row);
        return piece ? logic::tile::to_number(piece->index()) : 0;
    }
};

TEST_F(bridge_test, the_booster_clears_her_column_lays_the_bridge_row_by_row_and_play_goes_on) {
    // Every cell holds a creature: the bridge has to clear its way.
    ASSERT_NO_FATAL_FAILURE(open_in_play(ONE_KIND));
    auto* hero = screen()->hero();
    const int col = hero->current_tile_x();
    // Her row can be negative while she stands below the board's first row. The bridge then starts
    // at row 0, which the start_row check relies on.
    const int first = std::max(hero->current_tile_y(), 0);
    // A coin on the way stays and is bridged over.
    ASSERT_NE(nullptr, lay(col, first + 1, logic::tile::to_number(tile_enum::TILE_COIN)));
    // Read after the coin is laid and before the booster is used, so the difference at the end is
    // what the building itself paid.
    const std::uint32_t score = run().score();

    ASSERT_TRUE(use_booster(logic::item::item_enum::ITEM_BRIDGE));
    ASSERT_EQ("bridge", name_of(current()));
    auto& bridge = state_build_bridge::getInstance();
    EXPECT_EQ(static_cast<unsigned>(col), bridge.target_col());
    EXPECT_EQ(first, bridge.start_row());
    const int last = bridge.end_row();
    // The end lies LENGTH rows above the start but is capped at the board's last row: a board of
    // 20 rows can give 19 at most.
    EXPECT_EQ(std::min(first + state_build_bridge::LENGTH, static_cast<int>(board().tile_length()) - 1), last);
    // The end piece sits at last - 2. With a gap of only 2 that row would be the start row itself,
    // and the expectations below would clash.
    ASSERT_GE(last - first, 3) << "room for a start, a piece and an end";
    EXPECT_FALSE(screen()->brain().is_enable_use_item_mode()) << "no booster while the bridge is built";
    EXPECT_FALSE(screen()->brain().is_enable_tile_move_mode());

    // One step every 0.1 s: the first step has cleared her own cell.
    frames(7);
    // Seven frames are about 0.117 s, past the first step at 0.1 s and well before the second at
    // 0.2 s, so the target has moved by exactly one row.
    EXPECT_EQ(first + 1, bridge.target_row());
    EXPECT_EQ(nullptr, grid().get_tile(col, first));
    EXPECT_EQ(logic::tile::to_number(tile_enum::TILE_BRIDGE_START), bridge_at(col, first));
    // Row first + 1 holds the coin, which stays anyway and would prove nothing, so the row after
    // it is checked.
    EXPECT_NE(nullptr, grid().get_tile(col, first + 2)) << "not reached yet";

    // The cap of 200 frames gives the steps a little over three seconds. If the bridge were not
    // done by then, the list would lack its closing "play".
    const std::vector<std::string> seen = sequence_until(&state_play::getInstance(), 200);
    EXPECT_EQ((std::vector<std::string>{"bridge", "play"}), seen);
    for (int row = first; row <= last; ++row) {
        SCOPED_TRACE(row);
        const auto left = grid().get_tile(col, row);
        if (first + 1 == row) {
            ASSERT_NE(nullptr, left);
            EXPECT_EQ(tile_enum::TILE_COIN, left->index());
        } else {
            EXPECT_EQ(nullptr, left);
        }
        // Zero stays the expectation for the last two rows, which form the landing and carry no
        // piece. With first 0 and last 7 the start is at 0, plain pieces at 1 to 4, the end at 5,
        // and nothing at 6 and 7. The coin's row gets its piece like the others.
        std::uint32_t piece = 0;
        if (first == row)
            piece = logic::tile::to_number(tile_enum::TILE_BRIDGE_START);
        else if (last - 2 == row)
            piece = logic::tile::to_number(tile_enum::TILE_BRIDGE_END);
        else if (row < last - 2)
            piece = logic::tile::to_number(tile_enum::TILE_BRIDGE);
        EXPECT_EQ(piece, bridge_at(col, row));
    }
    // The landing is three cells wide (two at the board's edge).
    for (int side : {col - 1, col + 1})
        if (side >= 0 && side < static_cast<int>(tile_enum::TILE_MAX_COL)) {
            EXPECT_EQ(nullptr, grid().get_tile(side, last - 1)) << side;
        }
    if (col + 1 < static_cast<int>(tile_enum::TILE_MAX_COL)) {
        // This neighbour is still there because the board began full. In the rightmost column
        // there is no such cell and the check is skipped.
        EXPECT_NE(nullptr, grid().get_tile(col + 1, last)) << "only her cell is cleared above the landing";
    }
    const std::uint32_t one_tile =
        logic::score::local_data::getInstance().get_score(logic::score::score_enum::TYPE_ONE_TILE);
    // With first 0 and last 7 the gain is six single tiles, two fewer than the eight rows the
    // bridge spans in her column. The side cells of the landing add nothing to the expected sum.
    EXPECT_EQ(score + one_tile * static_cast<std::uint32_t>(last - 1 - first), run().score());
}

TEST_F(bridge_test, she_crosses_the_bridge_in_play) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(ONE_KIND));
    // Taken before the booster, so rows gained while the bridge is being built count as well.
    const std::uint32_t rows = run().dist();
    ASSERT_TRUE(use_booster(logic::item::item_enum::ITEM_BRIDGE));
    ASSERT_EQ("play", sequence_until(&state_play::getInstance(), 200).back());
    frames(180);
    // Three seconds of play must bring at least two more rows; a single one is not enough to pass.
    EXPECT_LT(rows + 1, run().dist()) << "the board runs on over the bridge";
}

class guide_stop_test : public pause_states_fixture {
protected:
    // A guide on the cell ahead of her, one row up.
    static void guide_ahead(int* out_col, int* out_row) {
        // Her cell is read at the moment of the call, so the run must already be in play and the
        // guide should be laid right before the frames that approach it.
        auto* hero = screen()->hero();
        *out_col = hero->current_tile_x();
        *out_row = hero->current_tile_y() + 1;
        // The tile goes down before its guide. Mind the order of the numbers: lay takes the column
        // first, the guide's entry takes the row first, so column 3, row 5 is (3, 5) here and {5,
        // 3} there.
        lay(*out_col, *out_row, 1);
        board().container_tile_guide()->make(
            *out_row, {{static_cast<std::uint32_t>(*out_row), static_cast<std::uint32_t>(*out_col), 1}});
    }
};

TEST_F(guide_stop_test, the_board_halts_near_a_guide_without_time_limit_until_a_move_clears_it) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    // Kept from before the halt, because the board has to get exactly this speed back when the
    // guide is cleared.
    const double speed = physics().tile_velocity();
    int col = 0;
    int row = 0;
    guide_ahead(&col, &row);
    EXPECT_EQ((std::vector<std::string>{"play", "guide stop"}), sequence_until(&state_stop_near_guide::getInstance(), 300));
    EXPECT_TRUE(screen()->brain().is_stop_near_guide_mode());
    // Moves and boosters have to stay enabled during the halt, as a move on the guided cell or a
    // time booster is what ends it in these tests.
    EXPECT_TRUE(screen()->brain().is_enable_tile_move_mode());
    EXPECT_TRUE(screen()->brain().is_enable_use_item_mode());
    EXPECT_DOUBLE_EQ(0, physics().tile_velocity());

    const double y = board().y();
    frames(600);
    EXPECT_EQ("guide stop", name_of(current())) << "no time limit";
    EXPECT_DOUBLE_EQ(y, board().y());
    // A move elsewhere leaves the guide: the board stays halted.
    board().do_after_tile_move((col + 3) % 7, row + 2);
    // The move was reported three columns further on, wrapping at 7, so column 5 gives 1 and the
    // guide's own column cannot come out.
    EXPECT_EQ("guide stop", name_of(current()));
    // The move on the guide's cell clears it.
    board().do_after_tile_move(col, row);
    // No frame runs between the move and this check: the move itself switches the state and
    // restores the speed.
    EXPECT_EQ("play", name_of(current()));
    EXPECT_DOUBLE_EQ(speed, physics().tile_velocity());
    frames(2);
    EXPECT_GT(board().y(), y);
}

TEST_F(guide_stop_test, a_standing_board_never_halts_for_a_guide) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    // Speed, end speed and acceleration are all zeroed, so nothing is left that could set the
    // board moving during the 30 frames.
    physics().set_tile_velocity(0);
    physics().set_tile_velocity_end(0);
    physics().set_tile_accel(0);
    int col = 0;
    int row = 0;
    guide_ahead(&col, &row);
    frames(30);
    EXPECT_EQ("play", name_of(current()));
}

TEST_F(guide_stop_test, the_time_booster_in_a_guide_stop_starts_the_time_stop) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    int col = 0;
    int row = 0;
    guide_ahead(&col, &row);
    ASSERT_EQ("guide stop", sequence_until(&state_stop_near_guide::getInstance(), 300).back());
    ASSERT_TRUE(use_booster(logic::item::item_enum::ITEM_TIME_STOP));
    // The booster replaces the guide stop directly, without a return to play in between.
    EXPECT_EQ("time stop", name_of(current()));
}

TEST_F(guide_stop_test, a_magic_dice_conversion_that_takes_the_guided_tile_lets_the_board_go_on) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(OPEN_ROAD));
    int col = 0;
    int row = 0;
    guide_ahead(&col, &row);
    ASSERT_EQ("guide stop", sequence_until(&state_stop_near_guide::getInstance(), 300).back());
    ASSERT_TRUE(board().convert_same_type_to_empty_tile_start(tile_enum::TILE_NORMAL_1));
    // The call above only starts the conversion. The halt lasts until the tile is really gone,
    // which is why "guide stop" is still the first entry, and a second's worth of frames must be
    // enough.
    EXPECT_EQ((std::vector<std::string>{"guide stop", "play"}), sequence_until(&state_play::getInstance(), 60));
    EXPECT_EQ(nullptr, board().container_tile_guide()->get_tile(col, row)) << "the guide went with its tile";
}

}  // namespace
