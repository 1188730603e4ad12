#include "logic/shop/shop_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "logic/game/game_manager.h"
#include "logic/session_fixture.h"

namespace logic::shop {
namespace {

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
        game::game_manager::getInstance().set_popup_show({});
        session_fixture::TearDown();
    }

    static shop_manager& shop() { return shop_manager::getInstance(); }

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

    EXPECT_FALSE(shop().calc_product_cost_info(shop_enum::TYPE_SHOP_GOLD_ALL));
    EXPECT_FALSE(shop().calc_product_cost_info(shop_enum::TYPE_NONE));
}

TEST(cost_data_test, a_sale_in_force_is_what_is_charged_even_at_one_hundred_percent) {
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
    popups_[0].on_confirm();
    popups_[1].on_confirm();
    const std::vector<asked> expected{{shop_manager::POPUP_SHOP, shop_enum::TAB_RUBY},
                                      {shop_manager::POPUP_SHOP, shop_enum::TAB_GOLD}};
    EXPECT_EQ(asked_, expected);
}

TEST_F(shop_manager_test, the_shop_answers_whether_it_could_be_opened) {
    EXPECT_FALSE(shop().show_shop(shop_enum::TAB_HEART));
    game::game_manager::getInstance().set_popup_show([](unsigned, rt::payload) { return true; });
    EXPECT_TRUE(shop().show_shop(shop_enum::TAB_HEART));
}

}  // namespace
}  // namespace logic::shop
