/*
 * Checks how the two equip slots turn cards into bonuses. Rows either put a pair of cards on
 * through wear() or pass cards and counts as arguments, and then compare the slot manager's
 * readings. Speed and experience come back as fractions, gold and score as whole percents. The
 * expected numbers follow from the table in card_fixture, so a change there has to be carried over
 * here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "logic/card/card_fixture.h"

namespace {

class card_effects_test : public kolu_test::card_fixture {
protected:
    // Forced into empty slots, without the equip rules' stage lock.
    static void wear(std::int32_t in_first, std::int32_t in_second) {
        // Both slots are emptied first, so a new card is not compared with one left by the row
        // before. The third argument, false, keeps the change out of the store.
        slots().set_equip_index(card_enum::SLOT1, -1, false, false, false, true);
        slots().set_equip_index(card_enum::SLOT2, -1, false, false, false, true);
        slots().set_equip_index(card_enum::SLOT1, in_first, false, false, false, true);
        slots().set_equip_index(card_enum::SLOT2, in_second, false, false, false, true);
    }
};

// Every reading by the cards worn: B speeds up by 10, A slows by 4, S widens
// match-4 by 3, SS shields from any enemy twice, card 1 from the sickle once,
// the gold card (kind 3, ability 2) gives 15 % gold and 15 % experience.
TEST_F(card_effects_test, each_reading_sums_the_worn_cards_of_its_ability) {
    struct row {
        std::string name;
        std::int32_t first;
        std::int32_t second;
        double speed;
        double exp;
        std::int32_t sickle;
        std::int32_t all_monster;
        std::uint32_t tile4;
        std::int32_t gold;
        std::int32_t lock_killer;
    };
    const std::vector<row> rows{
        {"none worn", -1, -1, 0, 0, 0, 0, 0, 0, -1},
        {"faster and slower", B_CARD, A_CARD, 0.06, 0, 0, 0, 0, 0, -1},
        {"slower only: a negative factor", -1, A_CARD, -0.04, 0, 0, 0, 0, 0, -1},
        {"a card the table lacks is skipped", 99, SS_CARD, 0, 0, 0, 2, 0, 0, -1},
        {"gold by kind, experience by ability", GOLD_CARD, C_CARD2, 0, 0.15, 1, 0, 0, 15, -1},
        {"the largest range, the first companion", S_CARD, LOCK_KILLER, 0, 0, 0, 0, 3, 0, LOCK_KILLER},
    };
    // B and A together give (10 - 4) / 100 = 0.06, A alone -0.04. Without a fitting card the sums
    // read 0, but the card lookup reads -1, since 0 is a valid card index.
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        wear(r.first, r.second);
        EXPECT_DOUBLE_EQ(r.speed, slots().check_use_move_speed_card());
        EXPECT_DOUBLE_EQ(r.exp, slots().check_use_add_exp_card());
        EXPECT_EQ(r.sickle, slots().check_use_sickle_shield_card());
        EXPECT_EQ(r.all_monster, slots().check_use_all_monster_shield_card());
        EXPECT_EQ(0, slots().check_use_big_monster_shield_card());
        EXPECT_EQ(r.tile4, slots().check_use_tile4_effect_card());
        EXPECT_EQ(r.gold, slots().check_use_add_gold_card());
        EXPECT_EQ(r.lock_killer,
                  slots().get_equip_card_index_using_ability_type(card_enum::ABILITY_TYPE_APPEAR_LOCK_KILLER));
        EXPECT_EQ(0, slots().check_use_add_time_card());
        EXPECT_EQ(0, slots().check_use_move_count_card());
    }
}

TEST_F(card_effects_test, two_range_cards_give_the_larger_not_the_sum) {
    wear(C_CARD, S_CARD);
    // Card 0 widens by 1 and card 30 by 3, so a sum would read 4.
    EXPECT_EQ(3u, slots().check_use_tile4_effect_card());
}

// Card 0 gives 1 % gold and 2 % score at level 1, 3 % score at level 2;
// card 10 4 % gold and 5 % score at level 1, 9 % gold from level 5.
TEST_F(card_effects_test, level_bonuses_pair_each_card_with_its_own_count) {
    struct row {
        std::string name;
        std::int64_t card1, count1, card2, count2;
        std::int32_t gold, score;
    };
    owned().set_count(C_CARD, 2);
    owned().set_count(B_CARD, 9);
    wear(-1, B_CARD);
    // A slot given as -1, -1 falls back to the card worn there, each slot by itself. In the last
    // row card 0 counts at its 2 owned copies, score 3, and slot 2 falls back to card 10 at 9
    // copies, gold 9. A level without an entry gives 0: card 10 has no s_5, so its score of 5 from
    // level 1 does not carry on.
    const std::vector<row> rows{
        {"the worn cards at their copies, slot 0 empty", -1, -1, -1, -1, 9, 0},
        {"a card and count given for slot 1 only", -1, -1, C_CARD, 2, 0, 3},
        {"each card its own level", C_CARD, 1, B_CARD, 1, 5, 7},
        {"a count of 0 or a card the table lacks adds nothing", C_CARD, 0, 99, 1, 0, 0},
        {"copies owned for a card given with count -1", C_CARD, -1, -1, -1, 9, 3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.gold, slots().calc_gold_add(r.card1, r.count1, r.card2, r.count2));
        EXPECT_EQ(r.score, slots().calc_score_add(r.card1, r.count1, r.card2, r.count2));
    }
}

}  // namespace
