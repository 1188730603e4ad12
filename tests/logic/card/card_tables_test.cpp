/*
 * Checks how the card, reinforce-cost and compose-cost tables read their JSON rows, and whether
 * the shipped data files meet what drawing and composing need. The parsing tests hand a small
 * inline JSON text to the fixture's load, check the report it returns, then query the singleton
 * table it filled. The shipped-data test takes the same path with the real asset files, so a bad
 * data edit fails here as well. The last two tests cover ability texts and grade names.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "logic/card/card_enum.h"
#include "logic/card/compose/local_data.h"
#include "logic/card/local_data.h"
#include "logic/card/reinforce/local_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/table_file_fixture.h"
#include "runtime/core/loop.h"
#include "support/resource_dirs.h"

namespace {

using logic::card::card_data;
using logic::card::card_enum;
namespace card = logic::card;

class card_tables_test : public kolu_test::table_file_fixture {
protected:
    // Takes the bare table name: "card" reads assets/data/card.json under the source directory.
    static std::string shipped(const std::string& in_name) {
        return kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/" + in_name + ".json");
    }
    // A reference to the shared instance, not a copy, so each test that uses it loads its own rows
    // first.
    card::local_data& cards_ = card::local_data::getInstance();
};

TEST_F(card_tables_test, cards_sort_new_first_then_by_grade_and_index_and_read_their_rows) {
    // The rows are out of order on purpose, and the null entry must be skipped without failing the
    // load: five entries give four cards.
    ASSERT_EQ(report::loaded, load(cards_, card::local_data::FILENAME, R"([
        {"i": 4, "l": 4, "t": 8, "a_t": 8, "a_v": 2, "n_c": "null", "f": "ss", "g_1": 3, "s_1": 4, "g_5": 9, "b_a": 1},
        {"i": 2, "l": 0, "n": 1, "n_c": "새 카드", "b_g": 2},
        null,
        {"i": 9, "l": 4},
        {"i": 7, "l": 6}
    ])"));
    // Card 2 leads despite grade 0 because its "n" is 1. Then grades fall, 7 (grade 6) before the
    // two of grade 4, where the higher index wins: 9 before 4.
    std::vector<std::uint32_t> order;
    for (const card_data& row : cards_.data()) order.push_back(row.index());
    EXPECT_EQ((std::vector<std::uint32_t>{2, 7, 9, 4}), order);
    const card_data* ss = cards_.get_data_using_index(4);
    ASSERT_NE(nullptr, ss);
    // The text "null" in "n_c" reads as an empty name.
    EXPECT_EQ("", ss->name());
    EXPECT_EQ("images/card_shop/img/big/ss.jpg", ss->filename_big());
    EXPECT_EQ("images/card_shop/img/small/ss.jpg", ss->filename_small());
    EXPECT_TRUE(ss->is_bold_ability());
    // Levels start at 1, so 0 has no entry. Level 2 has no keys in the row yet still gives an
    // entry, with zero gold, and level 7 is held to the last one, "g_5".
    EXPECT_EQ(nullptr, ss->get_reinforcement_data(0));
    EXPECT_EQ(3u, ss->get_reinforcement_data(1)->gold);
    EXPECT_EQ(4u, ss->get_reinforcement_data(1)->score);
    EXPECT_EQ(0u, ss->get_reinforcement_data(2)->gold);
    EXPECT_EQ(9u, ss->get_reinforcement_data(7)->gold);
    // Only the value 1 sets a flag.
    EXPECT_FALSE(cards_.get_data_using_index(2)->is_bold_gold());
    EXPECT_EQ(nullptr, cards_.get_data_using_index(-1));
    EXPECT_EQ(nullptr, cards_.get_data_using_index(3));

    // Grade lists keep file order; a grade beyond SS is in none.
    EXPECT_EQ((std::vector<std::uint32_t>{4, 9}), cards_.grade_list(card_enum::GRADE_SS));
    EXPECT_EQ(-1, cards_.get_random_card_index_using_grade(card_enum::GRADE_B));
    // Card 7 does have grade 6, yet the draw gives -1 because no grade list holds it.
    EXPECT_EQ(-1, cards_.get_random_card_index_using_grade(6));
    // The fixed seed makes the 40 draws repeatable; the set must end up with both SS cards and
    // nothing else.
    rt::loop::current().rng().seed(3);
    std::set<std::int32_t> drawn;
    for (int i = 0; i < 40; ++i) drawn.insert(cards_.get_random_card_index_using_grade(card_enum::GRADE_SS));
    EXPECT_EQ((std::set<std::int32_t>{4, 9}), drawn);

    EXPECT_EQ(report::none, load_again(cards_));
}

TEST_F(card_tables_test, costs_take_the_first_matching_row_and_refuse_negative_keys) {
    card::reinforce::local_data& reinforce = card::reinforce::local_data::getInstance();
    ASSERT_EQ(report::loaded, load(reinforce, card::reinforce::local_data::FILENAME,
                                   R"([{"g": 1, "l": 2, "c": 300}, {"g": 1, "l": 2, "c": 999}, {"c": 5}])"));
    ASSERT_NE(nullptr, reinforce.get_data(1, 2));
    EXPECT_EQ(300, reinforce.get_data(1, 2)->cost);
    // The third row has neither "g" nor "l", so both read as -1. A plain comparison would match it
    // here; negative keys must find nothing instead.
    EXPECT_EQ(nullptr, reinforce.get_data(-1, -1));
    EXPECT_EQ(-1, reinforce.data()[2].grade);
    EXPECT_EQ(nullptr, reinforce.get_data(1, 3));

    card::compose::local_data& compose = card::compose::local_data::getInstance();
    ASSERT_EQ(report::loaded, load(compose, card::compose::local_data::FILENAME,
                                   R"([{"g": 0, "c": 500}, {"g": 0, "c": 1}])"));
    EXPECT_EQ(500, compose.get_data(0)->cost);
    EXPECT_EQ(nullptr, compose.get_data(-1));
    EXPECT_EQ(nullptr, compose.get_data(3));
}

TEST_F(card_tables_test, a_broken_card_file_fails_and_can_be_loaded_again) {
    EXPECT_EQ(report::failed, load(cards_, card::local_data::FILENAME, R"({"i": )"));
    // A failed load must not count as loaded, or the good file below would not be read.
    EXPECT_FALSE(cards_.is_loaded());
    EXPECT_EQ(-1, cards_.get_random_card_index_using_grade(card_enum::GRADE_C));
    EXPECT_EQ(report::loaded, load(cards_, card::local_data::FILENAME, R"([{"i": 1}])"));
}

// Draws and composing need a card in every grade, and every step of them a price.
TEST_F(card_tables_test, the_shipped_tables_hold_a_card_in_every_grade_and_price_every_step) {
    ASSERT_EQ(report::loaded, load(cards_, card::local_data::FILENAME, shipped("card")));
    card::reinforce::local_data& reinforce = card::reinforce::local_data::getInstance();
    ASSERT_EQ(report::loaded, load(reinforce, card::reinforce::local_data::FILENAME, shipped("card_reinforce")));
    card::compose::local_data& compose = card::compose::local_data::getInstance();
    ASSERT_EQ(report::loaded, load(compose, card::compose::local_data::FILENAME, shipped("card_compose")));
    for (std::uint32_t grade = card_enum::GRADE_C; grade <= card_enum::GRADE_SS; ++grade) {
        EXPECT_FALSE(cards_.grade_list(grade).empty()) << grade;
        // Prices are required for levels 1 to 4 in each grade.
        for (std::int32_t level = 1; level < 5; ++level) {
            EXPECT_NE(nullptr, reinforce.get_data(grade, level)) << grade;
        }
        // SS is the top grade, so it has nothing to compose into and needs no price.
        if (grade < card_enum::GRADE_SS) {
            EXPECT_NE(nullptr, compose.get_data(grade)) << grade;
        }
    }
    std::set<std::uint32_t> indexes;
    for (const card_data& row : cards_.data()) {
        // insert reports false for an index already seen, which catches two rows sharing one.
        EXPECT_TRUE(indexes.insert(row.index()).second) << row.index();
        EXPECT_FALSE(row.name().empty()) << row.index();
        // Ability types 6 and 10 have no text, as the enum test below shows, so no shipped card
        // may use them.
        EXPECT_NE(6u, row.ability_type());
        EXPECT_NE(10u, row.ability_type());
    }
}

TEST(card_enum_test, texts_and_grade_names) {
    EXPECT_EQ(-1, card_enum::get_ability_lang_enum(6));
    EXPECT_EQ(-1, card_enum::get_ability_lang_enum(10));
    EXPECT_EQ(-1, card_enum::get_ability_lang_enum(0));
    // SS is grade 4, so 5 is the first value past the end and gives an empty name.
    EXPECT_EQ("", card_enum::get_grade_name(5));
}

// The grade names are the shipped table's letters, which the badges, the
// compose tabs and the titles around "{0}등급" all show.
TEST_F(card_tables_test, grade_names_are_the_shipped_letters) {
    ASSERT_TRUE(logic::lang::lang_manager::getInstance().set_lang(logic::lang::lang_enum::LANG_CHN));
    const std::array<const char*, card_enum::GRADE_COUNT> letters{"C", "B", "A", "S", "SS"};
    for (std::uint32_t grade = card_enum::GRADE_C; grade <= card_enum::GRADE_SS; ++grade)
        EXPECT_EQ(letters[grade], card_enum::get_grade_name(grade)) << grade;
    EXPECT_EQ("", card_enum::get_grade_name(card_enum::GRADE_COUNT));
    // The grade name fills the {0} of the text, here with "A".
    EXPECT_EQ("A등급 카드 획득!",
              logic::lang::lang_format::fill(logic::lang::text_of(logic::lang::lang_enum::TXT_PICK_CARD_RESULT_DESC4),
                                             {card_enum::get_grade_name(card_enum::GRADE_A)}));
}

}  // namespace
