/*
 * Drives the package offers through run counts, fails, empty hearts, logins, purchases, restarts
 * and date changes. A check queues the offers that are due and opens the first. Each later call to
 * show the ready queue opens the next, and the call that finds the queue empty raises the resume
 * event. The fixture notes popups and events in opened_ and resumes_, so the tests can compare
 * their order. Counters live in a store that start-up reads before it rolls the day, which is why
 * restart() stands between a change and what must survive it.
 */
#include "logic/shop/package_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "logic/shop/package_fixture.h"

namespace logic::shop {
namespace {

using e = package_enum;
using kolu_test::package_fixture;
using package_manager_test = package_fixture;

// Popup kinds as the fixture notes them in opened_, not offer types: pushing TYPE_CARD_NORMAL, for
// example, opens kind 93.
constexpr unsigned FIRST = 52, VIP = 53, HEART = 95, CARD = 93, ITEM = 96;

// The after-game check at a pair of run counts: which popups open, one
// after another, as each closes.
TEST_F(package_manager_test, the_after_game_check_queues_the_offers_due_at_exact_run_counts_in_type_order) {
    struct row {
        std::uint32_t total_runs;
        std::int32_t runs_this_process;
        std::vector<unsigned> popups;
    };
    // The rows 19 and 21 beside 20 show that a count must match exactly and is no threshold. The
    // two counts work independently, so 20 in total with 5 in this process brings both FIRST and
    // HEART.
    const row rows[] = {
        {20, 0, {FIRST}}, {21, 0, {}},    {19, 0, {}},          {50, 0, {VIP}},       {0, 5, {HEART}},
        {0, 6, {ITEM}},   {0, 8, {CARD}}, {0, 9, {}},           {20, 5, {FIRST, HEART}}, {50, 6, {VIP, ITEM}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.total_runs << " runs, " << r.runs_this_process << " this process");
        // The rows share one device day, and a play-count offer shows once a day. Without this
        // reset HEART, shown in the row {0, 5}, would be missing from {20, 5}.
        offers().reset_today();
        opened_.clear();
        resumes_.clear();
        set_runs(r.total_runs, r.runs_this_process);
        EXPECT_EQ(!r.popups.empty(), packages().check_show_popup_when_game());
        EXPECT_TRUE(resumes_.empty());
        close_all();
        EXPECT_EQ(r.popups, opened_);
        // The check itself resumes nothing; the close that finds the queue
        // empty resumes the chain once.
        EXPECT_EQ(1u, resumes_.size());
    }
}

TEST_F(package_manager_test, a_play_count_offer_shows_once_a_day_and_its_show_is_counted_when_queued) {
    set_runs(0, 5);
    ASSERT_TRUE(packages().check_show_popup_when_game());
    // No popup has been closed yet, so the count of 1 comes from the check itself and not from the
    // close.
    EXPECT_EQ(1, offer(e::TYPE_HEART).show_today_count());
    EXPECT_TRUE(offer(e::TYPE_HEART).did_show_today_using_play_count());
    EXPECT_EQ(std::vector<unsigned>{HEART}, opened_);
    // The count stays at 5 over the next check moments.
    EXPECT_FALSE(packages().check_show_popup_when_game());
    EXPECT_EQ(1u, opened_.size());
}

TEST_F(package_manager_test, the_fail_count_and_empty_hearts_triggers_show_until_the_daily_shows_are_used) {
    // Total runs stay at 0, so the VIP offer can only come from the fails here, while 5 runs in
    // this process bring the heart offer.
    fail_stage(5);
    set_runs(0, 5);
    for (int check = 0; check < 3; ++check) ASSERT_TRUE(packages().check_show_popup_when_game());
    close_all();
    // The heart offer showed once by play count; the VIP offer thrice for the fails.
    EXPECT_EQ((std::vector<unsigned>{VIP, HEART, VIP, VIP}), opened_);
    // The fail trigger sets this flag too, yet the flag did not stop its second and third show;
    // the daily limit of three does.
    EXPECT_TRUE(offer(e::TYPE_VIP).did_show_today_using_play_count());
    EXPECT_FALSE(packages().check_show_popup_when_game());
    EXPECT_FALSE(packages().is_enable_show(e::TYPE_VIP));

    // With no hearts the heart offer uses its remaining two shows of the day.
    opened_.clear();
    // The run count is still 5 but its trigger is used up, so these shows come from the empty
    // hearts. One show before plus two now makes three, and the third check is refused.
    heart::heart_manager::getInstance().set_info_by_save_data(0, 5, -1);
    EXPECT_TRUE(packages().check_show_popup_when_game());
    EXPECT_TRUE(packages().check_show_popup_when_game());
    EXPECT_FALSE(packages().check_show_popup_when_game());
    close_all();
    EXPECT_EQ((std::vector<unsigned>{HEART, HEART}), opened_);
}

TEST_F(package_manager_test, the_premium_card_offer_never_comes_from_the_after_game_check) {
    for (std::int32_t runs = 0; runs < 60; ++runs) {
        set_runs(static_cast<std::uint32_t>(runs), runs);
        // The result is ignored because other offers do fall due on the way, such as the heart
        // offer at 5 runs.
        packages().check_show_popup_when_game();
    }
    // Queued popups reach opened_ only when their turn comes, so the queue must be drained before
    // counting.
    close_all();
    EXPECT_EQ(0, offer(e::TYPE_CARD_PREMIUM).show_today_count());
    EXPECT_EQ(0, std::count(opened_.begin(), opened_.end(), 94u));
}

TEST_F(package_manager_test, the_login_check_counts_a_show_but_leaves_the_play_count_trigger) {
    ASSERT_TRUE(packages().check_show_popup_when_login());
    EXPECT_EQ(std::vector<unsigned>{ITEM}, opened_);
    EXPECT_EQ(1, offer(e::TYPE_ITEM).show_today_count());
    // The flag stays clear after a login show; if it were set, the check at 6 runs below would
    // find the trigger already used.
    EXPECT_FALSE(offer(e::TYPE_ITEM).did_show_today_using_play_count());
    // Its second show of the day by play count, then none at login.
    set_runs(0, 6);
    EXPECT_TRUE(packages().check_show_popup_when_game());
    EXPECT_FALSE(packages().check_show_popup_when_login());
    EXPECT_EQ((std::vector<unsigned>{ITEM, ITEM}), opened_);
}

TEST_F(package_manager_test, an_empty_queue_raises_the_resume_event_and_a_typeless_entry_is_skipped) {
    EXPECT_FALSE(packages().show_popup_using_ready_queue());
    EXPECT_EQ(1u, resumes_.size());
    // No offer has type 9. The show call passes over it and opens the card offer in the same call,
    // without a resume event in between.
    packages().push_show_ready_queue(9);
    packages().push_show_ready_queue(e::TYPE_CARD_NORMAL);
    EXPECT_TRUE(packages().show_popup_using_ready_queue());
    EXPECT_EQ(std::vector<unsigned>{CARD}, opened_);
    EXPECT_FALSE(packages().show_popup_using_ready_queue());
    EXPECT_EQ(2u, resumes_.size());
}

TEST_F(package_manager_test, purchases_close_offers_for_ever_or_for_the_day) {
    EXPECT_FALSE(offers().add_purchase_count_using_goods_type(shop_enum::TYPE_RUBY1));
    // The item offer is left out of this loop because one purchase does not close it: it takes two
    // on the same day, as checked below.
    for (std::int32_t type = e::TYPE_FIRST; type <= e::TYPE_CARD_PREMIUM; ++type) {
        ASSERT_TRUE(packages().is_enable_purchase(type));
        ASSERT_TRUE(offers().add_purchase_count_using_goods_type(offer(type).goods_type()));
        EXPECT_FALSE(packages().is_enable_purchase(type)) << type;
    }
    // Bought out, offer 0 no longer comes at its run count.
    set_runs(20, 0);
    EXPECT_FALSE(packages().check_show_popup_when_game());

    offers().add_purchase_count_using_goods_type(shop_enum::TYPE_PACKAGE_ITEM);
    EXPECT_TRUE(packages().is_enable_purchase(e::TYPE_ITEM));
    offers().add_purchase_count_using_goods_type(shop_enum::TYPE_PACKAGE_ITEM);
    EXPECT_FALSE(packages().is_enable_purchase(e::TYPE_ITEM));
    EXPECT_FALSE(packages().check_show_popup_when_login());

    // Another day opens the item offer again; the others stay bought.
    restart();
    // The day rolls only at start-up, so the new date needs the second restart to take effect.
    set_device_time(2026, 12, 29, 9, 0);
    restart();
    EXPECT_TRUE(packages().is_enable_purchase(e::TYPE_ITEM));
    // The lifetime count stays at 2 while the offer is open again, so its limit rests on the daily
    // count alone.
    EXPECT_EQ(2, offers().purchase_count(e::TYPE_ITEM));
    EXPECT_EQ(1, offers().purchase_count(e::TYPE_VIP));
    EXPECT_FALSE(packages().is_enable_purchase(e::TYPE_FIRST));
}

TEST_F(package_manager_test, the_counters_and_the_day_survive_a_restart_and_roll_over_on_another_date) {
    set_runs(0, 5);
    packages().check_show_popup_when_game();
    offers().add_purchase_count_using_goods_type(shop_enum::TYPE_PACKAGE_ITEM);

    restart();
    EXPECT_EQ(2026, packages().today_year());
    EXPECT_EQ(12, packages().today_month());
    EXPECT_EQ(28, packages().today_date());
    EXPECT_EQ(1, offer(e::TYPE_HEART).show_today_count());
    EXPECT_TRUE(offer(e::TYPE_HEART).did_show_today_using_play_count());
    EXPECT_EQ(1, offer(e::TYPE_ITEM).purchase_today_count());

    // A date change while running counts only at the next start.
    set_device_time(2027, 1, 2, 0, 5);
    EXPECT_EQ(1, offer(e::TYPE_HEART).show_today_count());
    restart();
    EXPECT_EQ(2027, packages().today_year());
    EXPECT_EQ(1, packages().today_month());
    EXPECT_EQ(2, packages().today_date());
    for (const auto& [type, info] : offers().all_data()) {
        EXPECT_EQ(0, info.show_today_count()) << type;
        EXPECT_EQ(0, info.purchase_today_count()) << type;
        EXPECT_FALSE(info.did_show_today_using_play_count()) << type;
    }
    EXPECT_EQ(1, offers().purchase_count(e::TYPE_ITEM));
}

TEST_F(package_manager_test, a_stored_record_is_read_leniently_and_an_unreadable_one_counts_as_none) {
    using json = package_info::package_info_manager::json;
    // Each record is read by itself. A missing field or one of the wrong type, like the text in
    // p_t_c, reads as 0 while its neighbours still count; keys that name no offer and a value that
    // is no object do not fail the load.
    const json stored = json::parse(R"({"0": {"p_c": 1}, "4": {"s_t": 2, "d_s": true, "p_t_c": "x"},
                                        "9": {"p_c": 3}, "first": {"p_c": 3}, "5": 7})");
    ASSERT_TRUE(offers().load(stored));
    EXPECT_EQ(1, offers().purchase_count(e::TYPE_FIRST));
    EXPECT_EQ(0, offer(e::TYPE_FIRST).show_today_count());
    EXPECT_EQ(2, offer(e::TYPE_CARD_PREMIUM).show_today_count());
    EXPECT_TRUE(offer(e::TYPE_CARD_PREMIUM).did_show_today_using_play_count());
    EXPECT_EQ(0, offer(e::TYPE_CARD_PREMIUM).purchase_today_count());
    EXPECT_FALSE(offers().load(json()));

    // A store without a day counts a new day at start.
    struct writer : user::save_data_pattern {
        using save_data_pattern::save_data_pattern;
        using save_data_pattern::write_object;
    };
    // Written straight to the store, with no day beside the records. The start therefore rolls the
    // day: the 4 shows drop to 0 and the lifetime purchase stays.
    writer(package_info::save_data::DATA_NAME).write_object(json::parse(R"({"i": {"3": {"p_c": 1, "s_t": 4}}})"));
    restart();
    EXPECT_EQ(1, offers().purchase_count(e::TYPE_CARD_NORMAL));
    EXPECT_EQ(0, offer(e::TYPE_CARD_NORMAL).show_today_count());
    EXPECT_EQ(28, packages().today_date());

    // Here the records are a number instead of an object, so the purchase read a moment ago is
    // gone after the restart.
    writer(package_info::save_data::DATA_NAME).write_object(json::parse(R"({"i": 3})"));
    restart();
    EXPECT_EQ(0, offers().purchase_count(e::TYPE_CARD_NORMAL));
}

TEST_F(package_manager_test, logout_clears_every_counter_and_keeps_the_day) {
    for (std::int32_t type = e::TYPE_START; type < e::TYPE_END; ++type)
        offers().add_purchase_count_using_goods_type(offer(type).goods_type());
    offers().reset();
    // Start-up reads the store again, so this proves that the cleared counters reached the disk
    // and not just memory.
    restart();
    for (std::int32_t type = e::TYPE_START; type < e::TYPE_END; ++type) {
        EXPECT_TRUE(packages().is_enable_purchase(type)) << type;
        EXPECT_TRUE(packages().is_enable_show(type)) << type;
    }
    EXPECT_EQ(28, packages().today_date());
}

TEST_F(package_manager_test, types_outside_the_six_offers_are_refused) {
    // The values just outside the valid types 0 to 5. Lookups answer null, -1 or 0 and changes
    // answer false, so a caller can pass an unchecked type.
    for (const std::int32_t type : {-1, 6}) {
        EXPECT_EQ(nullptr, offers().get_info(type));
        EXPECT_EQ(-1, offers().popup_type(type));
        EXPECT_EQ(0, offers().purchase_count(type));
        EXPECT_FALSE(packages().is_enable_purchase(type));
        EXPECT_FALSE(packages().is_enable_show(type));
        EXPECT_FALSE(offers().set_show_using_play_count(type));
        EXPECT_FALSE(offers().add_show_today_count(type));
    }
    EXPECT_FALSE(offers().set_purchase_count_using_goods_type(shop_enum::TYPE_RUBY1, 3));
    EXPECT_EQ(e::TYPE_VIP, offers().get_info_using_goods_type(shop_enum::TYPE_PACKAGE_VIP)->type());
}

}  // namespace
}  // namespace logic::shop
