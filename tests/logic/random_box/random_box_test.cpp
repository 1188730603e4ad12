// The random-box table, texts, store and offline draws, and the buffs the
// box in use gives a run.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/random_box/random_box_enum.h"
#include "logic/random_box/random_box_fixture.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "support/child_test.h"

namespace {

namespace random_box_enum = logic::random_box::random_box_enum;
using logic::random_box::local_data;

// The environment variable that hands the parent's storage directory to the child process. When it
// is set, SetUp moves the test onto that directory.
constexpr const char* CHILD_STORAGE = "KOLU_RANDOM_BOX_KILL_STORAGE";
// The full name by which the parent starts the child's test, so it has to change together with
// that TEST_F. The DISABLED_ prefix keeps GoogleTest from running it in an ordinary run.
constexpr const char* CHILD_TEST = "random_box_test.DISABLED_child_is_killed_between_the_pick_and_the_gold";

class random_box_test : public kolu_test::random_box_fixture {
protected:
    void SetUp() override {
        random_box_fixture::SetUp();
        if (const char* dir = std::getenv(CHILD_STORAGE)) {
            rt::file_roots::current().set_storage_dir(dir);
            // The base SetUp has already run on another directory, so the state must be read anew
            // from the one just set.
            restart();
        }
    }
};

TEST_F(random_box_test, the_shipped_table_numbers_its_boxes_from_0_and_holds_every_kind) {
    const local_data& table = local_data::getInstance();
    ASSERT_LT(0u, table.max_size());
    std::set<std::int32_t> kinds;
    // Each number from 0 to max_size() - 1 must find a row. The offline draw relies on this: with
    // a table numbered otherwise it picks boxes that have no row.
    for (std::size_t i = 0; i < table.max_size(); ++i) {
        const auto* row = table.get_data(static_cast<std::int32_t>(i));
        ASSERT_NE(nullptr, row) << "row " << i;
        EXPECT_LT(0, row->value());
        kinds.insert(row->type());
    }
    // Comparing whole sets also fails on a kind outside 0 to 7, for which get_type_str would have
    // no text.
    EXPECT_EQ((std::set<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7}), kinds);
    EXPECT_EQ(nullptr, table.get_data(static_cast<std::int32_t>(table.max_size())));
    EXPECT_EQ(nullptr, table.get_data(-1));
}

TEST_F(random_box_test, a_kinds_text_carries_its_value_and_an_unknown_kind_has_none) {
    using logic::lang::lang_enum;
    // Builds the expected text from the language table itself, so rewording a text does not break
    // the test. What is checked is which text belongs to which kind, and that the value is filled
    // in.
    const auto filled = [](std::int32_t in_id, const char* in_value) {
        return logic::lang::lang_format::fill(logic::lang::text_of(in_id), {in_value});
    };
    EXPECT_EQ(filled(lang_enum::TXT_CARD_ABILITY_ADD_COMBO_SCORE, "50"), random_box_enum::get_type_str(3, 50))
        << "the combo box says what the combo card says";
    EXPECT_EQ(filled(lang_enum::TXT_RANDOM_BOX_TYPE_FEVER_TIME, "2"), random_box_enum::get_type_str(0, 2));
    EXPECT_EQ(filled(lang_enum::TXT_RANDOM_BOX_TYPE_DEFEND_ALL_MONSTER, "1"), random_box_enum::get_type_str(7, 1));
    EXPECT_EQ("", random_box_enum::get_type_str(9, 1));
    EXPECT_EQ("", random_box_enum::get_type_str(-1, 1));
}

TEST_F(random_box_test, index_texts_read_back_and_a_text_of_no_number_is_no_box) {
    EXPECT_EQ("LTE=", random_box_manager::write_index(-1));
    for (std::int32_t index : {-1, 0, 7, 15, 123456})
        EXPECT_EQ(index, random_box_manager::read_index(random_box_manager::write_index(index)));
    // None of these may be read as a box by halves: "1x" gives -1, not 1.
    for (const char* text : {"", "!!!!", "YQ==", "MXg="})  // not Base64, "a", "1x"
        EXPECT_EQ(-1, random_box_manager::read_index(text)) << text;
}

TEST_F(random_box_test, the_store_keeps_counts_and_pick_but_not_the_box_in_use) {
    box().set_free_counts(2, 1);
    box().set_pick_index(4);
    // Takes pick 4 into use. The pick of 6 made afterwards does not touch it, so the two indexes
    // are kept apart.
    box().use_random_box();
    box().set_pick_index(6);
    EXPECT_EQ(4, box().use_index());
    restart();
    EXPECT_EQ(2, box().remain_free_pick_count());
    EXPECT_EQ(1, box().remain_free_pick_again_count());
    EXPECT_EQ(6, box().pick_index());
    // The box in use lives in memory alone, so a restart ends its buff while the pick of 6 comes
    // back from the store.
    EXPECT_EQ(-1, box().use_index());
}

TEST_F(random_box_test, offline_draws_hit_every_row_alike_spending_free_picks_first) {
    // A fixed seed makes the hits the same in each run, so the tolerance below can't fail now and
    // then by chance.
    rt::loop::current().rng().seed(45);
    const std::size_t rows = local_data::getInstance().max_size();
    const int draws = static_cast<int>(rows) * 200;
    // Exactly as many free picks as draws: each draw spends one, and the count has to end at 0.
    box().set_remain_free_pick_count(draws);
    std::map<std::int32_t, int> hits;
    for (int i = 0; i < draws; ++i) {
        ASSERT_TRUE(link().free_pick_req());
        ++hits[box().pick_index()];
    }
    EXPECT_EQ(rows, hits.size());
    for (const auto& [index, count] : hits) {
        EXPECT_NE(nullptr, local_data::getInstance().get_data(index));
        // With 200 hits expected for a row the standard deviation is about 14, so 60 leaves more
        // than four of them to either side, while a row left out or strongly favoured still fails.
        EXPECT_NEAR(200, count, 60) << "box " << index;
    }
    EXPECT_EQ(0, box().remain_free_pick_count());
    // Offline, a free pick is reported through picks_, the list that paid picks use, and not
    // through free_picks_.
    ASSERT_EQ(static_cast<std::size_t>(draws), picks_.size());
    EXPECT_TRUE(picks_.back().is_pick);
    EXPECT_EQ(draws, refreshed_);
}

// A pick costs 900 and picking again 450: 1400 goes to 500 and then to 50. At 50 both are refused,
// with no event, no refresh and the old box kept.
TEST_F(random_box_test, offline_paid_draws_charge_the_price_once_and_a_short_purse_changes_nothing) {
    user().set_gold(1400);
    ASSERT_TRUE(link().pick_req());
    EXPECT_EQ(500, user().gold());
    const std::int32_t first = box().pick_index();
    EXPECT_NE(nullptr, local_data::getInstance().get_data(first));
    ASSERT_TRUE(link().pick_again_req());
    EXPECT_EQ(50, user().gold());
    ASSERT_EQ(2u, picks_.size());
    EXPECT_TRUE(picks_[0].is_pick);
    EXPECT_FALSE(picks_[1].is_pick);
    EXPECT_EQ(box().pick_index(), picks_[1].pick_index);

    const std::int32_t kept = box().pick_index();
    EXPECT_FALSE(link().pick_req());
    EXPECT_FALSE(link().pick_again_req());
    EXPECT_EQ(50, user().gold());
    EXPECT_EQ(kept, box().pick_index());
    EXPECT_EQ(2u, picks_.size());
    EXPECT_EQ(2, refreshed_);
    // The gold and the box are read back from the store, so the last paid draw was written in
    // full.
    restart();
    EXPECT_EQ(50, user().gold());
    EXPECT_EQ(kept, box().pick_index());
}

// Each box drawn on the device counts one pick, free or paid; a draw
// refused for want of gold counts none.
TEST_F(random_box_test, every_offline_draw_counts_one_pick_for_the_achievements) {
    count_picks_for_achievements();
    box().set_free_counts(1, 1);
    // Enough for exactly one paid pick after the two free ones, so the next two requests are
    // refused for want of gold.
    user().set_gold(900);
    ASSERT_TRUE(link().free_pick_req());
    ASSERT_TRUE(link().free_pick_again_req());
    ASSERT_TRUE(link().pick_req());
    EXPECT_EQ(3, picks_counted());
    EXPECT_FALSE(link().pick_again_req()) << "no gold left";
    EXPECT_FALSE(link().pick_req());
    EXPECT_EQ(3, picks_counted());
}

TEST_F(random_box_test, an_empty_table_draws_nothing_and_a_table_numbered_otherwise_picks_boxes_without_a_row) {
    user().set_gold(5000);
    load_table("[]");
    // Refused although there is gold enough, and nothing is charged: no price is taken without a
    // box.
    EXPECT_FALSE(link().pick_req());
    EXPECT_EQ(5000, user().gold());
    // The null entry is skipped, which leaves two rows, numbered 5 and 6. The draw goes by the
    // number of rows and gives 0 or 1, so its box has no row.
    load_table(R"([{"i": 5, "t": 4, "v": 2}, null, {"i": 6, "t": 5, "v": 1}])");
    ASSERT_EQ(2u, local_data::getInstance().max_size());
    ASSERT_TRUE(link().pick_req());
    EXPECT_EQ(nullptr, local_data::getInstance().get_data(box().pick_index()));
}

// Run by the test below in a process of its own: the box's store holds the
// pick and the process is killed as the gold is set.
TEST_F(random_box_test, DISABLED_child_is_killed_between_the_pick_and_the_gold) {
    // Stops the test when it is started without a parent, before the listener can kill the whole
    // test process.
    ASSERT_NE(nullptr, std::getenv(CHILD_STORAGE));
    user().set_gold(1000);
    // The 1000 gold must be on disk before the draw begins, or the parent could not tell what the
    // charge was taken from.
    rt::local_store::wait_for_writes();
    auto killer = user().listen(logic::user::user_data::EVENT_REFRESH_GOLD, [](const rt::payload&) {
        // The event comes while the draw is setting the gold. Waiting here puts all that was
        // stored up to then, the pick included, on disk; SIGKILL then ends the process with no
        // chance to write more.
        rt::local_store::wait_for_writes();
        ::kill(::getpid(), SIGKILL);
    });
    link().pick_req();
    ADD_FAILURE() << "the draw ran to its end";
}

// Runs the child on this test's own storage directory and then reads what it left there. The box
// must be kept and the price taken: 1000 less 900 is 100.
TEST_F(random_box_test, a_kill_in_the_middle_of_a_paid_draw_keeps_the_box_and_charges_once) {
    const int status =
        kolu_test::run_child_test(CHILD_TEST, CHILD_STORAGE, rt::file_roots::current().storage_dir().string());
    // Only a death by SIGKILL shows that the draw was cut in the middle. A normal exit would mean
    // the child failed early or ran to its end.
    ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;
    restart();
    EXPECT_EQ(100, user().gold());
    EXPECT_NE(nullptr, local_data::getInstance().get_data(box().pick_index()));
    // A charge still noted as pending would be taken a second time at this start.
    restart();
    EXPECT_EQ(100, user().gold()) << "the pending charge was cleared";
}

TEST_F(random_box_test, the_box_in_use_gives_its_own_kind_of_buff_in_every_run_until_the_next_start) {
    // The cases below are filled in by position, so a new or moved field means changing each of
    // their rows. All but one of the buffs in a row are 0, which also shows that the box before it
    // left nothing behind.
    struct buff {
        std::int32_t index;
        std::int32_t fever, dash, combo, struggle, sickle, big, all;
        double speed;
    };
    // Rows of the shipped table: 1 fever 3, 3 dash 40, 5 slower 20 %, 7
    // combo 100, 9 struggle 2, 11 sickle 2, 13 big 2, 15 all 2.
    const buff cases[] = {
        {1, 3, 0, 0, 0, 0, 0, 0, 0},     {3, 0, 40, 0, 0, 0, 0, 0, 0},  {5, 0, 0, 0, 0, 0, 0, 0, -0.2},
        {7, 0, 0, 100, 0, 0, 0, 0, 0},   {9, 0, 0, 0, 2, 0, 0, 0, 0},   {11, 0, 0, 0, 0, 2, 0, 0, 0},
        {13, 0, 0, 0, 0, 0, 2, 0, 0},    {15, 0, 0, 0, 0, 0, 0, 2, 0},  {-1, 0, 0, 0, 0, 0, 0, 0, 0},
        {99, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const buff& c : cases) {
        box().set_pick_index(c.index);
        // This holds for -1 too, where no box was picked; logged in, the same call returns false
        // and sends nothing.
        ASSERT_TRUE(link().use_req()) << "offline a start always goes on";
        EXPECT_EQ(-1, box().pick_index()) << "the pick is spent";
        // An index without a row, such as 99, is still taken into use; it just gives no buff.
        EXPECT_EQ(c.index, box().use_index());
        EXPECT_EQ(c.fever, box().calc_fever_time()) << c.index;
        EXPECT_EQ(c.dash, box().calc_start_dash_distance()) << c.index;
        EXPECT_EQ(c.combo, box().calc_combo_score()) << c.index;
        EXPECT_EQ(c.struggle, box().calc_struggle_time()) << c.index;
        EXPECT_EQ(c.sickle, box().calc_defend_sickle_count()) << c.index;
        EXPECT_EQ(c.big, box().calc_defend_big_monster_count()) << c.index;
        EXPECT_EQ(c.all, box().calc_defend_all_monster_count()) << c.index;
        EXPECT_DOUBLE_EQ(c.speed, box().calc_move_speed()) << c.index;
    }
    box().set_pick_index(9);
    link().use_req();
    box().reset_pick();  // a story stage's start info between runs
    EXPECT_EQ(2, box().calc_struggle_time()) << "carried into later story runs";
}

}  // namespace
