/*
 * Checks how goods are priced and how the player is led into the shop. calc_product_cost_info
 * combines the catalogue's figures with the promotions the event manager holds in force at the
 * moment of the call, and the cost_data it returns settles through amount() and price() what the
 * player gets and pays. The way into the shop runs through the game manager's popup hook:
 * confirming a shortage message reaches it, and show_shop returns its answer. These managers are
 * singletons, so the hook is set and cleared around each test and the pricing table empties the
 * events before every row.
 */
#include "logic/shop/shop_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "logic/event/event_manager.h"
#include "logic/game/game_manager.h"
#include "logic/session_fixture.h"

namespace logic::shop {
namespace {

// Stands in for the popup layer: each request to open a popup is recorded and answered with false.
// A test that needs the opposite answer installs its own hook over this one.
class shop_manager_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        // The shop is not built: asking for it is noted and refused.
        game::game_manager::getInstance().set_popup_show([this](unsigned in_kind, rt::payload in_argument) {
            asked_.push_back({in_kind, in_argument.as_uint(999)});
            return false;
        });
    }
    void TearDown() override {
        // The hook captures this fixture, while the game manager is not owned by it. Left in
        // place, a later popup request would write into a destroyed asked_.
        game::game_manager::getInstance().set_popup_show({});
        session_fixture::TearDown();
    }

    static shop_manager& shop() { return shop_manager::getInstance(); }

    // The defaulted comparison lets a test check the whole list of requests, order included, in a
    // single EXPECT_EQ.
    struct asked {
        unsigned kind;
        std::uint64_t tab;
        bool operator==(const asked&) const = default;
    };
    std::vector<asked> asked_;
};

TEST_F(shop_manager_test, a_price_is_the_catalogues_while_no_promotion_is_in_force) {
    const std::optional<cost_data> gold = shop().calc_product_cost_info(shop_enum::TYPE_GOLD2);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->pay_type(), shop_enum::PAY_TYPE_RUBY);
    EXPECT_EQ(gold->value(), 20000u);
    // No event has been pushed, so the bonus and sale figures stay at 0. amount() then falls back
    // to value(), 20000, and price() to cost(), 75.
    EXPECT_EQ(gold->add_value(), 0u);
    EXPECT_EQ(gold->add_type(), shop_enum::SALE_UNIT_PERCENT);
    EXPECT_EQ(gold->add_offset(), 0u);
    EXPECT_EQ(gold->cost(), 75);
    EXPECT_EQ(gold->sale_cost(), 0);
    EXPECT_EQ(gold->sale_offset(), 0u);
    EXPECT_FALSE(gold->is_sale());
    EXPECT_EQ(gold->price(), 75);
    EXPECT_EQ(gold->amount(), 20000u);

    const std::optional<cost_data> pack = shop().calc_product_cost_info(shop_enum::TYPE_FIREWORK3);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->add_type(), shop_enum::SALE_UNIT_COUNT) << "item packs count their bonus in items";
    EXPECT_EQ(pack->amount(), 15u);

    // A family id has no price of its own, and neither has TYPE_NONE. The result is an empty
    // optional, so a caller must test it before reading the cost.
    EXPECT_FALSE(shop().calc_product_cost_info(shop_enum::TYPE_SHOP_GOLD_ALL));
    EXPECT_FALSE(shop().calc_product_cost_info(shop_enum::TYPE_NONE));
}

TEST(cost_data_test, a_sale_in_force_is_what_is_charged_even_at_one_hundred_percent) {
    // The sale offset, not the sale cost, tells whether a sale is in force. With a cost of 15, a
    // sale cost of 0 at offset 100 charges 0, while a sale cost of 0 at offset 0 charges the full
    // 15.
    const cost_data half(0, 5, 0, 0, 0, 15, 8, 50);
    EXPECT_TRUE(half.is_sale());
    EXPECT_EQ(half.price(), 8);
    const cost_data free(0, 5, 0, 0, 0, 15, 0, 100);
    EXPECT_EQ(free.price(), 0);
    const cost_data bonus(0, 5, 6, 0, 10, 15, 0, 0);
    EXPECT_EQ(bonus.amount(), 6u);
    EXPECT_EQ(bonus.price(), 15);
}

TEST_F(shop_manager_test, a_shortage_message_leads_into_the_shop_on_the_missing_currencys_tab) {
    EXPECT_TRUE(shop().show_ruby_shortage_popup());
    EXPECT_TRUE(shop().show_gold_shortage_popup());
    ASSERT_EQ(popups_.size(), 2u);
    EXPECT_EQ(popups_[0].text, "TXT_NOT_ENOUGH_RUBY {0} {1}");
    EXPECT_EQ(popups_[1].text, "TXT_NOT_ENOUGH_MONEY {0} {1}");
    EXPECT_TRUE(asked_.empty()) << "the shop opens only on Confirm";
    // Each message carries its own callback, so confirming them in turn must ask for the ruby tab
    // first and the gold tab second.
    popups_[0].on_confirm();
    popups_[1].on_confirm();
    const std::vector<asked> expected{{shop_manager::POPUP_SHOP, shop_enum::TAB_RUBY},
                                      {shop_manager::POPUP_SHOP, shop_enum::TAB_GOLD}};
    EXPECT_EQ(asked_, expected);
}

// The worked examples of the price rule, with the family's promotion
// winning over the goods' own while it runs.
TEST_F(shop_manager_test, promotions_add_to_the_amount_and_take_off_the_price_rounding_halves_up) {
    // The end is in seconds on the runtime clock: 60 outlasts the row, and -1 has already passed
    // when the price is worked out.
    struct promotion {
        goods_id goods;
        std::uint32_t kind;
        std::uint32_t value;
        double end;
    };
    // add_value is the whole amount after the bonus, not the extra part, and the offsets are the
    // promotion's own values. Without a promotion of that kind both its figures are 0.
    struct row {
        const char* what;
        std::vector<promotion> promotions;
        goods_id goods;
        std::uint32_t add_value;
        std::uint32_t add_offset;
        double sale_cost;
        std::uint32_t sale_offset;
        std::uint32_t amount;
        double price;
    };
    constexpr std::uint32_t ADD = shop_enum::PROMOTION_TYPE_ADD;
    constexpr std::uint32_t SALE = shop_enum::PROMOTION_TYPE_SALE;
    // Percentages round to the nearest whole with halves going up: 5 hearts and 10 % make 5.5, so
    // 6; 30 % off 75 is 52.5, so 53; 50 % off 75 is 37.5, so 38. Item packs add a count instead, 3
    // + 2 = 5. A promotion with value 0 still fills in 20000 and 75, but its offset of 0 keeps it
    // from counting as a sale.
    const std::vector<row> rows{
        {"10 % on 20000 gold", {{shop_enum::TYPE_GOLD2, ADD, 10, 60}}, shop_enum::TYPE_GOLD2, 22000, 10, 0, 0, 22000, 75},
        {"10 % on 5 hearts", {{shop_enum::TYPE_HEART1, ADD, 10, 60}}, shop_enum::TYPE_HEART1, 6, 10, 0, 0, 6, 15},
        {"2 more on a 3-item pack", {{shop_enum::TYPE_FIREWORK_ALL, ADD, 2, 60}}, shop_enum::TYPE_FIREWORK2, 5, 2, 0, 0, 5, 45},
        {"2 more on a 15-item pack", {{shop_enum::TYPE_FIREWORK3, ADD, 2, 60}}, shop_enum::TYPE_FIREWORK3, 17, 2, 0, 0, 17, 150},
        {"30 % off 75", {{shop_enum::TYPE_SHOP_GOLD_ALL, SALE, 30, 60}}, shop_enum::TYPE_GOLD2, 0, 0, 53, 30, 20000, 53},
        {"50 % off 15", {{shop_enum::TYPE_HEART1, SALE, 50, 60}}, shop_enum::TYPE_HEART1, 0, 0, 8, 50, 5, 8},
        {"bonus and sale together",
         {{shop_enum::TYPE_GOLD2, ADD, 10, 60}, {shop_enum::TYPE_GOLD2, SALE, 30, 60}},
         shop_enum::TYPE_GOLD2, 22000, 10, 53, 30, 22000, 53},
        {"the family wins over the goods' own",
         {{shop_enum::TYPE_GOLD2, SALE, 50, 60}, {shop_enum::TYPE_SHOP_GOLD_ALL, SALE, 30, 60}},
         shop_enum::TYPE_GOLD2, 0, 0, 53, 30, 20000, 53},
        {"an expired family gives way to the goods' own",
         {{shop_enum::TYPE_SHOP_GOLD_ALL, SALE, 30, -1}, {shop_enum::TYPE_GOLD2, SALE, 50, 60}},
         shop_enum::TYPE_GOLD2, 0, 0, 38, 50, 20000, 38},
        {"an expired own promotion gives nothing", {{shop_enum::TYPE_GOLD2, SALE, 50, -1}}, shop_enum::TYPE_GOLD2, 0, 0, 0, 0, 20000, 75},
        {"999 names every row without a family", {{shop_enum::TYPE_NONE, SALE, 50, 60}}, shop_enum::TYPE_PICK_CARD_NORMAL, 0, 0, 600, 50, 1, 600},
        {"a value of 0 shows no promotion", {{shop_enum::TYPE_GOLD2, ADD, 0, 60}, {shop_enum::TYPE_GOLD2, SALE, 0, 60}},
         shop_enum::TYPE_GOLD2, 20000, 0, 75, 0, 20000, 75},
        {"a 100 % sale is in force and charges nothing", {{shop_enum::TYPE_GOLD2, SALE, 100, 60}}, shop_enum::TYPE_GOLD2, 0, 0, 0, 100, 20000, 0},
        {"above 100 % is held at 100", {{shop_enum::TYPE_GOLD2, SALE, 150, 60}}, shop_enum::TYPE_GOLD2, 0, 0, 0, 100, 20000, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        event::event_manager& events = event::event_manager::getInstance();
        // Promotions pile up in the shared event manager, so without this a row would also be
        // priced with those of the rows before it.
        events.reset();
        for (const promotion& p : r.promotions)
            events.push(std::make_shared<const event::event_data>(to_number(p.goods), p.kind, p.value, 0, p.end));
        const std::optional<cost_data> cost = shop().calc_product_cost_info(r.goods);
        ASSERT_TRUE(cost);
        EXPECT_EQ(cost->add_value(), r.add_value);
        EXPECT_EQ(cost->add_offset(), r.add_offset);
        EXPECT_EQ(cost->sale_cost(), r.sale_cost);
        EXPECT_EQ(cost->sale_offset(), r.sale_offset);
        EXPECT_EQ(cost->amount(), r.amount);
        EXPECT_EQ(cost->price(), r.price);
    }
}

TEST_F(shop_manager_test, a_promotion_ends_on_the_runtime_clock_and_the_price_follows) {
    event::event_manager::getInstance().push(
        std::make_shared<const event::event_data>(to_number(shop_enum::TYPE_HEART1), shop_enum::PROMOTION_TYPE_SALE, 50, 0, 30));
    // The promotion runs for 30 seconds. At 29.9 s the sale price of 8 holds, and at 30.1 s the
    // price is back to 15 with no call to remove the event, since the end is compared on each
    // calculation.
    loop_.step_ms(29'900);
    EXPECT_EQ(shop().calc_product_cost_info(shop_enum::TYPE_HEART1)->price(), 8);
    loop_.step_ms(200);
    EXPECT_EQ(shop().calc_product_cost_info(shop_enum::TYPE_HEART1)->price(), 15);
}

TEST_F(shop_manager_test, the_shop_answers_whether_it_could_be_opened) {
    // The return value is the hook's own answer, so a caller can tell a shop that opened from one
    // that was refused.
    EXPECT_FALSE(shop().show_shop(shop_enum::TAB_HEART));
    game::game_manager::getInstance().set_popup_show([](unsigned, rt::payload) { return true; });
    EXPECT_TRUE(shop().show_shop(shop_enum::TAB_HEART));
}

}  // namespace
}  // namespace logic::shop
