/*
 * Covers owning and wearing cards: how counts change, how counts and slots reach the store and
 * come back, and when a slot or feature is open. Tests change state through cards() and slots(),
 * then compare the live managers with stored(), which reads the store itself. The two can differ,
 * because a slot may be changed without saving.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/card/save_data.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/session_fixture.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/save_data_pattern.h"
#include "runtime/codec/json_codec.h"

namespace {

using logic::card::card_enum;
using logic::card::card_info_manager;
using logic::card::card_manager;
using json = rt::local_store::value;

// The card store on disk in the fixture's directory, a table of five cards
// (two of kind 8, two of kind 0) and a reward table opening the second slot
// at stage 1, whose record stands at index 0.
class card_ownership_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        logic::card::local_data::getInstance().process_after_load(R"([
            {"i": 3, "l": 0, "t": 8, "g_1": 2, "s_2": 6},
            {"i": 4, "l": 1, "t": 8, "a_t": 9},
            {"i": 5, "l": 2, "t": 0},
            {"i": 6, "l": 3, "t": 0},
            {"i": 12, "l": 4, "t": 5}
        ])",
                                                                  false);
        logic::reward::reward_data slot_row;
        slot_row.set_stage_lv(1);
        slot_row.set_type(logic::reward::reward_enum::TYPE_ADD_CARD_SLOT);
        logic::reward::local_data::getInstance().add_data(&slot_row);
        // Stage 1 starts with 0 stars, which keeps the second slot locked until open_second_slot()
        // gives the record a star.
        logic::stage_data::info::stage_info_manager::getInstance().get_data(0)->set_level_info(1, 0);
        logic::card::save_data::getInstance().load();
        refresh_sub_ = slots().on<card_manager::refresh_event>(
            [this](const card_manager::refresh_event& in_event) { refreshes_.push_back(in_event.slot_index); });
    }
    static card_info_manager& cards() { return card_info_manager::getInstance(); }
    static card_manager& slots() { return card_manager::getInstance(); }
    static void open_second_slot() { logic::stage_data::info::stage_info_manager::getInstance().get_data(0)->set_star(1); }
    // The local struct's using lines open the base's constructor and read_object to this function.
    // If nothing can be read, a null value comes back, which equals none of the expected objects.
    static json stored() {
        struct reader : logic::user::save_data_pattern {
            using save_data_pattern::read_object;
            using save_data_pattern::save_data_pattern;
        } store(logic::card::save_data::DATA_NAME);
        auto object = store.read_object();
        return object ? *object : json();
    }
    std::vector<std::int32_t> refreshes_;
    rt::subscription refresh_sub_;
};

TEST_F(card_ownership_test, counts_are_made_on_reading_never_drop_below_zero_and_are_saved_at_each_change) {
    // Asking for card 7 makes a record with count 0, which is why 7 appears in the stored JSON
    // below; asking for -2 leaves no record.
    EXPECT_EQ(0u, cards().get_count(7));
    EXPECT_EQ(0u, cards().get_count(-2));
    EXPECT_FALSE(cards().add_count(-1));
    EXPECT_FALSE(cards().sub_count(-1, 1));
    EXPECT_FALSE(cards().set_count(-1, 1));
    EXPECT_TRUE(cards().set_count(3, 3));
    // Taking 5 from 3 succeeds and stops at 0; a plain unsigned subtraction would wrap to a huge
    // number.
    EXPECT_TRUE(cards().sub_count(3, 5));
    EXPECT_EQ(0u, cards().get_count(3));
    EXPECT_TRUE(cards().add_count(4));
    EXPECT_EQ(json::parse(R"({"i": {"d": {"3": {"count": 0}, "4": {"count": 1}, "7": {"count": 0}}}, "e_s1": -1, "e_s2": -1})"),
              stored());
    // Only card 4 has a copy left, so one kind counts, and its ability 9 is found.
    EXPECT_EQ(1u, cards().get_card_count_group_by_kind());
    EXPECT_TRUE(cards().has_card_using_ability_type(9));
    EXPECT_FALSE(cards().has_card_using_ability_type(0));

    // Bonuses follow the level row of the count asked.
    EXPECT_EQ(2u, cards().gold_add(3, 1));
    EXPECT_EQ(6u, cards().score_add(3, 2));
    EXPECT_EQ(0u, cards().gold_add(3, 0));
    EXPECT_EQ(0u, cards().gold_add(99, 1));
    EXPECT_EQ(0u, cards().gold_add(-3, 1));
}

TEST_F(card_ownership_test, the_store_brings_back_the_counts_it_names_and_the_kept_slots) {
    cards().set_count(4, 2);
    cards().set_count(9, 1);
    slots().set_equip_index(card_enum::SLOT1, 4, true, false, false, false);
    // Copied here because the count changes that follow write the store again.
    const json saved = stored();
    cards().set_count(4, 0);
    cards().set_count(9, 0);
    // The saved copy has no card 11, so its 5 shows that loading leaves the counts of unnamed
    // cards alone.
    cards().get_data(11)->set_count(5);
    slots().set_equip_index(card_enum::SLOT1, -1, false, false, false, false);
    struct writer : logic::user::save_data_pattern {
        using save_data_pattern::save_data_pattern;
        using save_data_pattern::write_object;
    } store(logic::card::save_data::DATA_NAME);
    json partial = saved;
    partial["i"]["d"].erase("9");
    ASSERT_TRUE(store.write_object(partial));

    ASSERT_TRUE(logic::card::save_data::getInstance().load());
    EXPECT_EQ(2u, cards().get_count(4));
    EXPECT_EQ(0u, cards().get_count(9));
    EXPECT_EQ(5u, cards().get_count(11));
    EXPECT_EQ(4, slots().get_equip_index(card_enum::SLOT1));
    EXPECT_EQ(-1, slots().get_equip_index(card_enum::SLOT2));
}

TEST_F(card_ownership_test, equip_rules_refuse_the_locked_slot_the_same_card_and_the_same_kind) {
    // The second slot is locked: refused silently, unless forced.
    EXPECT_FALSE(slots().set_equip_index(card_enum::SLOT2, 5, true, true, false, false));
    EXPECT_TRUE(popups_.empty());
    // The last argument forces the card past the lock. The refresh event carries the slot index, 1
    // for the second slot.
    EXPECT_TRUE(slots().set_equip_index(card_enum::SLOT2, 12, true, true, false, true));
    EXPECT_EQ((std::vector<std::int32_t>{1}), refreshes_);
    open_second_slot();
    // The slots are 0 and 1, so index 2 is refused, also without a message.
    EXPECT_FALSE(slots().set_equip_index(2, 5, true, true, false, false));

    // The other slot's card, or one of its non-zero kind, is refused with the message.
    EXPECT_FALSE(slots().set_equip_index(card_enum::SLOT1, 12, true, true, false, false));
    EXPECT_EQ(1u, popups_.size());
    // A card put into its own slot again passes, as the comparison is with the other slot.
    EXPECT_TRUE(slots().set_equip_index(card_enum::SLOT2, 12, true, true, false, false));
    EXPECT_TRUE(slots().set_equip_index(card_enum::SLOT1, 3, true, true, false, false));
    EXPECT_TRUE(slots().set_equip_index(card_enum::SLOT2, 5, true, true, false, false));
    // Card 4 has kind 8 like card 3 in the first slot, so it is refused. Cards 5 and 6, worn
    // together below, share kind 0, which does not count as the same kind.
    EXPECT_FALSE(slots().set_equip_index(card_enum::SLOT2, 4, true, true, false, false));
    EXPECT_EQ(2u, popups_.size());
    EXPECT_TRUE(slots().set_equip_index(card_enum::SLOT1, 6, true, true, false, false));
    EXPECT_TRUE(slots().already_equip(5));
    EXPECT_FALSE(slots().already_equip(-1));
    EXPECT_EQ(-1, slots().get_equip_index(2));
    EXPECT_EQ(6, stored()["e_s1"].get<int>());
}

// A card worn for one run is not written by the next count change.
TEST_F(card_ownership_test, a_slot_changed_without_saving_stays_out_of_the_store) {
    EXPECT_TRUE(slots().set_equip_index(card_enum::SLOT1, 5, true, false, false, false));
    // The third argument decides about saving, the fourth about the refresh event; with both false
    // the change stays in memory.
    EXPECT_TRUE(slots().set_equip_index(card_enum::SLOT1, 6, false, false, false, false));
    EXPECT_TRUE(refreshes_.empty());
    // Writes the store again, slots included, and has to write the saved 5, not the worn 6.
    cards().add_count(3);
    EXPECT_EQ(5, stored()["e_s1"].get<int>());
    EXPECT_EQ(6, slots().get_equip_index(card_enum::SLOT1));
}

TEST_F(card_ownership_test, the_server_list_replaces_the_counts_and_a_malformed_one_changes_nothing) {
    cards().set_count(4, 2);
    // After element 0 come pairs of card and count: card 3 gets 2, and card 5 gets -4, which
    // becomes 0. Card 4 is not named and loses its 2 copies.
    EXPECT_TRUE(cards().load_by_server({"0", "3", "2", "5", "-4", "99", "1", "3", "2"}));
    // A card the table lacks is left out; the same pair twice is one.
    EXPECT_EQ(2u, cards().data_dic().size());
    EXPECT_EQ(2u, cards().get_count(3));
    EXPECT_EQ(0u, cards().get_count(5));
    // Read after the size check, because asking for card 4 may make a record for it.
    EXPECT_EQ(0u, cards().get_count(4));
    // No number, more copies than a count holds, a pair cut short, a card
    // twice with other copies, an unreadable body: the list is refused whole.
    for (const std::vector<std::string>& hostile :
         {std::vector<std::string>{"0", "3", "x"}, std::vector<std::string>{"0", "4", "2147483648"},
          std::vector<std::string>{"0", "5", "1", "4", "99999999999"}, std::vector<std::string>{"0", "4", "1", "6"},
          std::vector<std::string>{"0", "4", "2", "4", "2147483647"}, std::vector<std::string>{""}}) {
        EXPECT_FALSE(cards().load_by_server(hostile)) << hostile[2];
        // A refused list leaves the counts of the good one. With 4, 1, 6, writing pair by pair
        // would already have given card 4 one copy when the lone 6 is met.
        EXPECT_EQ(2u, cards().get_count(3));
        EXPECT_EQ(0u, cards().get_count(4));
    }
}

TEST_F(card_ownership_test, features_open_with_their_stages) {
    EXPECT_FALSE(slots().is_enable_use_card_shop());
    EXPECT_FALSE(slots().is_enable_use_additional_slot());
    EXPECT_FALSE(slots().is_enable_use_compose());
    open_second_slot();
    EXPECT_TRUE(slots().is_enable_use_additional_slot());
    // The reward row added in SetUp is for the card slot, so the star on stage 1 leaves the shop
    // closed.
    EXPECT_FALSE(slots().is_enable_use_card_shop());
}

}  // namespace
