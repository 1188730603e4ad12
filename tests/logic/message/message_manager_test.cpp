/*
 * Checks the message box through its own calls and through reward_manager, which puts gifts into
 * it. The fixture supplies the stores, a small reward table, and the lists counts_ and popups_,
 * from which a test reads what was announced. A message is known by its index, which pushing and
 * loading both keep unique. The total shown adds the friend requests known at login to the
 * messages held, and some reward types can be taken only after a stage is cleared.
 */
#include "logic/message/message_manager.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "common_lib/owner/owners.h"
#include "logic/message/message_enum.h"
#include "logic/message/save_data.h"
#include "logic/reward/reward_manager.h"
#include "logic/user/user_data.h"
#include "logic/message/message_fixture.h"

namespace {

using logic::message::message_enum;
using logic::message::data::message_data;
using logic::reward::reward_manager;

class message_manager_test : public kolu_test::message_fixture {};

// Gold and rubies go straight in only when asked; everything else waits in
// the box, one message per card draw, and the unlocks never arrive.
TEST_F(message_manager_test, take_reward_pays_money_directly_and_the_rest_as_gifts) {
    logic::user::user_data& user = logic::user::user_data::getInstance();
    EXPECT_TRUE(reward_manager::getInstance().take_reward(reward_enum::TYPE_GOLD, 100, true));
    EXPECT_EQ(100, user.gold());
    EXPECT_TRUE(box().data().empty());
    EXPECT_TRUE(reward_manager::getInstance().take_reward(reward_enum::TYPE_GOLD, 100, false));
    // The direct flag does not help a card draw: three draws become three messages. With the gold
    // before them that makes four, as the unlock and the zero count below are refused.
    EXPECT_TRUE(reward_manager::getInstance().take_reward(reward_enum::TYPE_PICK_CARD_RARE, 3, true));
    EXPECT_FALSE(reward_manager::getInstance().take_reward(reward_enum::TYPE_OPEN_CARD_SHOP, 1, false));
    EXPECT_FALSE(reward_manager::getInstance().take_reward(reward_enum::TYPE_PICK_CARD_NORMAL, 0, false));
    EXPECT_EQ(100, user.gold());
    ASSERT_EQ(4u, box().data().size());
    for (std::uint32_t index = 0; index < 4; ++index) {
        const message_data& gift = box().data()[index];
        EXPECT_EQ(index, gift.index());
        EXPECT_EQ(message_enum::SENDER_ADMIN_GIFT, gift.sender());
        // Gold waits as one message with the whole sum, each card draw as a message of count 1.
        EXPECT_EQ(0 == index ? 100u : 1u, gift.count());
    }
    // Each push announces the new total; the gold paid directly announces nothing.
    EXPECT_EQ((std::vector<std::uint32_t>{1, 2, 3, 4}), counts_);
}

TEST_F(message_manager_test, the_box_refuses_unlocks_and_repeated_indexes_and_reuses_freed_ones) {
    EXPECT_TRUE(box().push_data(message_data(0, "f1", reward_enum::TYPE_HEART, 1, 0)));
    EXPECT_TRUE(box().push_data(message_data(1, "f2", reward_enum::TYPE_HEART, 1, 0)));
    EXPECT_TRUE(box().push_data(message_data(2, "a_gift", reward_enum::TYPE_GOLD, 5, 0)));
    // Index 1 is held by f2, so the push fails although sender and type differ.
    EXPECT_FALSE(box().push_data(message_data(1, "f3", reward_enum::TYPE_GOLD, 5, 0)));
    // Index 7 is free, so these are refused for their type alone.
    for (std::uint32_t type : {10u, 11u, 13u}) EXPECT_FALSE(box().push_data(message_data(7, "a", type, 1, 0))) << type;
    EXPECT_TRUE(box().delete_data(1));
    EXPECT_FALSE(box().delete_data(1));
    // Indexes 0 and 2 are still held, so the freed 1 is given out again.
    EXPECT_EQ(1u, box().get_empty_index());
    EXPECT_TRUE(box().has_data(reward_enum::TYPE_HEART));
    EXPECT_FALSE(box().has_data(reward_enum::TYPE_RUBY));
}

TEST_F(message_manager_test, counts_shown_are_capped_at_fifty_and_count_requests_known_at_login) {
    for (std::uint32_t index = 0; index < 49; ++index)
        box().push_data(message_data(index, "f", reward_enum::TYPE_HEART, 1, 0), false, false);
    box().set_friend_request_count_when_login(3);
    // 49 messages and 3 requests make 52, shown as 50; after the reset, 0 and 4 make 4.
    EXPECT_EQ(message_enum::MAX_MSG_COUNT, box().total_size());
    box().reset_data();
    box().set_friend_request_count_when_login(4);
    EXPECT_EQ(4u, box().total_size());
}

// The box comes back in its saved order (positions read as numbers), and
// a restart finds exactly what was saved.
TEST_F(message_manager_test, the_store_restores_the_box_in_its_order) {
    // Indexes run down from 20 to 9, so sorting by index would show as a wrong order. Twelve
    // entries are enough to reach positions 10 and 11, which would come before 2 if compared as
    // text.
    for (std::uint32_t index = 0; index < 12; ++index)
        box().push_data(message_data(20 - index, "f" + std::to_string(index), reward_enum::TYPE_GOLD, index, 0));
    common_lib::owner::end_account();
    read_stores();
    ASSERT_EQ(12u, box().data().size());
    for (std::uint32_t index = 0; index < 12; ++index) EXPECT_EQ(20 - index, box().data()[index].index()) << index;

    // A stored entry repeating an index is dropped as a pushed one is.
    EXPECT_TRUE(box().load(rt::local_store::value::parse(R"({"0": {"i": 30, "t": 2, "c": 1, "s": "x"},
        "1": {"i": 30, "t": 0, "c": 9, "s": "y"}, "2": "broken"})")));
    // Loading adds to the twelve held: the first entry joins, the second repeats index 30 and the
    // third is no record, so 12 + 1 = 13, and load still returns true.
    EXPECT_EQ(13u, box().data().size());
}

TEST_F(message_manager_test, boosters_and_card_draws_wait_for_their_stage) {
    EXPECT_TRUE(box().check_enable_take(reward_enum::TYPE_HEART));
    EXPECT_TRUE(box().check_enable_take(reward_enum::TYPE_HEART_UNLIMITED));
    // The fixture's table puts the thunder at stage 3, not yet cleared; the refusal names that
    // stage in a popup.
    EXPECT_FALSE(box().check_enable_take(reward_enum::TYPE_ITEM_THUNDER));
    ASSERT_EQ(1u, popups_.size());
    EXPECT_NE(std::string::npos, popups_[0].text.find("3")) << popups_[0].text;
    // No stage pays the bridge: refused without a word.
    EXPECT_FALSE(box().check_enable_take(reward_enum::TYPE_ITEM_BRIDGE));
    EXPECT_EQ(1u, popups_.size());
    clear_stage(3);
    EXPECT_TRUE(box().check_enable_take(reward_enum::TYPE_ITEM_THUNDER));
    // Card draws follow the card shop's row at stage 20, so clearing stage 3 does not open them.
    EXPECT_FALSE(box().check_enable_take(reward_enum::TYPE_PICK_CARD_ABOVE_A));
    clear_stage(20);
    EXPECT_TRUE(box().check_enable_take(reward_enum::TYPE_PICK_CARD_ABOVE_A));
}

TEST_F(message_manager_test, reward_words_and_the_types_without_a_notice) {
    EXPECT_EQ("", reward_manager::getInstance().str_reward(reward_enum::TYPE_HEART_UNLIMITED, 5));
    EXPECT_NE("", reward_manager::getInstance().str_reward(reward_enum::TYPE_CRYSTAL, 30));
    for (std::uint32_t type : {10u, 11u, 13u, 14u, 15u, 16u, 17u, 18u, 19u})
        EXPECT_FALSE(box().show_take_reward_msg(type, 1, true, "take_msg")) << type;
    // The same arguments with a heart give true, so the refusals above come from the type.
    EXPECT_TRUE(box().show_take_reward_msg(reward_enum::TYPE_HEART, 1, true, "take_msg"));
}

}  // namespace
