// One account on two devices (two_devices.h): what a device did without
// the server goes up as one keyed change that the server lays onto its
// record as it stands when the change arrives, so what the other device
// did at any moment stands beside it, a gift is paid once whichever device
// took it, what was spent twice is owed rather than made from nothing, and
// an answer the device cannot read is no record.
#include "logic/game/two_devices.h"

#include "common_lib/layer/layer_enum.h"
#include "logic/item/item_enum.h"
#include "logic/util/number_text.h"
#include "support/app/common_notice.h"
#include "support/readable_text.h"
#include "support/screenshot_file.h"
#include "support/sent_changes.h"
#include "ui/popups/common/common_popup.h"

namespace two_devices_changes {

namespace {

using two_devices::GOLD;
using two_devices::RUBY;
using two_devices::UID;
using logic::shop::shop_enum;

class two_devices_changes_test : public two_devices::two_devices_test {
protected:
    // The price the shop shows for the goods.
    static double price_of(logic::shop::goods_id in_goods) {
        return logic::shop::shop_manager::getInstance().calc_product_cost_info(in_goods)->price();
    }
    // The text of the common popup on top, or "" for none.
    static std::string notice_text() {
        using ui::popups::common::common_popup;
        const auto notice = whole_program::on_layer<common_popup>(common_lib::layer::layer_enum::LAYER_COMMON_POPUP);
        return notice && notice->visible() && notice->message() ? notice->message()->text() : "";
    }
};

// Device 2 spends 1,000 gold and a friend's gift reaches the server while
// device 1's login is on its way, just before its change arrives: the
// change is laid onto the record as it then stands, so both stay.
TEST_F(two_devices_changes_test, what_the_other_device_does_during_the_login_stays) {
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    ASSERT_NO_FATAL_FAILURE(start_on(first_, false));
    const double won_offline = win_offline(2);
    ASSERT_LT(0, won_offline);

    bool done_meanwhile = false;
    server->set_handler([&](const kolu_test::game_server_request& in_request) -> std::optional<kolu_test::game_server_answer> {
        if ("sync_changes_req" == in_request.packet && !done_meanwhile) {
            done_meanwhile = true;
            auto me = *players_.find(UID);
            me.progress.gold = logic::util::number_text(std::stod(me.progress.gold) - 1000);
            players_.add_player(me);
            players_.add_message(UID, "friend", reward_enum::TYPE_HEART, 1);
        }
        const std::optional<std::string> text = players_.answer(in_request);
        if (!text) return std::nullopt;
        return kolu_test::game_server_answer::enciphered(*text);
    });
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    ASSERT_TRUE(done_meanwhile);
    EXPECT_EQ(logic::util::number_text(GOLD - 1000 + won_offline), record().progress.gold);
    EXPECT_EQ(GOLD - 1000 + won_offline, user().gold());
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    EXPECT_NE(nullptr, in_box(reward_enum::TYPE_HEART, 1)) << "the friend's gift stays";
    EXPECT_EQ(1u, on_server_box().count("friend/1"));
}

// A gift taken without the server on device 1 and online on device 2 is
// paid once; a friend's gift just like it that arrives afterwards stays in
// the box.
TEST_F(two_devices_changes_test, a_gift_taken_on_both_devices_is_paid_once_and_its_twin_stays) {
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    ASSERT_NO_FATAL_FAILURE(start_on(first_, false));
    ASSERT_TRUE(take(reward_enum::TYPE_GOLD, 500));
    ASSERT_EQ(GOLD + 500, user().gold()) << "paid on the device";

    ASSERT_NO_FATAL_FAILURE(start_on(second_, true));
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    ASSERT_TRUE(take(reward_enum::TYPE_GOLD, 500));
    ASSERT_TRUE(program.run_until([&] { return "10500" == record().progress.gold; }, 600));
    ASSERT_TRUE(players_.add_message(UID, "a_gift", reward_enum::TYPE_GOLD, 500)) << "its twin, later";

    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    EXPECT_EQ("10500", record().progress.gold) << "paid once";
    EXPECT_EQ(GOLD + 500, user().gold());
    EXPECT_EQ(1u, on_server_box().count("a_gift/500")) << "the twin stays";
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    EXPECT_NE(nullptr, in_box(reward_enum::TYPE_GOLD, 500));
}

// Both devices spend the same gold without the server, each a booster
// bought with most of it: both boosters stand, the server keeps what was
// spent beyond the purse as a debt, nobody sees a figure below nothing,
// the second device's player is told in one line, and later income pays
// the debt first.
TEST_F(two_devices_changes_test, gold_spent_twice_offline_is_owed_and_the_player_told) {
    {
        auto me = record();
        me.progress.gold = "1500";
        players_.add_player(me);
    }
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    ASSERT_NO_FATAL_FAILURE(start_on(second_, true));
    ASSERT_EQ(1500, user().gold());
    const double price = price_of(shop_enum::TYPE_THUNDER1);
    ASSERT_LT(750, price) << "more than half the purse";
    ASSERT_LE(price, 1500);
    for (const two_devices::device* each : {&first_, &second_}) {
        ASSERT_NO_FATAL_FAILURE(start_on(*each, false));
        ASSERT_TRUE(buy_as_shown(shop_enum::TYPE_THUNDER1));
        ASSERT_EQ(1500 - price, user().gold());
    }
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    EXPECT_EQ(logic::util::number_text(1500 - price), record().progress.gold);
    EXPECT_EQ("", notice_text()) << "the first change is paid in full";

    ASSERT_NO_FATAL_FAILURE(start_on(second_, true));
    const double owed = 2 * price - 1500;
    EXPECT_EQ(0, user().gold()) << "no figure below nothing";
    const std::string told = notice_text();
    EXPECT_NE(std::string::npos, told.find(logic::util::number_text(owed))) << told;
    // As the player reads it, once the popup has settled.
    program.frames(30);
    const auto notice = whole_program::on_layer<ui::popups::common::common_popup>(common_lib::layer::layer_enum::LAYER_COMMON_POPUP);
    ASSERT_TRUE(notice);
    kolu_test::save_screenshot(program.app().capture_stage(), "sync_shortfall_notice.png");
    kolu_test::expect_readable_texts(*program.app().get_stage(), *notice, [&] { return program.app().capture_stage(); },
                                     "the shortfall notice");
    EXPECT_FALSE(kolu_test::confirm_common_notice(program).empty());
    const auto items = players_.shop().items(UID);
    const auto thunder = items.find(logic::item::item_enum::ITEM_THUNDER);
    ASSERT_NE(items.end(), thunder);
    EXPECT_LE(2, thunder->second) << "both boosters stand";

    // Income pays the debt first.
    ASSERT_TRUE(players_.add_message(UID, "a_gift", reward_enum::TYPE_GOLD, 1000));
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    ASSERT_TRUE(take(reward_enum::TYPE_GOLD, 1000));
    ASSERT_TRUE(program.run_until([&] { return 1000 - owed == user().gold(); }, 600)) << user().gold();
}

// A read-back the device cannot read whole is no record: the stages cut
// inside a row are refused each time they are asked, the device keeps the
// stage it won, the server its record, and the player is told once.
TEST_F(two_devices_changes_test, a_read_back_cut_inside_a_row_changes_nothing_on_either_side) {
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    ASSERT_NO_FATAL_FAILURE(start_on(first_, false));
    ASSERT_LT(0, win_offline(2));
    for (std::size_t tries = 0; tries < logic::game::game_connect_manager::SYNC_TRIES; ++tries)
        server->queue_answer("get_stage_brief_info_req", kolu_test::game_server_answer::enciphered("0|1|0|500|2|2|0|500"));
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    EXPECT_EQ(3, record().progress.stages.at(2).star) << "the change went up";
    EXPECT_EQ(3u, logic::stage_data::info::stage_info_manager::getInstance().get_data_using_level(2, 0)->star())
        << "the device keeps its own";
    EXPECT_NE("", notice_text()) << "told once";
}

}  // namespace

}  // namespace two_devices_changes
