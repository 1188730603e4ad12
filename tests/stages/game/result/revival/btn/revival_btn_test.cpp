/*
 * Checks the price buttons of the revival offer one by one, without the offer around them.
 * refresh() chooses the goods and the button's own price, set_additional_cost() puts the price of
 * selected items on top, and total_cost() and the cost text must both follow. The own price has to
 * stay readable apart from the sum, since items may be added and taken off again. The escape
 * button has a free state besides, and a pulse that must leave its place and scale as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_enum.h"
#include "stages/game/result/revival/btn/btn_escape.h"
#include "stages/game/result/revival/btn/btn_move.h"
#include "stages/game/result/revival/btn/btn_price.h"
#include "ui/popups/shop/bubble_free.h"
#include "ui/popups/widget_fixture.h"
#include "ui/util/gpu/button.h"

// A namespace of its own, so that its using-directive reaches no other
// file compiled in the same batch.
namespace revival_btn_cases {
namespace {

using common_lib::image::image_manager;
using logic::shop::shop_enum;
using namespace stages::game::result::revival::btn;

// Puts buttons on the fixture's screen through place() and takes them off again in TearDown. Most
// callbacks raise presses_, so a touch can be checked by its count.
class revival_btn_test : public ui_test::widget_fixture {
public:
    static std::shared_ptr<rt::texture> common(const char* in_name) {
        return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, in_name);
    }
    void TearDown() override {
        // Runs before the base TearDown, while the screen is still there. A button that a test has
        // already removed is removed a second time here, so that call must do no harm on an object
        // without a parent.
        for (const auto& one : placed_) one->remove_from_parent(true);
        widget_fixture::TearDown();
    }
    // Returns the pointer with its own type, so a test can create, place and use a button in one
    // expression, while placed_ keeps it as a plain display_object.
    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> in_button) {
        screen()->add_child(in_button);
        placed_.push_back(in_button);
        return in_button;
    }
    std::vector<std::shared_ptr<rt::display_object>> placed_;
    int presses_ = 0;
};

TEST_F(revival_btn_test, add_moves_buttons_pick_their_goods_and_built_in_price_by_the_completion_ratio) {
    auto some = place(std::make_shared<btn_move_some>(common("btn/btn_type4"), [this] { ++presses_; }));
    auto many = place(std::make_shared<btn_move_many>(common("btn/btn_type4"), [this] { ++presses_; }));
    struct band {
        double ratio;
        std::uint32_t some_goods, some_cost, many_goods, many_cost;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The upper limits 0.2, 0.5 and 0.8 belong to the lower band: 0.2 still costs 2, 0.2000001
    // costs 5. Everything above 0.8 lands in the last band, and so do NaN and infinity, so a ratio
    // from a division by zero gives the highest price. In each band the goods number of the larger
    // button is that of the smaller one plus 4.
    for (const band& row : {band{0, 158, 2, 162, 4}, band{0.2, 158, 2, 162, 4}, band{0.2000001, 159, 5, 163, 9},
                            band{0.5, 159, 5, 163, 9}, band{0.8, 160, 10, 164, 14}, band{0.81, 161, 18, 165, 22},
                            band{1.5, 161, 18, 165, 22}, band{nan, 161, 18, 165, 22},
                            band{std::numeric_limits<double>::infinity(), 161, 18, 165, 22}}) {
        SCOPED_TRACE(row.ratio);
        ASSERT_TRUE(some->refresh(7, row.ratio));
        ASSERT_TRUE(many->refresh(10, row.ratio));
        EXPECT_EQ(row.some_goods, logic::shop::to_number(some->goods_type()));
        EXPECT_EQ(row.some_cost, some->total_cost());
        EXPECT_EQ("x" + std::to_string(row.some_cost), some->txt_cost()->text());
        EXPECT_EQ(row.many_goods, logic::shop::to_number(many->goods_type()));
        EXPECT_EQ(row.many_cost, many->total_cost());
    }
    EXPECT_EQ("+ 7", some->txt_add_count()->text());
    EXPECT_EQ(7u, some->add_count());
    EXPECT_NE(some->txt_add_count()->color(), many->txt_add_count()->color());
    EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_MOVE_COUNT), some->txt_title()->text());

    // The selected items add to the price; reset brings back the own one.
    ASSERT_TRUE(some->set_additional_cost(15));
    // The last pass of the loop left the button in the top band with its own price of 18, so 18 +
    // 15 = 33.
    EXPECT_EQ(33u, some->total_cost());
    EXPECT_EQ("x33", some->txt_cost()->text());
    some->reset();
    EXPECT_EQ(18u, some->total_cost());
    touch(some->btn());
    EXPECT_EQ(1, presses_);
}

// Follows one escape button from free to priced. The second argument of refresh() tells whether
// today's free revival is used up.
TEST_F(revival_btn_test, a_free_escape_shows_its_bubble_until_items_are_added_and_never_counts_them_as_its_own_price) {
    // The escape offer's own "free" bubble, as the chance popup's atlas holds it.
    auto chance = art_.parse_atlas("images/field/result_chance/result_chance");
    ASSERT_TRUE(chance);
    auto escape = place(std::make_shared<btn_escape>(common("btn/btn_type4"), chance->get_texture("bubble_free"), "Escape",
                                                     [this] { ++presses_; }, 200, 900));
    ASSERT_TRUE(escape->refresh(shop_enum::TYPE_REVIVAL1, false));
    EXPECT_TRUE(escape->is_free_look());
    EXPECT_TRUE(escape->bubble()->visible());
    EXPECT_FALSE(escape->txt_cost()->visible());
    EXPECT_FALSE(escape->img_cost_icon()->visible());
    EXPECT_DOUBLE_EQ(btn_escape::TXT_WIDTH_FREE, escape->txt()->width());
    EXPECT_EQ(0u, escape->total_cost());
    EXPECT_EQ(0u, escape->revival_only_cost());
    // Only there for the picture. It is cleared and removed again before the escape button is
    // tested further.
    auto some = place(std::make_shared<btn_move_some>(common("btn/btn_type4"), [] {}));
    some->set_position(200, 400);
    some->refresh(7, 0.5);
    save_screenshot("revival_buttons.png");
    some->clear();
    some->remove_from_parent(true);

    // The revival stays free, but 15 is now due for items, so the free look gives way to a price.
    // revival_only_cost() remains 0, which keeps the two amounts apart.
    escape->set_additional_cost(15);
    EXPECT_FALSE(escape->is_free_look());
    EXPECT_TRUE(escape->txt_cost()->visible());
    EXPECT_EQ("x15", escape->txt_cost()->text());
    EXPECT_EQ(15u, escape->total_cost());
    EXPECT_EQ(0u, escape->revival_only_cost());
    EXPECT_DOUBLE_EQ(btn_escape::TXT_WIDTH_NORMAL, escape->txt()->width());
    // The call replaces the earlier 15 instead of adding to it. That also matters below, where the
    // total must be 10 and not 25.
    escape->set_additional_cost(0);
    EXPECT_TRUE(escape->is_free_look());

    // Today's free revival used: the shop's price.
    ASSERT_TRUE(escape->refresh(shop_enum::TYPE_REVIVAL1, true));
    EXPECT_FALSE(escape->is_free_look());
    EXPECT_FALSE(escape->bubble()->visible());
    EXPECT_EQ(10u, escape->total_cost());
    EXPECT_EQ("x10", escape->txt_cost()->text());
    EXPECT_EQ(10u, escape->revival_only_cost());
    // Goods the shop lacks keep the price shown.
    EXPECT_FALSE(escape->refresh(shop_enum::TYPE_NONE, true));
    EXPECT_EQ(10u, escape->total_cost());
    touch(escape->btn());
    EXPECT_EQ(1, presses_);
}

// Uses the price object alone, with 10 as the old price and 8 as the new one. Added items raise
// both sides equally: 10 + 10 = 20 and 8 + 10 = 18. Only the new side counts in total_cost().
TEST_F(revival_btn_test, a_sale_reads_old_price_arrow_new_price_and_charges_the_new_one) {
    btn_price price;
    price.set_own(10, 8);
    price.add(0);
    EXPECT_EQ("x10->8", price.text());
    EXPECT_EQ(8u, price.total_cost());
    EXPECT_EQ(8u, price.own_cost());
    price.add(10);
    EXPECT_EQ("x20->18", price.text());
    EXPECT_EQ(18u, price.total_cost());
    EXPECT_EQ(8u, price.own_cost());
}

TEST_F(revival_btn_test, the_escape_pulse_stays_centred_and_stopping_restores_scale_and_place) {
    // Without a bubble texture the button makes no bubble, so bubble() can be null for callers.
    auto escape = place(std::make_shared<btn_escape>(common("btn/btn_type4"), nullptr, "Escape", [] {}, 200, 900));
    EXPECT_EQ(nullptr, escape->bubble());
    ASSERT_TRUE(escape->play_btn_ani());
    step(500);
    EXPECT_GT(escape->scale_x(), 1);
    // x is the left edge, so growing about the middle moves it below 200.
    EXPECT_LT(escape->x(), 200) << "grown about its middle";
    step(1000);
    EXPECT_TRUE(escape->is_pulsing());
    // Stopped in the middle of the pulse, where scale and position are off, so both must be put
    // back to their starting values.
    ASSERT_TRUE(escape->stop_btn_ani());
    EXPECT_DOUBLE_EQ(1, escape->scale_x());
    EXPECT_DOUBLE_EQ(200, escape->x());
    EXPECT_DOUBLE_EQ(900, escape->y());
    EXPECT_FALSE(escape->is_pulsing());
    EXPECT_TRUE(escape->clear());
}

}  // namespace
}  // namespace revival_btn_cases
