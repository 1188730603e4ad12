// The survival level table, the leagues, and the percentages and pictures
// the survival screens read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/survival/league/league_info_manager.h"
#include "logic/survival/local_data.h"
#include "logic/survival/survival_manager.h"
#include "logic/survival/survival_fixture.h"

namespace {

using logic::survival::local_data;
using logic::survival::survival_manager;
using logic::survival::league::league_info_manager;
using reward_enum = logic::reward::reward_enum;

// The tests call the level table, the survival manager and the league table directly and compare
// what they return, mostly at the edges of their ranges. Levels run from 1 to 8 and leagues from 1
// to 5; numbers outside give null, zero, an empty text or a fallback, depending on the method.
class survival_tables_test : public kolu_test::survival_fixture {};

TEST_F(survival_tables_test, the_shipped_table_holds_eight_levels_each_adding_to_the_one_below) {
    const auto& rows = local_data::getInstance().data();
    ASSERT_EQ(8u, rows.size());
    // The walk expects the keys 1 to 8 in rising order without a gap.
    std::uint32_t expected = 1;
    std::uint32_t previous_sum = 0;
    for (const auto& [level, row] : rows) {
        EXPECT_EQ(expected++, level);
        EXPECT_FALSE(row.name().empty());
        // The sum mixes percentages, seconds and distance, so it has no meaning of its own; it
        // only shows that a level gives more in total than the one below. Level 1 has nothing to
        // be compared with.
        const std::uint32_t sum = row.effect_score() + row.effect_gold() + row.effect_fever_time() + row.effect_dash_distance();
        if (level > 1) { EXPECT_GT(sum, previous_sum) << "level " << level; }
        previous_sum = sum;
    }
    EXPECT_EQ(0u, rows.at(1).unlock_survival_score());
    EXPECT_EQ(nullptr, local_data::getInstance().get_data_using_level(9));
    EXPECT_FALSE(local_data::getInstance().load_data()) << "loads once";
}

TEST_F(survival_tables_test, a_level_given_twice_keeps_the_later_row_and_a_broken_table_keeps_the_old_rows) {
    local_data& table = local_data::getInstance();
    table.reset_load();
    // A load replaces the whole table and does not merge into it, so one row is left. The null
    // entry is skipped, and the second row for level 2 wins over the first.
    table.process_after_load(R"([{"l": 2, "n_c": "a", "e_s": 1}, null, {"l": 2, "n_c": "b", "e_s": 7, "e_g": "x"}])", false);
    ASSERT_EQ(1u, table.data().size());
    EXPECT_EQ("b", table.get_data_using_level(2)->name());
    EXPECT_EQ(7u, table.get_data_using_level(2)->effect_score());
    EXPECT_EQ(0u, table.get_data_using_level(2)->effect_gold()) << "a non-numeric entry reads 0";

    table.reset_load();
    // The closing brace is missing, so parsing fails. reset_load has cleared the loaded mark but
    // not the rows, which is why level 2 still answers with "b" while is_loaded is false.
    table.process_after_load(R"({"not": "rows")", false);
    EXPECT_FALSE(table.is_loaded());
    EXPECT_EQ("b", table.get_data_using_level(2)->name());
}

TEST_F(survival_tables_test, the_current_levels_effects_and_their_texts_follow_its_row) {
    const auto& row = *local_data::getInstance().get_data_using_level(5);
    manager().load_level_info(5, 5);
    EXPECT_EQ(row.effect_score(), manager().calc_current_level_score_add());
    EXPECT_EQ(row.effect_gold(), manager().calc_current_level_gold_add());
    EXPECT_EQ(row.effect_dash_distance(), manager().calc_current_level_dash_distance());
    EXPECT_EQ(row.effect_fever_time(), manager().calc_current_level_fever_time());
    // Score, fever, dash, gold, each with its value.
    EXPECT_EQ((std::vector<std::string>{"점수 보너스 +10%", "피버 시간 +1초", "스타트 대시 20칸", "골드 보너스 +10%"}),
              survival_manager::make_effect_str_vec(&row));
    // Level 2 yields a single text where level 5 yields four, so the length varies and a position
    // in the list does not identify an effect.
    EXPECT_EQ(std::vector<std::string>{"점수 보너스 +5%"},
              survival_manager::make_effect_str_vec(local_data::getInstance().get_data_using_level(2)));
    EXPECT_TRUE(survival_manager::make_effect_str_vec(nullptr).empty());

    // load_level_info does not bring 9 down to 8, so the effect methods have to cope with a level
    // that has no row, and they return 0 for it.
    manager().load_level_info(9, 9);
    EXPECT_EQ(0u, manager().calc_current_level_score_add() + manager().calc_current_level_gold_add() +
                      manager().calc_current_level_dash_distance() + manager().calc_current_level_fever_time());
}

TEST_F(survival_tables_test, percentages_are_whole_numbers_of_rank_over_users_held_to_one_to_a_hundred) {
    struct row {
        std::uint32_t rank, users, percent;
    };
    // No rank or no users gives 0, which also avoids dividing by zero. Otherwise fractions are
    // cut: 5 of 7 is 71.4 and gives 71, while 1 of 1000 is raised to 1 and 150 of 100 is held at
    // 100. 29 of 100 must stay 29, though 0.29 times 100 in doubles falls just short of it. The
    // largest rank times 100 does not fit in 32 bits, so the product needs a wider type.
    for (const row& r : std::vector<row>{{0, 5, 0}, {5, 0, 0}, {1, 1000, 1}, {29, 100, 29}, {30, 100, 30}, {5, 7, 71},
                                         {150, 100, 100}, {UINT32_MAX, 1, 100}})
        EXPECT_EQ(r.percent, survival_manager::calc_percent(r.rank, r.users)) << r.rank << "/" << r.users;
}

TEST_F(survival_tables_test, level_pictures_fall_back_to_level_one) {
    // 0 and 9 lie just outside the eight levels, and both get the picture of level 1 instead of an
    // empty path.
    EXPECT_EQ("images/popups/survival_level/img/lv1.png", survival_manager::get_icon_filename(0));
    EXPECT_EQ("images/popups/survival_level/img/lv1.png", survival_manager::get_icon_filename(9));
    EXPECT_EQ("images/popups/survival_level/img/lv8.png", survival_manager::get_icon_filename(8));
    EXPECT_EQ("images/popups/survival_level_detail/img/lv2.jpg", survival_manager::get_filename(2));
}

TEST_F(survival_tables_test, leagues_name_their_badges_and_turn_percentages_and_ranks_into_leagues_and_prizes) {
    const league_info_manager& leagues = league_info_manager::getInstance();
    struct percent_case {
        std::uint32_t percent, league;
    };
    // The upper bounds 1, 10, 30 and 50 belong to the better league: 10 gives league 2 and 11
    // gives league 3. A percentage of 0, which calc_percent returns for a player without a rank,
    // also gives league 1, so a caller has to tell that case apart beforehand.
    for (const percent_case& c : std::vector<percent_case>{{0, 1}, {1, 1}, {2, 2}, {10, 2}, {11, 3}, {30, 3}, {31, 4},
                                                           {50, 4}, {51, 5}, {100, 5}, {1000, 5}})
        EXPECT_EQ(c.league, leagues.calc_league(c.percent)) << c.percent;

    EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_SURVIVAL_LEAGUE_NAME1), leagues.get_name(1));
    EXPECT_EQ("images/popups/survival_badge/league3.png", leagues.get_filename(3));
    EXPECT_EQ(50u, leagues.get_allocation_ratio(4));
    // 0 and 6 are the neighbours of the valid leagues. Texts and ratios have harmless defaults
    // there, but get_data gives null and needs a check before use.
    for (std::uint32_t none : {0u, 6u}) {
        EXPECT_EQ("", leagues.get_name(none));
        EXPECT_EQ("", leagues.get_filename(none));
        EXPECT_EQ(0u, leagues.get_allocation_ratio(none));
        EXPECT_EQ(nullptr, leagues.get_data(none));
    }

    const auto* top = leagues.get_reward(1, 1);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(reward_enum::TYPE_RUBY, top->type());
    EXPECT_EQ(100u, top->count());
    EXPECT_EQ(100u, leagues.get_reward(1, 0)->count()) << "rank 0 counts as the top range";
    EXPECT_EQ(5u, leagues.get_reward(1, 100)->count());
    EXPECT_EQ(1u, leagues.get_reward(5, 10)->count());
    EXPECT_EQ(nullptr, leagues.get_reward(5, 11)) << "league D rewards ranks 1 to 10";
    EXPECT_EQ(nullptr, leagues.get_reward(2, 101));
    EXPECT_EQ(nullptr, leagues.get_reward(0, 1));
    // The argument here is not a rank, since rank 6 in league 5 does earn a prize; it selects one
    // of the league's prize ranges.
    for (std::uint32_t league = 1; league <= 5; ++league) EXPECT_EQ(nullptr, leagues.get_data(league)->get_reward(6));
    // The common reward depends on the league alone, with no rank passed in.
    EXPECT_EQ(reward_enum::TYPE_PICK_CARD_RARE, leagues.get_data(1)->common_reward().type());
    EXPECT_EQ(500u, leagues.get_data(5)->common_reward().count());
}

}  // namespace
