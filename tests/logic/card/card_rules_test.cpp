#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "logic/card/card_fixture.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/save_data_pattern.h"
#include "runtime/core/loop.h"

namespace {

using json = rt::local_store::value;

// The card store as it lies on disk, read and written through a second handle.
struct card_store : logic::user::save_data_pattern {
    using save_data_pattern::read_object;
    using save_data_pattern::write_object;
    card_store() : save_data_pattern(logic::card::save_data::DATA_NAME) {}
};

class card_rules_test : public kolu_test::card_fixture {};

TEST_F(card_rules_test, reinforce_chance_halves_for_each_grade_the_material_is_lower) {
    struct row {
        std::int64_t grade, material;
        std::int32_t percent;
    };
    for (const row& r : std::vector<row>{{3, 0, 12}, {1, 4, 100}, {2, 2, 100}, {4, 3, 50}, {4, 2, 25}, {4, 0, 6},
                                         {-1, 2, 0}, {2, -1, 0}}) {
        SCOPED_TRACE(std::to_string(r.grade) + " with " + std::to_string(r.material));
        EXPECT_EQ(r.percent, card_manager::calc_card_reinforce_probability(r.grade, r.material));
    }
}

// An S card raised with C material (12 %) twenty times: every try pays and
// spends one material, each success adds one copy and nothing else.
TEST_F(card_rules_test, every_reinforcement_pays_and_spends_its_material_whatever_the_chance_gives) {
    owned().set_count(S_CARD, 1);
    owned().set_count(C_CARD, 20);
    user().set_gold(100000);
    rt::loop::current().rng().seed(7);
    int successes = 0;
    double gold = user().gold();
    for (int i = 0; i < 20; ++i) {
        // The cost follows the level: only level 1 has one in the table.
        if (1 != copies(S_CARD)) break;
        const bool raised = slots().reinforce_client(S_CARD, C_CARD, false);
        successes += raised ? 1 : 0;
        gold -= 2000;
        EXPECT_EQ(gold, user().gold());
        EXPECT_EQ(raised ? S_CARD : card_enum::REINFORCE_FAIL_INDEX, picks_.back().index);
        EXPECT_EQ(card_enum::PICK_TYPE_REINFORCE, picks_.back().pick_type);
    }
    const auto tries = static_cast<std::int64_t>(picks_.size());
    EXPECT_EQ(20 - tries, copies(C_CARD));
    EXPECT_EQ(1 + successes, copies(S_CARD));
    EXPECT_LE(successes, 1);
    EXPECT_GE(tries, 2) << "seed 7 fails at least once";

    // Refused with nothing taken: no cost row at level 2, no copy of the
    // card, no copy of the material, short gold, the card as its own material.
    picks_.clear();
    owned().set_count(S_CARD, 2);
    EXPECT_FALSE(slots().reinforce_client(S_CARD, C_CARD, false));
    EXPECT_FALSE(slots().reinforce_client(B_CARD, C_CARD, false));
    owned().set_count(B_CARD, 1);
    EXPECT_FALSE(slots().reinforce_client(B_CARD, C_CARD2, false));
    user().set_gold(299);
    EXPECT_FALSE(slots().reinforce_client(B_CARD, C_CARD, false));
    EXPECT_FALSE(slots().reinforce_client(B_CARD, B_CARD, true));
    EXPECT_EQ(299, user().gold());
    EXPECT_EQ(20 - tries, copies(C_CARD));
    EXPECT_EQ(1, copies(B_CARD));
    ASSERT_EQ(5u, picks_.size());
    for (const auto& pick : picks_) EXPECT_EQ(-1, pick.index);
    // The lesson raises free of charge (B with a higher S material always holds).
    owned().set_count(S_CARD, 1);
    EXPECT_TRUE(slots().reinforce_client(B_CARD, S_CARD, true));
    EXPECT_EQ(2, copies(B_CARD));
    EXPECT_EQ(0, copies(S_CARD));
    EXPECT_EQ(299, user().gold());
}

TEST_F(card_rules_test, composing_takes_five_of_each_and_gives_a_card_one_grade_up) {
    owned().set_count(A_CARD, 5);
    owned().set_count(LOCK_KILLER, 6);
    user().set_gold(5000);
    ASSERT_TRUE(slots().compose_client(A_CARD, LOCK_KILLER, false));
    EXPECT_EQ(0, copies(A_CARD));
    EXPECT_EQ(1, copies(LOCK_KILLER));
    EXPECT_EQ(0, user().gold());
    ASSERT_EQ(1u, picks_.size());
    EXPECT_EQ(card_enum::PICK_TYPE_COMPOSE, picks_[0].pick_type);
    EXPECT_TRUE(S_CARD == picks_[0].index || GOLD_CARD == picks_[0].index);
    EXPECT_EQ(1, copies(picks_[0].index));

    // Refused, nothing taken: grades differ, too few copies, the same card
    // twice, short gold, or no card a grade up.
    owned().set_count(C_CARD, 5);
    owned().set_count(C_CARD2, 4);
    owned().set_count(B_CARD, 5);
    owned().set_count(SS_CARD, 10);
    owned().set_count(SS_CARD2, 5);
    EXPECT_FALSE(slots().compose_client(C_CARD, B_CARD, false));
    EXPECT_FALSE(slots().compose_client(C_CARD, C_CARD2, true));
    owned().set_count(C_CARD2, 5);
    EXPECT_FALSE(slots().compose_client(C_CARD, C_CARD, true));
    EXPECT_FALSE(slots().compose_client(C_CARD, C_CARD2, false)) << "100 gold, 0 owned";
    EXPECT_FALSE(slots().compose_client(SS_CARD, SS_CARD2, true));
    EXPECT_EQ(5, copies(C_CARD));
    EXPECT_EQ(10, copies(SS_CARD));
    EXPECT_EQ(5, copies(SS_CARD2));
    // The lesson composes free of charge.
    EXPECT_TRUE(slots().compose_client(C_CARD, C_CARD2, true));
    EXPECT_EQ(B_CARD, picks_.back().index);
    EXPECT_EQ(6, copies(B_CARD));
    EXPECT_EQ(0, user().gold());
}

// The copy and the charge are written together; a kill before the player
// record took the charge is paid when the card store is read again, once.
TEST_F(card_rules_test, a_pick_cut_off_before_its_charge_is_paid_once_at_the_next_read) {
    user().set_gold(1500);
    ASSERT_TRUE(slots().pick_normal_client(false, false));
    const std::int32_t card = picks_[0].index;
    EXPECT_EQ(300, user().gold());
    EXPECT_EQ(0u, card_store().read_object()->count(logic::card::save_data::KEY_CHARGE)) << "cleared once paid";

    // As a kill leaves it: the copy stored with its charge, the gold not yet taken.
    json cut = *card_store().read_object();
    cut[logic::card::save_data::KEY_CHARGE] = json{{"pay", logic::shop::shop_enum::PAY_TYPE_GOLD}, {"balance", 100}};
    ASSERT_TRUE(card_store().write_object(cut));
    user().set_gold(1300);
    ASSERT_TRUE(logic::card::save_data::getInstance().load());
    EXPECT_EQ(100, user().gold());
    EXPECT_EQ(1, copies(card));
    EXPECT_EQ(0u, card_store().read_object()->count(logic::card::save_data::KEY_CHARGE));
    ASSERT_TRUE(logic::card::save_data::getInstance().load());
    EXPECT_EQ(100, user().gold());
}

// After stage 30 is cleared, a run played and a draw of at least 0.7, the
// map suggests the card shop; never before.
TEST_F(card_rules_test, the_card_suggestion_follows_stage_30_a_run_and_the_draw) {
    std::vector<unsigned> opened;
    logic::game::game_manager::getInstance().set_popup_show([&](unsigned in_kind, rt::payload in_argument) {
        opened.push_back(in_kind);
        EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_CARD_SUGGEST_STAGE), in_argument["text"].as_text());
        return true;
    });
    auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
    const auto tries = [&] {
        int shown = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            rt::loop::current().rng().seed(seed);
            shown += slots().check_show_suggest_popup_stage() ? 1 : 0;
        }
        return shown;
    };
    stages.get_data(0)->set_level_info(30, 0);
    stages.set_recent_play_level(30);
    EXPECT_EQ(0, tries()) << "stage 30 not cleared";
    stages.get_data(0)->set_star(1);
    stages.set_recent_play_level(-1);
    EXPECT_EQ(0, tries()) << "no run since the reset";
    stages.set_recent_play_level(30);
    const int shown = tries();
    EXPECT_LT(0, shown);
    EXPECT_GT(40, shown);
    EXPECT_EQ(std::vector<unsigned>(static_cast<std::size_t>(shown), card_manager::POPUP_CARD_SUGGEST), opened);
    logic::game::game_manager::getInstance().set_popup_show({});
}

}  // namespace
