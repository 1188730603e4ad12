// The stage revival offer driven with failed runs on the built art: which
// action controls it offers for the moves used, the escape goods and the
// distance gauge by the share of the stage run, the chase gauge of chase
// stages, the free daily escape, priced revivals with items bought along
// (offline: charged and added here), and the close that gives up once.
#include "stages/game/result/revival/revival_gpu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "revival_offer_fixture.h"
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"
#include "support/screenshot_file.h"

namespace {

using logic::lang::lang_enum;
using stages::game::result::revival::revival_gpu;

// Adds nothing and only gives the suite its name. run_shape, open(), close_now() and the counters
// of revivals, failures and clears come from the fixture beneath it.
class revival_gpu_test : public ui_test::revival_offer_fixture {};

// The change comes at five moves used: with four the escape button is offered, with five the two
// add-moves buttons take its place. A stage without a move limit, given as -1, gets the escape and
// no move text. The counts match a third and a half of the moves used, rounded down: 5 gives 1 and
// 2, 30 gives 10 and 15.
TEST_F(revival_gpu_test, the_action_controls_follow_the_move_limit_and_the_moves_used) {
    struct row {
        const char* name;
        std::int32_t moves;
        std::uint32_t used;
        bool move_text, escape, add_moves;
        std::uint32_t some, many;
    };
    for (const row& c : {row{"no move limit", -1, 0, false, true, false, 0, 0},
                         row{"four used", 20, 4, true, true, false, 0, 0},
                         row{"five used", 20, 5, true, false, true, 1, 2},
                         row{"thirty used", 40, 30, true, false, true, 10, 15}}) {
        SCOPED_TRACE(c.name);
        run_shape shape;
        shape.moves = c.moves;
        shape.used = c.used;
        open(run(shape));
        EXPECT_EQ(c.move_text, offer_->move_count_text()->visible());
        if (c.move_text) {
            // The used count is made signed so that the subtraction is too. The rows with a limit
            // leave 16, 15 and 10 moves.
            EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_REMAIN_MOVE_COUNT),
                                                     {std::to_string(c.moves - static_cast<std::int32_t>(c.used))}),
                      offer_->move_count_text()->text());
        }
        EXPECT_EQ(c.escape, offer_->escape_button()->visible());
        // The pulse must run only while the button is shown, so a hidden escape button may not
        // keep it going.
        EXPECT_EQ(c.escape, offer_->escape_button()->is_pulsing());
        EXPECT_EQ(c.add_moves, offer_->move_some_button()->visible());
        EXPECT_EQ(c.add_moves, offer_->move_many_button()->visible());
        if (c.add_moves) {
            EXPECT_EQ(c.some, offer_->move_some_button()->add_count());
            EXPECT_EQ(c.many, offer_->move_many_button()->add_count());
        }
        // The three parts have different types, so they are cast to their common base to fit in
        // one list.
        for (const std::shared_ptr<rt::display_object>& shown :
             {std::static_pointer_cast<rt::display_object>(offer_->title()), std::static_pointer_cast<rt::display_object>(offer_->item_list()),
              std::static_pointer_cast<rt::display_object>(offer_->distance_gauge())}) {
            EXPECT_TRUE(shown->visible());
            EXPECT_DOUBLE_EQ(1, shown->scale_x()) << "popped in to full size";
        }
        EXPECT_TRUE(offer_->mission_backdrop()->visible());
        // The mission panel is one shared object that the fail form uses too, so it has to be
        // moved onto the offer each time the offer opens.
        EXPECT_EQ(offer_->group().get(), stages::game::result::fail::mission::mission_gpu::getInstance().parent());
        EXPECT_TRUE(offer_->angel()->visible()) << "the angel stands in the heroine's place";
        EXPECT_FALSE(offer_->character_layer()->visible());
        // The same test opens the offer again for the next row, so this one is closed first.
        close_now();
    }
}

TEST_F(revival_gpu_test, the_escape_goods_and_the_distance_gauge_follow_the_share_of_the_stage_run) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct share {
        double r;
        std::uint32_t goods;
    };
    // The limits are those of the add-moves buttons, each belonging to the lower band: 0.2 gives
    // 150, 0.2001 gives 151. NaN and infinity end in the top band, 153.
    for (const share& c : {share{0, 150}, share{0.2, 150}, share{0.2001, 151}, share{0.5, 151}, share{0.8, 152},
                           share{0.81, 153}, share{1, 153}, share{nan, 153}, share{inf, 153}})
        EXPECT_EQ(c.goods, revival_gpu::goods_for_share(c.r)) << c.r;

    run_shape shape;
    shape.dist = 300;
    open(run(shape));
    EXPECT_EQ(151u, offer_->escape_goods());
    struct gauge_case {
        std::uint32_t dist, total;
        double fill;
        const char* middle;
        const char* end;
    };
    auto& gauge = *offer_->distance_gauge();
    // A full run stops one short of the end: 600 and 700 of 600 both fill 599/600. The middle
    // label is half the total with the fraction cut, so 75 gives 37m. A total of 0 must give an
    // empty bar and not a division by zero.
    for (const gauge_case& c : {gauge_case{0, 600, 0, "300m", "600m"}, gauge_case{300, 600, 0.5, "300m", "600m"},
                                gauge_case{600, 600, 599.0 / 600, "300m", "600m"},
                                gauge_case{700, 600, 599.0 / 600, "300m", "600m"}, gauge_case{10, 75, 10.0 / 75, "37m", "75m"},
                                gauge_case{0, 0, 0, "0m", "0m"}}) {
        SCOPED_TRACE(std::to_string(c.dist) + " of " + std::to_string(c.total));
        // Each case starts from a cleared gauge, so no fill or text of the case before can make it
        // pass.
        gauge.reset();
        EXPECT_TRUE(gauge.set_info(c.dist, c.total));
        EXPECT_NEAR(c.fill, gauge.bar_gauge()->ratio(), 1e-9);
        EXPECT_EQ(c.middle, gauge.txt_dist_current()->text());
        EXPECT_EQ(c.end, gauge.txt_dist_end()->text());
    }
    // The bar refuses a maximum of 0 by returning false. A NaN value is accepted but counted as 0,
    // so the ratio stays a number that can be drawn.
    EXPECT_FALSE(gauge.bar_gauge()->calc_ratio(5, 0)) << "a maximum of 0 leaves the bar";
    EXPECT_TRUE(gauge.bar_gauge()->calc_ratio(nan, 1));
    EXPECT_EQ(0, gauge.bar_gauge()->ratio());
}

TEST_F(revival_gpu_test, the_chase_gauge_and_zizi_show_only_in_chase_stages) {
    run_shape chase;
    chase.base_type = 4;
    open(run(chase));
    EXPECT_TRUE(offer_->chase()->visible());
    // The run's ratio is 0.4 and the gauge shows the rest, 1 - 0.4 = 0.6.
    EXPECT_NEAR(0.6, offer_->chase()->fill(), 1e-9) << "ratio 0.4 of the way still ahead";
    EXPECT_TRUE(offer_->companion()->visible());
    close_now();
    open(run(run_shape{}));
    EXPECT_FALSE(offer_->chase()->visible());
    EXPECT_FALSE(offer_->companion()->visible());
}

// Three rubies are fewer than the price of 10, so the first revival can only succeed by being
// free. The second offer then fails for the same three rubies, which shows that the free one is
// gone.
TEST_F(revival_gpu_test, the_free_escape_revives_at_once_and_the_next_offer_that_day_shows_the_price) {
    user().set_ruby(3);
    ASSERT_FALSE(day_used());
    open(run(run_shape{}));
    ASSERT_TRUE(offer_->escape_button()->is_free_look());
    press_escape();
    EXPECT_FALSE(confirm_popup() && confirm_popup()->visible()) << "nothing to confirm for free";
    EXPECT_TRUE(offer_->character_layer()->visible()) << "the heroine stands where the angel was";
    EXPECT_FALSE(offer_->angel()->visible());
    // The day is marked as used at the press, before the revival itself is reported.
    EXPECT_TRUE(day_used());
    EXPECT_EQ(3, user().ruby());
    step(400);
    EXPECT_TRUE(revivals_.empty()) << "she has a moment before the run goes on";
    step(200);
    // The list holds the moves that each revival adds. An escape adds none, hence a single 0.
    EXPECT_EQ(std::vector<std::int64_t>{0}, revivals_);
    const double origin = offer_->group()->y();
    frames(30);
    EXPECT_LT(offer_->group()->y(), origin - 100) << "rising out of the screen";
    frames(30);
    EXPECT_FALSE(offer_->visible());
    // The clear event comes after the form has left the screen, so the stage does not let the
    // offer go while it is still moving.
    step(2);
    EXPECT_EQ(1, clears_) << "the stage may let it go";
    EXPECT_EQ(0, fails_);

    open(run(run_shape{}));
    EXPECT_FALSE(offer_->escape_button()->is_free_look());
    EXPECT_EQ("x10", offer_->escape_button()->txt_cost()->text());
    EXPECT_TRUE(offer_->angel()->visible());
    press_escape();
    ASSERT_TRUE(message_shown()) << "three rubies are not enough";
    EXPECT_EQ(text(lang_enum::TXT_NOT_ENOUGH_RUBY), message_popup()->message()->text());
    EXPECT_FALSE(confirm_popup() && confirm_popup()->visible());
    // Still the one revival from before: the refused press reported nothing.
    EXPECT_EQ(1u, revivals_.size());
}

TEST_F(revival_gpu_test, offline_a_priced_revival_is_confirmed_charged_and_its_items_added) {
    // With the free revival marked as used, the escape costs 10 from the start. Otherwise only the
    // bridge would be charged and the sums below would not hold.
    logic::game::save_data::getInstance().set_use_revival_free_today();
    user().set_ruby(100);
    const auto bridges = items_of(item_enum::ITEM_BRIDGE);
    const auto thunders = items_of(item_enum::ITEM_THUNDER);
    open(run(run_shape{}));
    tap_on(*card(1)->btn());
    frames(20);
    EXPECT_EQ("x20", offer_->escape_button()->txt_cost()->text()) << "the bridge's 10 on top of the escape's 10";
    press_escape();
    confirm();
    EXPECT_NE(std::string::npos, confirm_popup()->message()->text().find("20"));
    step(600);
    EXPECT_EQ(std::vector<std::int64_t>{0}, revivals_);
    // 100 - 20 = 80: escape and bridge are taken in one charge, after the confirmation.
    EXPECT_EQ(80, user().ruby());
    EXPECT_EQ(bridges + 1, items_of(item_enum::ITEM_BRIDGE));
    EXPECT_EQ(thunders, items_of(item_enum::ITEM_THUNDER)) << "only what was selected is bought";
}

// The price is made up of two parts. 1000 points of 3000 is a share of about 0.33, which puts the
// larger button at 9, and the selected thunder adds 5. From 30 rubies 14 are taken, leaving 16.
// Half of the ten moves used gives the 5 moves reported.
TEST_F(revival_gpu_test, offline_an_add_moves_revival_charges_its_total_adds_its_moves_and_uses_up_the_free_day) {
    user().set_ruby(30);
    const auto thunders = items_of(item_enum::ITEM_THUNDER);
    run_shape shape;
    shape.moves = 20;
    shape.used = 10;
    shape.score = 1000;  // a third of a star: the second price band
    open(run(shape));
    tap_on(*card(0)->btn());
    frames(20);
    EXPECT_EQ(9u + 5u, offer_->move_many_button()->total_cost());
    tap_on(*offer_->move_many_button()->btn());
    confirm();
    step(600);
    EXPECT_EQ(std::vector<std::int64_t>{5}, revivals_);
    EXPECT_EQ(16, user().ruby());
    EXPECT_EQ(thunders + 1, items_of(item_enum::ITEM_THUNDER));
    EXPECT_TRUE(day_used()) << "a paid revival is the day's revival too";
}

TEST_F(revival_gpu_test, close_gives_up_once_and_blocks_the_purchase) {
    open(run(run_shape{}));
    tap_on(*offer_->close_button());
    tap_on(*offer_->close_button());
    // Giving up must block the purchase too. The escape would still be free here, so a press that
    // got through would show up in revivals_ and day_used().
    press_escape();
    // As long as a revival takes to be reported in the tests above, so a wrongly accepted press
    // would have arrived by now.
    step(600);
    EXPECT_EQ(1, fails_);
    EXPECT_TRUE(revivals_.empty());
    EXPECT_FALSE(day_used());
    EXPECT_TRUE(offer_->visible()) << "it stays until the stage removes it";
    // After giving up, the offer does not leave by itself. The test plays the stage's part and
    // hides it, and only then is the clear event expected.
    offer_->hide();
    frames(40);
    step(2);
    EXPECT_FALSE(offer_->visible()) << "faded out in place";
    EXPECT_EQ(1, clears_);
}

TEST_F(revival_gpu_test, as_a_player_sees_it) {
    // Makes the first picture show prices instead of the free look.
    logic::game::save_data::getInstance().set_use_revival_free_today();
    run_shape chase;
    chase.base_type = 4;
    chase.dist = 260;
    open(run(chase));
    tap_on(*card(1)->btn());
    frames(30);
    kolu_test::save_screenshot(phone_.app().screenshot(), "revival_offer.png");
    close_now();
    // The second picture covers the other layout: 18 of 30 moves used brings the add-moves
    // buttons, and clear type 3 puts two tile targets on the mission panel.
    run_shape moves;
    moves.moves = 30;
    moves.used = 18;
    moves.dist = 420;
    moves.clear_type = 3;
    moves.tiles = R"([{"i": 1, "c": 5}, {"i": 2, "c": 3}])";
    open(run(moves));
    kolu_test::save_screenshot(phone_.app().screenshot(), "revival_offer_moves.png");
}

}  // namespace
