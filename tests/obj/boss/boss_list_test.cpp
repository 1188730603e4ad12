// The boss on a headless screen: it drops in, sweeps, counts the broken
// cells of its box down from 20 hit points and is gone at 0.
#include "obj/boss/boss_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "conf.h"
#include "logic/enums.h"
#include "obj/boss/boss.h"
#include "obj/boss/boss_enum.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"
#include "support/resource_dirs.h"
#include "ui/popups/built_art.h"
#include "ui/util/skeleton/armature_set.h"

namespace {

using cells = obj::boss::boss_list::cell_list;

// Puts a boss list on a headless stage. stage_ is declared before bosses_ because the list is
// built with it and must be destroyed first.
class boss_list_test : public ::testing::Test {
protected:
    boss_list_test() {
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        art_.unpack(dirs_.cache(), {"images/skeleton_anim/monster/robot.pack"});
        // The figure is loaded from below this address, so pointing it at the unpacked cache lets
        // it load from local files.
        conf::set_cdnurl(dirs_.cache().string() + "/");
        phone_.stage().add_child(bosses_);
    }
    ~boss_list_test() override { bosses_->clear(); }

    // Valid only while a boss is shown: current_item() is null before make_item() succeeds and
    // after the last hit point is gone.
    obj::boss::boss& boss() { return *bosses_->current_item(); }
    // The boss made in the column, its figure loaded and placed.
    void make_loaded(std::uint32_t in_col) {
        // A failed ASSERT here leaves only this helper, not the test that called it. settle() must
        // come before the next check, as the figure is not there when make_item() returns.
        ASSERT_TRUE(bosses_->make_item(obj::boss::boss_enum::TYPE_1, in_col));
        kolu_test::resource_dirs::settle();
        ASSERT_TRUE(boss().armature_set() && boss().armature_set()->armature());
    }
    // With no board the cell rows count from screen y 0: y -500 is row 5.
    void stand_at_col2_row5() {
        // Columns are 108 wide and start at x 6, so 222 = 6 + 108 * 2 is column 2. The tile
        // numbers are brought up to date by refresh_tile_pos().
        boss().set_position(222, -500);
        ASSERT_TRUE(bosses_->refresh_tile_pos());
        ASSERT_EQ(2u, boss().tile_x());
        ASSERT_EQ(5, boss().tile_y());
    }
    std::string hp_text() { return boss().hp_text()->text(); }

    kolu_test::resource_dirs dirs_;
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    kolu_test::stand_in_stage_field stage_;
    std::shared_ptr<obj::boss::boss_list> bosses_ = std::make_shared<obj::boss::boss_list>(stage_);
};

TEST_F(boss_list_test, its_box_is_two_columns_by_three_rows_from_its_top_edge_down) {
    make_loaded(2);
    stand_at_col2_row5();
    struct hit_case {
        const char* name;
        double col, row;
        bool hits;
    };
    // Rows count upwards, so a box with its top at row 5 covers rows 5, 4 and 3, and columns 2 and
    // 3. Each bound is tried from both sides.
    for (const hit_case c : {hit_case{"its own cell", 2, 5, true},
                             {"the column to its right", 3, 5, true},
                             {"two rows below its row", 2, 3, true},
                             {"three rows below", 2, 2, false},
                             {"two columns right", 4, 5, false},
                             {"the column to its left", 1, 4, false},
                             {"the row above", 2, 6, false}}) {
        // Hits add up over the cases, so each one compares with the hit points just before it, not
        // with 20.
        const std::uint32_t before = boss().hp();
        EXPECT_EQ(c.hits, boss().check_hurt({c.col, c.row})) << c.name;
        EXPECT_EQ(before - (c.hits ? 1 : 0), boss().hp()) << c.name;
    }
}

TEST_F(boss_list_test, twenty_broken_cells_in_its_box_remove_it_and_nineteen_leave_hp_1) {
    make_loaded(2);
    stand_at_col2_row5();
    EXPECT_EQ("Hp 20", hp_text());
    const cells six{{2, 5}, {3, 5}, {2, 4}, {3, 4}, {2, 3}, {3, 3}};
    const cells outside{{0, 0}, {5, 5}};
    // Three rounds of six cells take 18 of the 20 hit points, the outside cells none and the
    // single hurt() one more, which leaves 1.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(bosses_->hurt_using_vec(&six));
    EXPECT_TRUE(bosses_->hurt_using_vec(&outside)) << "true whenever a boss was there";
    EXPECT_TRUE(bosses_->hurt({2, 5}));
    EXPECT_EQ(1u, boss().hp());
    EXPECT_EQ("Hp 1", hp_text());
    // More cells than hit points: the count stops at 0 and the boss goes at once.
    EXPECT_TRUE(bosses_->hurt_using_vec(&six));
    EXPECT_FALSE(bosses_->is_show());
    EXPECT_EQ(nullptr, bosses_->current_item());
    EXPECT_EQ(0, bosses_->num_children());
    // With no boss the calls return false instead of failing on a null item, while clear() still
    // reports success. boss() must not be used from here on.
    EXPECT_FALSE(bosses_->hurt_using_vec(&six));
    EXPECT_FALSE(bosses_->update(0.1));
    EXPECT_FALSE(bosses_->refresh_tile_pos());
    EXPECT_FALSE(bosses_->reset());
    EXPECT_TRUE(bosses_->clear());
}

TEST_F(boss_list_test, it_drops_in_from_above_the_screen_then_sweeps_and_turns_past_its_edges) {
    make_loaded(3);
    EXPECT_EQ(6 + 108 * 3, boss().x());
    const double clip_height = boss().armature_set()->armatureClip()->height();
    ASSERT_GT(clip_height, 0);
    EXPECT_EQ(-clip_height, boss().y()) << "just above the top edge";
    EXPECT_TRUE(boss().armature_set()->is_playing());
    // The drop: 50 units a second, straight down, stopping at 0.
    bosses_->update(1);
    EXPECT_EQ(330, boss().x());
    EXPECT_DOUBLE_EQ(-clip_height + 50, boss().y());
    // From -clip_height + 50 this step is long enough to reach y 50, so an exact 0 shows that the
    // drop is cut off at the top edge and the rest is not spent on the sweep.
    bosses_->update(clip_height / 50);
    EXPECT_EQ(0, boss().y());
    EXPECT_EQ(330, boss().x());
    // The sweep: left first, 50 a second; past x 0 it turns from the next step.
    bosses_->update(6.5);
    EXPECT_EQ(5, boss().x());
    // 0.2 s is 10 units, from 5 to -5. The boss is not put back on the edge; only dir changes, so
    // the next 10.1 s carry it 505 units right, to 500.
    bosses_->update(0.2);
    EXPECT_EQ(-5, boss().x());
    EXPECT_EQ(1, boss().dir());
    bosses_->update(10.1);
    EXPECT_EQ(500, boss().x());
    bosses_->update(0.1);
    EXPECT_EQ(505, boss().x());
    EXPECT_EQ(-1, boss().dir());
    bosses_->update(0.1);
    EXPECT_EQ(500, boss().x());
}

TEST_F(boss_list_test, while_its_figure_loads_it_already_sweeps_from_0_0_and_a_break_finds_it_in_column_0) {
    // Replaces the address set by the fixture with a folder that does not exist, so the figure
    // never arrives and the boss stays unplaced.
    conf::set_cdnurl(dirs_.cache().string() + "/missing/");
    ASSERT_TRUE(bosses_->make_item(obj::boss::boss_enum::TYPE_1, 4));
    EXPECT_FALSE(bosses_->make_item(obj::boss::boss_enum::TYPE_1, 1)) << "one boss at a time";
    EXPECT_EQ(0, boss().x());
    EXPECT_EQ(0, boss().y());
    bosses_->update(0.1);
    // Column 4 has no effect yet, since the boss is placed only when its figure has loaded. It
    // stands at 0, so 0.1 s of sweep to the left already takes it past the edge.
    EXPECT_EQ(-5, boss().x());
    EXPECT_EQ(1, boss().dir()) << "it turned right before it was placed";
    // A break now takes its cell from where it stands: column 0, and a box of one cell.
    const cells beside{{1, 1}};
    // The call works out the boss's cell itself, with no refresh_tile_pos() before it. It returns
    // true because a boss is there, though column 1 is outside the box and the count stays at 20.
    EXPECT_TRUE(bosses_->hurt_using_vec(&beside));
    EXPECT_EQ(0u, boss().tile_x());
    EXPECT_EQ(20u, boss().hp());
    const cells on{{0, 1}};
    bosses_->hurt_using_vec(&on);
    EXPECT_EQ(19u, boss().hp());
}

TEST(boss_factory_test, only_kind_0_makes_a_boss) {
    kolu_test::stand_in_stage_field stage;
    obj::boss::boss_list bosses(stage);
    EXPECT_FALSE(bosses.make_item(1, 0));
    EXPECT_FALSE(bosses.is_show());
    EXPECT_FALSE(bosses.hurt({0, 0}));
    EXPECT_TRUE(bosses.make_item(obj::boss::boss_enum::TYPE_1, 0));
    EXPECT_TRUE(bosses.is_show());
    // reset() removes the boss and returns true because there was one; on an empty list it returns
    // false.
    EXPECT_TRUE(bosses.reset());
    EXPECT_FALSE(bosses.is_show());
}

}  // namespace
