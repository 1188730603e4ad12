// Pickups on the real game stage: tiles laid on the run's own board and
// handed to the pickup decision the way the heroine's collision hands them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/item_manager.h"
#include "logic/starmode/local_data.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/hero/bubble_super.h"
#include "obj/character/hero/hero.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "stages/game/effect/score_effect.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/item/item_group.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"
#include "stages/game/stage_field/run_fixture.h"

namespace {

using logic::tile::tile_enum;

// Lays single tiles on the running board and passes them to the screen's pickup calls, then checks
// what the run, the board and the HUD made of them. lay adds a fresh row for each tile, so the
// tiles of one test do not disturb each other. The calls are made directly and no frames are
// stepped between laying and taking, so each result comes from the call alone. Gold, charges and
// star levels add up within a test, because all its pickups share one run.
class stage_field_pickup_test : public field_test::run_fixture {
protected:
    void open_in_play(std::uint32_t in_stage) {
        open_stage(in_stage);
        to_play();
    }
    void to_play() { screen()->state_machine()->change_state(&stages::game::state::state_play::getInstance()); }
    static stages::game::tile::container::container_tiles& grid() { return *screen()->tile_list()->container_tiles(); }
    // A new row on top of the board with one tile of that index in column 3.
    static obj::tile::tile* lay(std::uint32_t in_index) {
        // The length before the push is the index of the new row: with 12 rows, 0 to 11, the new
        // one is 12. Reading it after the push would point one row too far.
        const int row = static_cast<int>(grid().length());
        grid().push_row(obj::tile::logic::tile_row(tile_enum::TILE_MAX_COL));
        // Only a bare pointer is returned; the tile belongs to the board, so it should not be
        // followed after a pickup has removed it.
        return grid().make_tile(3, row, logic::tile::to_tile_index(in_index)).get();
    }
    // Compares addresses only, so it may be asked about a tile that has already been taken.
    static bool on_board(const obj::tile::tile* in_tile, int in_row) {
        return grid().get_tile(3, in_row).get() == in_tile;
    }
};

TEST_F(stage_field_pickup_test, the_pickup_decision_by_tile) {
    open_in_play(101);
    // gold is what this one tile adds, not the run's total; gold_number tells whether a number
    // appears in the score effect.
    struct pickup {
        std::uint32_t index;
        bool taken;
        std::uint32_t gold;
        bool gold_number;
    };
    // The rows run in one game, so the total climbs from 1 to 4, 9, 19 and 22 over the five coin
    // rows and then stays.
    const pickup table[] = {
        {26, true, 1, false},   // coin
        {27, true, 3, true},    // king coin
        {28, true, 5, true},    // coin set
        {29, true, 10, true},   // coin box
        {30, true, 3, true},    // locked king coin: the king coin's gold
        {22, false, 0, false},  // random item: never taken
        {1, false, 0, false},   // a creature blocks
        {21, false, 0, false},  // a wall blocks
        {110, true, 0, false},  // candy
        {122, true, 0, false},  // small hp
        {42, true, 0, false},   // time item
        {40, true, 0, false},   // fever potion, no gauge to fill outside survival
    };
    for (const pickup& each : table) {
        SCOPED_TRACE(each.index);
        auto* tile = lay(each.index);
        ASSERT_NE(nullptr, tile);
        // Read before the pickup, while the tile is certain to be on the board.
        const int row = tile->array_pos_y();
        const std::uint32_t gold = run().gold();
        const int numbers = screen()->score_effect()->num_children();
        EXPECT_EQ(each.taken, screen()->check_take_item(tile));
        EXPECT_EQ(gold + each.gold, run().gold());
        // Counts the effect's children before and after the call. The plain coin pays 1 without a
        // number, so gold alone does not imply one.
        EXPECT_EQ(each.gold_number, screen()->score_effect()->num_children() > numbers);
        EXPECT_EQ(!each.taken, on_board(tile, row)) << "a refused tile stays where it blocks";
    }
    EXPECT_EQ(0, run().fever_gauge());
    // A null tile is refused with false, so a caller may pass an empty cell.
    EXPECT_FALSE(screen()->check_take_item(nullptr));
}

// The same locked coin that check_take_item accepts for 3 gold is refused by the sweep, so the two
// calls must keep separate rules.
TEST_F(stage_field_pickup_test, a_sweep_takes_plain_coins_but_not_locked_ones) {
    open_in_play(101);
    auto* locked = lay(30);
    EXPECT_FALSE(screen()->take_coin_when_moving(locked, false));
    EXPECT_EQ(0u, run().gold());
    EXPECT_TRUE(on_board(locked, locked->array_pos_y()));
    auto* king = lay(27);
    EXPECT_TRUE(screen()->take_coin_when_moving(king, true));
    // The 3 is the king coin's alone; the refused coin added nothing.
    EXPECT_EQ(3u, run().gold());
}

TEST_F(stage_field_pickup_test, a_booster_box_makes_its_booster_usable_once_and_always_shows_its_help) {
    open_in_play(101);
    auto& items = logic::item::item_manager::getInstance();
    constexpr std::uint32_t bridge = logic::item::item_enum::ITEM_BRIDGE;
    // With no stock of its own, the booster can only become usable through the box.
    logic::item::item_info_manager::getInstance().set_count(bridge, 0);
    ASSERT_FALSE(items.is_enable_use_item(bridge));
    // The player has read the bridge's help before.
    logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_ITEM_BRIDGE, false, false);

    // Tile 55 is the box that holds the bridge.
    EXPECT_TRUE(screen()->check_take_item(lay(55)));
    EXPECT_TRUE(run().is_pause()) << "the booster's help shows even when seen";
    EXPECT_TRUE(items.is_enable_use_item(bridge));
    EXPECT_FALSE(screen()->item_group()->data().empty()) << "the item bar offers it";
    // The run is still paused by the help here, so using the booster must not depend on the pause
    // being lifted.
    EXPECT_TRUE(items.use_item(bridge));
    EXPECT_FALSE(items.use_item(bridge)) << "one free use";
}

TEST_F(stage_field_pickup_test, collected_pickups_count_their_root_kind_for_a_collect_mission) {
    // A collect stage asking for candy, bread, tickets and small hp.
    open_own_stage(R"({"i": 9101, "b": 0, "t": 3, "s1": 100, "s2": 200, "s3": 300, "c": "11,12",
                       "tl_b": [{"i": 110, "c": 5}, {"i": 114, "c": 5}, {"i": 121, "c": 5}, {"i": 122, "c": 5}]})");
    to_play();
    // Variants count for their root kind: 111 and 110 make two candies, 115 and 114 two breads.
    // 123 is taken as well but does not raise the small hp count, which stays at 1 from tile 122.
    for (const std::uint32_t index : {111u, 110u, 115u, 114u, 121u, 122u, 123u})
        EXPECT_TRUE(screen()->check_take_item(lay(index))) << index;
    EXPECT_EQ(2u, run().get_tile_dic_count(tile_enum::TILE_CANDY));
    EXPECT_EQ(2u, run().get_tile_dic_count(tile_enum::TILE_BREAD));
    EXPECT_EQ(1u, run().get_tile_dic_count(tile_enum::TILE_TICKET));
    EXPECT_EQ(1u, run().get_tile_dic_count(tile_enum::TILE_HP_SMALL));
    // The ticket is counted twice, once for the mission and once as the run's earned ticket.
    EXPECT_EQ(1, run().earn_ticket());
}

TEST_F(stage_field_pickup_test, a_super_power_gives_three_charges_that_the_board_spends) {
    open_in_play(101);
    auto* hero = screen()->hero();
    EXPECT_FALSE(screen()->use_super_power()) << "no charge yet";
    EXPECT_TRUE(screen()->check_take_item(lay(44)));
    EXPECT_EQ(3u, run().super_power_remain_count());
    ASSERT_TRUE(hero->super_power_bubble()->visible());
    // The bubble shows the charges left after the use, so three charges read 2 and then 1; a 0 is
    // never shown because the third use hides the bubble.
    for (const std::string left : {"2", "1"}) {
        EXPECT_TRUE(screen()->use_super_power());
        EXPECT_EQ(left, hero->super_power_bubble()->count()->text());
    }
    EXPECT_TRUE(screen()->use_super_power());
    EXPECT_FALSE(hero->super_power_bubble()->visible()) << "the last charge hides the bubble";
    // With no charge left the call returns false, as it did before the pickup.
    EXPECT_FALSE(screen()->use_super_power());
}

TEST_F(stage_field_pickup_test, stars_raise_the_star_level_up_to_the_table_s_last) {
    open_in_play(101);
    const std::uint32_t last = logic::starmode::local_data::getInstance().max_level();
    ASSERT_EQ(4u, last);
    // Goes two stars past the last level: six stars give the levels 1, 2, 3, 4, 4, 4. The extra
    // stars are still taken off the board.
    for (std::uint32_t star = 1; star <= last + 2; ++star) {
        auto* tile = lay(43);
        const int row = tile->array_pos_y();
        EXPECT_TRUE(screen()->check_take_item(tile));
        EXPECT_FALSE(on_board(tile, row));
        EXPECT_EQ(std::min(star, last), run().star_mode_level());
    }
    EXPECT_EQ(0u, run().gold()) << "a star pays nothing when its sweep is not refused";
}

TEST_F(stage_field_pickup_test, the_green_bear_box_puts_on_its_costume_and_slows_the_board) {
    open_in_play(101);
    // Held by reference, so the checks below see the values the pickup changes.
    auto& physics = screen()->tile_list()->util_physics();
    // Three different values are set by hand, so the result does not depend on the stage's speed
    // and a mix-up between the fields would show.
    physics.set_tile_velocity(100);
    physics.set_tile_velocity_end(150);
    physics.set_tile_accel(10);
    EXPECT_TRUE(screen()->check_take_item(lay(120)));
    EXPECT_TRUE(logic::dress_room::full_set::full_set_manager::getInstance().is_trial_full_set());
    EXPECT_EQ(3, logic::dress_room::full_set::full_set_manager::getInstance().trial_full_set_index());
    // All three values drop to 80 percent: 100 to 80, 150 to 120 and 10 to 8. Scaling the speed
    // but not its end value or acceleration would let the board catch up again.
    EXPECT_DOUBLE_EQ(80, physics.tile_velocity());
    EXPECT_DOUBLE_EQ(120, physics.tile_velocity_end());
    EXPECT_DOUBLE_EQ(8, physics.tile_accel());
}

}  // namespace
