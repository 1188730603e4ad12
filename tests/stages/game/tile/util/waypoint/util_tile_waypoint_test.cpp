#include "stages/game/tile/util/waypoint/util_tile_waypoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/enums.h"
#include "stages/game/tile/board_fixture.h"
#include "stages/game/tile/container/bridge_tiles.h"

namespace {

using logic::tile::tile_enum;
using stages::game::tile::util::waypoint::util_tile_waypoint;
using V = std::vector<std::uint32_t>;
using enemies = std::vector<util_tile_waypoint::enemy>;

constexpr std::uint32_t W = 21;     // wall
constexpr std::uint32_t C = 26;     // coin
constexpr std::uint32_t P = 40;     // fever potion, an item
constexpr std::uint32_t S = 43;     // star, an item
constexpr std::uint32_t K = 110;    // candy, a game item
constexpr std::uint32_t B = 5;      // a creature: she cannot pass it
constexpr std::uint32_t NO = util_tile_waypoint::NO_TARGET;
const V OPEN(7, 0);

class util_tile_waypoint_test : public stages_test::board_fixture {
protected:
    // Her screen boxes when she stands exactly on a column.
    void stand_on(int in_col, int in_row = 0, int in_row_btm = 0) {
        auto& hero = stage_.stand_in_heroine();
        hero.tile_x = in_col;
        hero.tile_y = in_row;
        hero.tile_y_btm = in_row_btm;
        hero.pos_x = -5 + 108 * in_col;
        hero.pos_y = logic::enums::hero_start_pos_y();
        hero.body = {hero.pos_x + 31, hero.pos_y + 50, 68, 50};
    }
    void lay_rows(const std::vector<V>& in_rows) {
        for (const V& row : in_rows) lay({row});
    }
    std::uint32_t target(const enemies& in_enemies = {}) {
        return board_->find_auto_move_target(&stage_.stand_in_heroine(), in_enemies);
    }
};

struct board_case {
    std::string name;
    int hero_col;
    std::vector<V> rows;  // bottom row first
    std::uint32_t expected;
};

TEST_F(util_tile_waypoint_test, chooses_the_column_as_the_board_lies) {
    const std::vector<board_case> cases{
        {"an open road keeps her column", 3, std::vector<V>(7, OPEN), 3},
        {"a coin two columns right beats the open road (708 over 700)", 3,
         {OPEN, OPEN, OPEN, {0, 0, 0, 0, 0, C, 0}, OPEN, OPEN, OPEN}, 5},
        {"an item three rows ahead on the left beats a richer way without one", 3,
         {{0, 0, 0, 0, C, 0, 0}, {0, 0, 0, 0, C, 0, 0}, {0, 0, 0, 0, C, 0, 0}, {0, 0, P, 0, C, 0, 0}, OPEN, OPEN,
          OPEN},
         2},
        {"of two items the nearer one wins, even worth less", 3,
         {OPEN, {0, 0, 0, 0, P, 0, 0}, OPEN, OPEN, {0, 0, K, 0, 0, 0, 0}, OPEN, OPEN}, 4},
        {"equal sides at least as good as her own: she goes right", 3,
         {OPEN, OPEN, OPEN, OPEN, OPEN, {0, 0, 0, W, 0, 0, 0}, OPEN}, 4},
        {"blocked with both neighbours blocked: no way", 3, {{0, 0, W, W, W, 0, 0}, OPEN, OPEN}, NO},
        {"a neighbour blocked in its first row hides the columns beyond it", 3,
         {{0, 0, B, 0, 0, 0, 0}, {S, S, 0, 0, 0, 0, 0}, OPEN, OPEN, OPEN, OPEN, OPEN}, 3},
        {"a far column no longer than her own way is ignored", 3,
         {OPEN, {C, 0, 0, 0, 0, 0, 0}, OPEN, OPEN, OPEN, OPEN, OPEN}, 3},
        {"a far column counts when her own is blocked in its first row", 3,
         {{0, 0, 0, W, 0, 0, 0}, {C, 0, 0, 0, 0, 0, 0}, OPEN, OPEN, OPEN, OPEN, OPEN}, 0},
        {"a wall ahead costs her way: the neighbour's open road wins", 3,
         {OPEN, OPEN, {W, W, W, W, 0, 0, 0}, OPEN, OPEN, OPEN, OPEN}, 4},
        {"on the left edge she only looks right", 0, {{W, 0, 0, 0, 0, 0, 0}, OPEN, OPEN}, 1},
    };
    for (const board_case& each : cases) {
        SCOPED_TRACE(each.name);
        grid().clear_tiles();
        ASSERT_EQ(0u, grid().length());
        lay_rows(each.rows);
        stand_on(each.hero_col);
        EXPECT_EQ(each.expected, target());
    }
}

TEST_F(util_tile_waypoint_test, a_bridge_in_her_column_keeps_her_on_it) {
    lay_rows({OPEN, OPEN, {0, 0, S, 0, S, 0, 0}});
    ASSERT_TRUE(board_->container_bridge_tiles()->make(3, 1, tile_enum::TILE_BRIDGE));
    stand_on(3);
    EXPECT_EQ(3u, target());
}

TEST_F(util_tile_waypoint_test, no_heroine_or_no_grid_gives_no_way) {
    EXPECT_EQ(NO, board_->find_auto_move_target(nullptr, {}));
    util_tile_waypoint alone;
    stand_on(3);
    EXPECT_EQ(NO, alone.find_auto_move_target(nullptr, &stage_.stand_in_heroine(), {}));
}

TEST_F(util_tile_waypoint_test, an_enemy_on_a_cell_stops_that_way) {
    // The coin column on the left is better, but an enemy sits in its second row.
    lay_rows({OPEN, {0, 0, C, 0, 0, 0, 0}, OPEN, OPEN, OPEN, OPEN, OPEN});
    stand_on(3);
    ASSERT_EQ(2u, target());
    util_tile_waypoint::enemy sitting;
    sitting.cells = rt::rect{2, 1, 0, 1};
    sitting.rect = {-500, -500, 10, 10};
    // The way up that column now ends at the enemy, and her own column wins.
    EXPECT_EQ(3u, target({sitting}));
}

TEST_F(util_tile_waypoint_test, an_enemy_that_would_reach_her_while_she_crosses_stops_the_side) {
    // Coins fill the left column, so its way ends on a tile and the crossing is timed.
    lay_rows(std::vector<V>(7, {0, 0, C, 0, 0, 0, 0}));
    stand_on(3);
    ASSERT_EQ(2u, target());
    const rt::rect body = stage_.stand_in_heroine().body;
    // 195 units at 350 a second plus the margin: about 0.857 s. Shifted left
    // by 195 her box spans x 155 to 223.
    util_tile_waypoint::enemy falling;
    falling.rect = {150, body.y - 350, 100, 100};
    falling.velocity = 400;
    EXPECT_EQ(3u, target({falling}));
    // Slower, it passes in front of her later: the move is safe.
    falling.velocity = 100;
    EXPECT_EQ(2u, target({falling}));
    // With no tile in the last row of that way there is nothing to time: safe.
    falling.velocity = 400;
    grid().remove_tile_totally_by_index(2, 6, false);
    EXPECT_EQ(2u, target({falling}));
}

TEST_F(util_tile_waypoint_test, straddling_two_rows_a_side_closed_at_her_feet_is_given_up) {
    // Her feet in row 0, her body in row 1: the left column is closed in row 0.
    lay_rows({{0, 0, B, 0, 0, 0, 0}, {0, 0, C, 0, 0, 0, 0}, OPEN, OPEN, OPEN, OPEN, OPEN, OPEN});
    stand_on(3, 1, 0);
    EXPECT_EQ(3u, target());
    // Open at her feet, the side is judged from her body's row.
    grid().remove_tile_totally_by_index(2, 0, false);
    EXPECT_EQ(2u, target());
}

}  // namespace
