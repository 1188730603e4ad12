// The effect layers on the sandbox board: what each plays, where, for how
// long, and that every picture removes itself.
#include <gtest/gtest.h>

#include "obj/tile/tile_kinds.h"
#include "runtime/text/text_field.h"
#include "stages/game/effect/attack_effect.h"
#include "stages/game/effect/coin_effect.h"
#include "stages/game/effect/pop_effect.h"
#include "stages/game/effect/score_effect.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/effect/tile_effect_data.h"
#include "stages/game/effect/tile_effect_throw_enum.h"
#include "stages/game/tile/board_fixture.h"
#include "stages/game/tile/container/special_tiles.h"

namespace {

using logic::tile::tile_enum;
using logic::tile::to_tile_index;
using stages::game::effect::tile_effect;
using stages::game::effect::tile_effect_data;
using V = std::vector<std::uint32_t>;

class effect_test : public stages_test::board_fixture {
protected:
    // The newest child is taken as the last explosion, so call this right after making one and
    // before stepping time. It gives null if that child is of another type, and it needs at least
    // one child.
    const tile_effect_data* last_explosion() const {
        return dynamic_cast<const tile_effect_data*>(tile_effect_->children().back().get());
    }
};

TEST(tile_effect_paths, by_index_and_break_type) {
    struct path_case {
        std::uint32_t index;
        std::uint32_t break_type;
        const char* path;
    };
    // Index and break type decide together. Break type 1 turns index 3 from etc_bear to match4,
    // yet index 20 keeps its lock burst with the same break type. Index 0 has a path only through
    // the break type and otherwise gives an empty one.
    for (const path_case& c : {path_case{3, 0, "tile_explosion/etc_bear/"},
                               {3, 1, "tile_explosion/match4/"},
                               {0, 1, "tile_explosion/match4/"},
                               {0, 0, ""},
                               {1, 2, "tile_explosion/etc/"},
                               {7, 3, "tile_explosion/etc_cotton/"},
                               {20, 1, "tile_explosion/lock/"},
                               {34, 0, "tile_explosion/lock/"},
                               {25, 0, "tile_explosion/special_tile/"},
                               {100, 0, "tile_explosion/match5/"},
                               {26, 0, "tile_explosion/etc/"}})
        EXPECT_EQ(c.path, tile_effect::animation_path(to_tile_index(c.index), c.break_type)) << c.index;
}

TEST_F(effect_test, explosions_take_their_size_and_place_from_their_index_and_remove_themselves) {
    struct place_case {
        std::uint32_t index;
        double scale;
        int dx;
        int dy;
    };
    // The offsets are added to the place passed in: index 20 at 100, 200 must stand at 95, 200.
    for (const place_case& c : {place_case{3, 3.072, -19, -16}, {20, 3.072, -5, 0}, {25, 2, -20, 0},
                                {100, 4, -40, -10}, {26, 2, -19, -16}}) {
        ASSERT_TRUE(tile_effect_->make_item_using_pos(to_tile_index(c.index), 0, 100, 200, false)) << c.index;
        const tile_effect_data* shown = last_explosion();
        EXPECT_NEAR(c.scale, shown->scale_x(), 1e-9) << c.index;
        EXPECT_EQ(100 + c.dx, shown->x()) << c.index;
        EXPECT_EQ(200 + c.dy, shown->y()) << c.index;
        ASSERT_TRUE(shown->clip());
        // No time has been stepped since the call, so the clip must still be on its first frame.
        EXPECT_EQ(0, shown->clip()->current_frame());
    }
    // Six frames at 24 a second: all gone a little after a quarter second.
    phone_.step_ms(400);
    EXPECT_EQ(0, tile_effect_->num_children());
}

TEST_F(effect_test, a_creature_under_a_box_explodes_the_box_and_a_four_break_plays_the_match4_burst) {
    lay({V{3, 3, 20, 0, 0, 0, 0}});
    board_->set_y(500);
    // Column 1 now holds the same creature as column 0 but with a box over it, so a different path
    // for the two can come only from the box.
    boxes().make(1, 0, tile_enum::TILE_SPECIAL_TILE);
    ASSERT_TRUE(tile_effect_->make_effect(grid().get_tile(0, 0).get(), 1, tile_enum::TILE_NONE, false));
    EXPECT_EQ("tile_explosion/match4/", last_explosion()->path());
    // Column 0 starts at x 6, and -19 and -16 are the offsets of index 3. The match4 burst keeps
    // the offsets of the tile's index although its pictures differ.
    EXPECT_EQ(6 - 19, last_explosion()->x());
    EXPECT_EQ(500 - 16, last_explosion()->y());
    tile_effect_->make_effect(grid().get_tile(0, 0).get(), 0, tile_enum::TILE_NONE, false);
    EXPECT_EQ("tile_explosion/etc_bear/", last_explosion()->path());
    tile_effect_->make_effect(grid().get_tile(1, 0).get(), 0, tile_enum::TILE_NONE, false);
    EXPECT_EQ("tile_explosion/special_tile/", last_explosion()->path());
    tile_effect_->make_effect(grid().get_tile(2, 0).get(), 0, tile_enum::TILE_NONE, false);
    EXPECT_EQ("tile_explosion/lock/", last_explosion()->path());
    // Columns are 108 apart, so column 2 starts at 6 + 216 = 222, and the lock's offset of -5
    // gives 217.
    EXPECT_EQ(6 + 216 - 5, last_explosion()->x());
}

TEST_F(effect_test, nothing_explodes_or_strikes_once_the_run_has_ended) {
    lay({V{3, 0, 0, 0, 0, 0, 0}});
    // The flag is set after the tile is laid, so the refusals below come from the ended run and
    // not from an empty cell.
    stage_.stand_in().end_mode = true;
    EXPECT_FALSE(tile_effect_->make_effect(grid().get_tile(0, 0).get(), 0, tile_enum::TILE_NONE, false));
    EXPECT_FALSE(tile_effect_->make_throw_effect(grid().get_tile(0, 0).get(), 1, 1));
    EXPECT_FALSE(attack_effect_->make(0, {100, 100}));
    EXPECT_EQ(0, tile_effect_->num_children());
    // The score layer has no such check.
    EXPECT_TRUE(score_effect_->make_effect({0, 0}, 10, 0, 0xFFFFFF));
}

TEST_F(effect_test, a_tile_thrown_mid_and_mid_lands_on_the_layers_origin_and_leaves) {
    lay({V{3, 0, 0, 0, 0, 0, 0}});
    board_->set_y(400);
    using e = stages::game::effect::tile_effect_throw_enum;
    ASSERT_TRUE(tile_effect_->make_throw_effect(grid().get_tile(0, 0).get(), e::THROW_DIRECTION_MID,
                                                e::THROW_DIRECTION_MID));
    // This keeps its own share of the thrown tile, so its place can be read whatever the layer
    // does with it.
    auto thrown = tile_effect_->children().back();
    // The throw ends between 1490 and 1540 ms. The place is read just before the end, while the
    // tile is still on the layer, which is why a few pixels of distance are allowed.
    phone_.step_ms(1490);
    EXPECT_NEAR(0, thrown->x(), 2);
    EXPECT_NEAR(0, thrown->y(), 4);
    phone_.step_ms(50);
    EXPECT_EQ(0, tile_effect_->num_children());
}

TEST_F(effect_test, numbers_pop_in_after_a_fifth_of_a_second_then_rise_and_go) {
    // An amount of 0 makes no number in either form.
    EXPECT_FALSE(score_effect_->make_effect({1, 0}, 0, 500, 0xFFFFFF));
    EXPECT_FALSE(score_effect_->make_gold_effect({1, 0}, 0, 500));
    ASSERT_TRUE(score_effect_->make_gold_effect({1, 0}, 12, 500));
    auto* gold = dynamic_cast<rt::text_field*>(score_effect_->children().back().get());
    ASSERT_TRUE(gold);
    EXPECT_EQ("12G", gold->text());
    EXPECT_EQ(0xFFC000u, gold->color());
    // Column 1 starts at 6 + 108 = 114, and the text stands 50 left of that, at 64.
    EXPECT_EQ(6 + 108 - 50, gold->x());
    phone_.step_ms(190);
    EXPECT_DOUBLE_EQ(0, gold->scale_x());
    // This is 510 ms after the call. The scale was still 0 at 190 ms and must now have reached
    // exactly 1, with the rise hardly begun.
    phone_.step_ms(320);
    EXPECT_DOUBLE_EQ(1, gold->scale_x());
    EXPECT_NEAR(500, gold->y(), 1);
    // Gold rises for a second, a score for half of one.
    phone_.step_ms(940);
    // The steps add up to 1450 ms here and 1550 ms at the next check, so gold ends around 1.5
    // seconds. The score below is checked at 960 and 1040 ms, half a second earlier.
    EXPECT_EQ(1, score_effect_->num_children());
    phone_.step_ms(100);
    EXPECT_EQ(0, score_effect_->num_children());
    ASSERT_TRUE(score_effect_->make_effect({1, 0}, 30, 500, 0x00FF00));
    phone_.step_ms(960);
    EXPECT_EQ(1, score_effect_->num_children());
    phone_.step_ms(80);
    EXPECT_EQ(0, score_effect_->num_children());
}

TEST_F(effect_test, a_strike_stands_90_left_and_660_above_its_cell_at_three_times_its_frames) {
    ASSERT_TRUE(attack_effect_->make(0, {222, 800}));
    auto strike = attack_effect_->children().back();
    phone_.frame();
    // The cell passed in as 222, 800 puts the strike at 132, 140.
    EXPECT_EQ(222 - 90, strike->x());
    EXPECT_EQ(800 - 660, strike->y());
    EXPECT_NEAR(3.072, strike->scale_x(), 1e-9);
    phone_.step_ms(500);
    EXPECT_EQ(0, attack_effect_->num_children());
}

TEST_F(effect_test, a_plain_coin_flies_half_seen_and_other_tiles_fly_opaque) {
    stages::game::effect::coin_effect coins(stage_);
    // The layer lives on the stack but the stage takes shared pointers, so this one has a deleter
    // that does nothing. The layer must leave the stage before the function returns, or the stage
    // would keep a pointer to a dead object.
    auto layer = std::shared_ptr<stages::game::effect::coin_effect>(&coins, [](auto*) {});
    phone_.stage().add_child(layer);
    ASSERT_TRUE(coins.init());
    // A second init is refused.
    EXPECT_FALSE(coins.init());
    lay({V{26, 27, 44, 0, 0, 0, 0}});
    // Counted after init and before any throw, this is the number of children the layer holds at
    // rest, hidden pool pictures included.
    const int pooled = coins.num_children();
    ASSERT_TRUE(coins.make_effect_type1(grid().get_tile(0, 0).get(), 0, {300, 900}, 1));
    ASSERT_TRUE(coins.make_effect_type1(grid().get_tile(1, 0).get(), 0, {300, 900}, 1));
    ASSERT_TRUE(coins.make_effect_type2(grid().get_tile(2, 0).get(), 0));
    // Three tiles fly but only two children are added: kinds 27 and 44 get new pictures, while
    // kind 26 shows one that was already there.
    EXPECT_EQ(pooled + 2, coins.num_children()) << "the plain coin came from the pool";
    std::vector<double> alphas;
    for (const auto& child : coins.children())
        if (child->visible()) alphas.push_back(child->alpha());
    // The filter on visible leaves out idle pool pictures. The order is that of the children, so
    // the pooled coin with its 0.5 comes before the two added later.
    EXPECT_EQ((std::vector<double>{0.5, 1, 1}), alphas);
    phone_.step_ms(1600);
    EXPECT_EQ(pooled, coins.num_children()) << "everything handed back or gone";
    coins.clear();
    layer->remove_from_parent();
}

TEST_F(effect_test, a_pop_picture_with_a_delay_grows_after_it_and_is_gone_after_1_8_s) {
    stages::game::effect::pop_effect pops;
    // As in the coin test, the pointer does not own the layer, which is why it is removed from the
    // stage at the end.
    auto layer = std::shared_ptr<stages::game::effect::pop_effect>(&pops, [](auto*) {});
    phone_.stage().add_child(layer);
    // A picture that cannot be found is refused.
    EXPECT_FALSE(pops.make("no/such/picture", 0, 0, 0));
    ASSERT_TRUE(pops.make("game/ui/monster_warning/question", 100, 100, 1));
    auto picture = pops.children().back();
    phone_.step_ms(990);
    EXPECT_DOUBLE_EQ(0, picture->scale_x());
    // The checks fall at 990, 1750 and 1850 ms after the call, so the 1.8 seconds include the one
    // second of delay.
    phone_.step_ms(760);
    EXPECT_EQ(1, pops.num_children());
    phone_.step_ms(100);
    EXPECT_EQ(0, pops.num_children());
    layer->remove_from_parent();
}

}  // namespace
