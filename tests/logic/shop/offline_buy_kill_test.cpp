// An offline purchase killed after any of its disk steps: the price and the
// goods reach the disk in one commit, so the start after the kill finds the
// items owned and paid for, or neither; never gold spent on items that never
// came.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/item/item_fixture.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "support/kill_after_steps.h"

namespace {

using logic::shop::shop_enum;

constexpr const char* CHILD = "offline_buy_kill_test.DISABLED_child_buys_thunders";

class offline_buy_kill_test : public kolu_test::item_fixture {
protected:
    static void restart() {
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        logic::user::save_data::getInstance().load();
        logic::item::save_data::getInstance().load();
    }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    static logic::shop::cost_data thunders() {
        return *logic::shop::shop_manager::getInstance().calc_product_cost_info(shop_enum::TYPE_THUNDER2);
    }
};

// Run by the test below in a process of its own, on its stores.
TEST_F(offline_buy_kill_test, DISABLED_child_buys_thunders) {
    ASSERT_TRUE(kolu_test::take_parent_storage());
    restart();
    const logic::shop::cost_data cost = thunders();
    kolu_test::kill_after_parent_steps();
    ASSERT_TRUE(logic::shop::shop_connect_manager::getInstance().buy_goods(
        shop_enum::TYPE_THUNDER2, cost.amount(), cost.pay_type(), static_cast<std::uint32_t>(cost.price())));
    kolu_test::die_after_writes();
}

TEST_F(offline_buy_kill_test, a_kill_after_any_step_leaves_the_price_and_the_goods_together) {
    const logic::shop::cost_data cost = thunders();
    ASSERT_EQ(shop_enum::PAY_TYPE_GOLD, cost.pay_type());
    for (const std::size_t steps : {1u, 2u, 100u}) {
        SCOPED_TRACE("killed after step " + std::to_string(steps));
        restart();
        user().set_gold(5000);
        table().set_count(item_enum::ITEM_THUNDER, 0);
        ASSERT_TRUE(logic::item::save_data::getInstance().save());

        ASSERT_TRUE(kolu_test::child_killed_after_steps(CHILD, steps));
        restart();
        const bool bought = 0 < table().get_count(item_enum::ITEM_THUNDER);
        EXPECT_EQ(bought ? 5000 - cost.price() : 5000, user().gold());
        if (100 == steps) {
            EXPECT_TRUE(bought) << "a purchase that ran to its end";
        }
    }
}

}  // namespace
