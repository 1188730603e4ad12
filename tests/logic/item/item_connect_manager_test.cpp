/*
 * Checks how item counts travel between the device and the server. A fetched list replaces the
 * counts in the item table, a use is applied at once but spent only when the server confirms it,
 * and counts changed offline go up as differences. Tests set the local counts with own(), queue or
 * keep the server's side, and pump the loop until an effect shows. The recorded uses, single
 * refreshes and full refreshes tell which path an answer took.
 */
#include "logic/item/item_connect_manager.h"

#include <gtest/gtest.h>

#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/item/item_entries.h"
#include "logic/item/item_fixture.h"
#include "logic/network/http_connect.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "support/sent_changes.h"

namespace logic::item {
namespace {

using kolu_test::game_server_answer;
using kolu_test::game_server_items;

// Adds a current stage to the item fixture, since an owned item used online is reported together
// with the level of the stage being played.
class item_connect_manager_test : public kolu_test::item_fixture {
protected:
    void SetUp() override {
        item_fixture::SetUp();
        item_entries::install();
    }

    void TearDown() override {
        // The stage manager holds a pointer to stage_, a member of this fixture, so it is cleared
        // before the fixture is destroyed.
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
        item_fixture::TearDown();
    }

    // A current stage at global level in_level (-1: none).
    void play_stage(std::int32_t in_level) {
        // The level sits in the info row of stage 12 and not in the stage object, so the index has
        // to match the row that is changed. The row must exist, because the result is used without
        // a check.
        stage_.set_index(12);
        logic::stage_data::info::stage_info_manager::getInstance().get_data(12)->set_level_info(in_level, 0);
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(&stage_);
    }

    std::size_t count_of(const char* in_packet) const { return server_->received(in_packet).size(); }

    logic::stage_data::data::stage_data stage_;
};

TEST_F(item_connect_manager_test, the_players_data_batch_replaces_every_count_and_closes_on_the_answer) {
    // The server's counts differ from the local ones on purpose. Item 3 is missing from the answer
    // and falls from 6 to 0, and item 9 falls from 1 to 0.
    server_->keep_items(game_server_items{{0, 2}, {9, 0}, {10, 4}});
    own(3, 6);
    own(9, 1);
    log_in();
    auto& batches = logic::game::game_connect_manager::getInstance();
    ASSERT_TRUE(batches.send_basic_info_req());
    ASSERT_TRUE(pump([&] { return batches.is_received_basic_info_packet(); }));
    EXPECT_EQ(2u, table().get_count(0));
    EXPECT_EQ(0u, table().get_count(3));
    EXPECT_EQ(4u, table().get_count(10));
    // Nothing owned, nothing selected.
    EXPECT_EQ(item_enum::IS_UNUSED_STATE, table().get_use_state(9));
    // A replaced list raises one full refresh and no refresh per item.
    EXPECT_EQ(1, refresh_all_);
    EXPECT_TRUE(refreshes_.empty());
    EXPECT_EQ(4, stored()["10"]["c"]);
    const std::vector<std::pair<std::string, std::string>> fields{{"uid", "u1"}, {"db_idx", "7"}};
    EXPECT_EQ(fields, server_->received("get_item_req")[0].fields);
}

TEST_F(item_connect_manager_test, a_bare_answer_owns_nothing_and_one_with_a_count_out_of_range_is_refused_whole) {
    log_in();
    // One answer with the counts expected afterwards for item 0 (thunder) and item 9 (bridge), and
    // whether the answer is refused.
    struct answer_case {
        const char* text;
        std::uint32_t thunder;
        std::uint32_t bridge;
        bool refused;
    };
    // An index without a row is ignored; a pair cut short, an unreadable
    // body, an item twice with other counts or a value that is no count (no
    // number, negative, beyond the ceiling) refuses the answer, and the
    // owned items stay.
    for (const answer_case& c : {answer_case{"0|0|3|9|5", 3, 5, false}, answer_case{"0|0|3|9", 8, 8, true},
                                 answer_case{"0|77|2|9|1", 0, 1, false}, answer_case{"0", 0, 0, false},
                                 answer_case{"0|0|3|9|1|0|3", 3, 1, false}, answer_case{"0|0|3|9|1|0|4", 8, 8, true},
                                 answer_case{"", 8, 8, true}, answer_case{"0|0|x|9|2", 8, 8, true},
                                 answer_case{"0|0|-4|9|1", 8, 8, true}, answer_case{"0|5|7|9|1|x|2", 8, 8, true},
                                 answer_case{"0|0|4294967295|9|1", 8, 8, true},
                                 answer_case{"0|0|2147483648|9|1", 8, 8, true}, answer_case{"0|-1|3", 8, 8, true}}) {
        // Both counts start at 8 in every round, and no answer carries an 8, so an 8 afterwards
        // means the table was left alone. In "0|0|3|9|5" the header is followed by the pairs (0,
        // 3) and (9, 5).
        own(0, 8);
        own(9, 8);
        const int before = refresh_all_;
        server_->queue_answer("get_item_req", game_server_answer::enciphered(c.text));
        item_connect_manager::getInstance().send_get_item_req();
        // The queue answers in order: once the request behind it is
        // answered, the item answer has been read.
        bool behind = false;
        logic::network::http_connect::getInstance().send("next_req", rt::http_form{},
                                                         [&](const std::vector<std::string>&) { behind = true; }, true);
        ASSERT_TRUE(pump([&] { return behind; })) << c.text;
        // An accepted answer raises exactly one full refresh, even a bare "0"; a refused one
        // raises none.
        EXPECT_EQ(c.refused ? before : before + 1, refresh_all_) << c.text;
        EXPECT_EQ(c.thunder, table().get_count(0)) << c.text;
        EXPECT_EQ(c.bridge, table().get_count(9)) << c.text;
    }
}

TEST_F(item_connect_manager_test, an_answer_during_a_run_keeps_the_runs_free_items) {
    log_in();
    // Item 7 is free for this run but not owned, and the answer below names only item 0. Were the
    // free mark cleared along with the counts, the use at the end would fail.
    table().set_free(7, true);
    server_->queue_answer("get_item_req", game_server_answer::enciphered("0|0|1"));
    item_connect_manager::getInstance().send_get_item_req();
    ASSERT_TRUE(pump([&] { return 1 == refresh_all_; }));
    EXPECT_TRUE(table().is_free(7));
    EXPECT_TRUE(items().use_item(7));
}

TEST_F(item_connect_manager_test, online_a_use_is_applied_at_once_and_spent_when_the_server_answers) {
    server_->keep_items(game_server_items{{2, 1}});
    log_in();
    own(2, 1);
    play_stage(37);
    ASSERT_TRUE(items().use_item(2));
    EXPECT_EQ((std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 1}}), uses_);
    // The effect has been applied, but the item is still owned until the answer arrives.
    EXPECT_EQ(1u, table().get_count(2));
    // Used in this run even before the answer.
    EXPECT_FALSE(items().use_item(2));
    ASSERT_TRUE(pump([&] { return 0u == table().get_count(2); }));
    // The refresh carries the item and its new count: item 2, now 0.
    EXPECT_EQ((std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 0}}), refreshes_);
    const auto request = server_->received("use_item_req").at(0);
    const std::vector<std::pair<std::string, std::string>> fields{
        {"uid", "u1"}, {"item_index", "2"}, {"stage_level", "37"}, {"db_idx", "7"}};
    // The key is left out of this comparison and checked on its own, where it only has to be
    // present.
    EXPECT_EQ(fields, request.unkeyed_fields());
    EXPECT_FALSE(request.field("unique_str").value_or("").empty()) << "one item spent per key";
    EXPECT_EQ(0, server_->items()[2]);
}

TEST_F(item_connect_manager_test, a_refused_or_malformed_use_answer_spends_nothing) {
    log_in();
    play_stage(5);
    // In turn: a header other than 0, an item that is no number, an item other than the 9 that was
    // used, and an empty answer.
    for (const char* text : {"1", "0|x", "0|4", ""}) {
        own(9, 2);
        // An item can be used once per run, so the mark is cleared or the next use would be
        // refused before anything was sent.
        table().reset_did_used();
        server_->queue_answer("use_item_req", game_server_answer::enciphered(text));
        const std::size_t sent = count_of("use_item_req");
        ASSERT_TRUE(items().use_item(9));
        // This waits for the request to arrive, not for its answer to be read, which is why a
        // valid use follows the loop.
        ASSERT_TRUE(pump([&] { return count_of("use_item_req") > sent; }));
    }
    // The next answer is a true one, so every earlier one has been read.
    own(9, 2);
    table().reset_did_used();
    server_->queue_answer("use_item_req", game_server_answer::enciphered("0|9"));
    ASSERT_TRUE(items().use_item(9));
    ASSERT_TRUE(pump([&] { return 1u == table().get_count(9); }));
    // Five uses were answered and only the last one raised a refresh.
    EXPECT_EQ(1u, refreshes_.size());
}

TEST_F(item_connect_manager_test, online_without_a_stage_nothing_is_applied_or_sent) {
    log_in();
    own(2, 1);
    EXPECT_FALSE(items().use_item(2));
    EXPECT_TRUE(uses_.empty());
    // The refused use leaves no mark either, so the item can still be used once a stage is set.
    EXPECT_FALSE(table().get_info(2)->did_used());
    EXPECT_EQ(0u, count_of("use_item_req"));
    // A free item needs no server: it is used even without a stage.
    table().set_free(0, true);
    EXPECT_TRUE(items().use_item(0));
}

TEST_F(item_connect_manager_test, a_stage_without_a_level_is_sent_as_9999) {
    log_in();
    own(10, 1);
    play_stage(-1);
    ASSERT_TRUE(items().use_item(10));
    ASSERT_TRUE(pump([&] { return 1u == count_of("use_item_req"); }));
    EXPECT_EQ("9999", server_->received("use_item_req")[0].field("stage_level"));
}

// Items used and gained without the server go up as counts gained or
// spent, never as the device's totals; the server's counts, which another
// device moved meanwhile, are read back.
TEST_F(item_connect_manager_test, offline_item_counts_go_up_as_a_change_and_the_servers_are_read_back) {
    own(2, 2);
    own(10, 5);
    // The owned counts are in place before the offline period begins, so they serve as the
    // starting point from which the changes are measured.
    logic::game::save_data::getInstance().load();
    logic::game::offline_changes::start_offline();
    // Item 2 goes from 2 to 1 and item 10 from 5 to 7, which the change reports as -1 and +2.
    own(2, 1);
    own(10, 7);
    // These counts differ from the local 1 and 7, and item 3 is not owned locally, so the values
    // checked at the end can only have come from the server.
    server_->keep_items(game_server_items{{3, 9}, {2, 4}, {10, 8}});
    server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|1"));
    server_->queue_answer("sync_changes_req", game_server_answer::enciphered("0|ok"));
    log_in();
    logic::game::offline_changes::take_change("u1");
    auto& batches = logic::game::game_connect_manager::getInstance();
    ASSERT_TRUE(batches.send_sync_req());
    ASSERT_TRUE(pump([&] { return batches.is_received_sync_ans_packet(); }));
    const std::vector<kolu_test::sent_change> sent = kolu_test::sent_changes(*server_);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(rt::json_value::parse(R"({"2": [-1.0], "10": [2.0]})"), sent[0].changes["item"]);
    EXPECT_EQ(4u, table().get_count(2)) << "the server's count, read back";
    EXPECT_EQ(9u, table().get_count(3));
    EXPECT_EQ(8u, table().get_count(10));
    EXPECT_EQ(0u, count_of("sync_item_req") + count_of("remove_item_req"));
}

}  // namespace
}  // namespace logic::item
