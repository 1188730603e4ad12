/*
 * Plays server answers to the world requests and checks what they change in the records, the
 * store, the prices and the listeners. An answer is queued first, then the request is sent, and
 * pump runs the session until the reply has taken effect. The packets name worlds by level and the
 * records are read by index, so level 2 is world 1 here. Stars shown for a world follow from its
 * stages' stars, whatever count the server's copy gives, so tests set the stage stars beforehand.
 */
#include "logic/world/world_connect_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/session_fixture.h"
#include "logic/stage_data/connect_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/world/save_data.h"
#include "logic/world/world_manager.h"
#include "logic/world_tables_fixture.h"

namespace {

using kolu_test::game_server_answer;
using logic::world::world_connect_manager;
using logic::world::world_manager;

struct world_packets_test : kolu_test::session_fixture {
    world_connect_manager& requests = world_connect_manager::getInstance();
    logic::world::info::world_info_manager& records = logic::world::info::world_info_manager::getInstance();
    static logic::stage_data::info::stage_info_manager& stage_records() {
        return logic::stage_data::info::stage_info_manager::getInstance();
    }

    // The order matters: the base fixture comes first, then the tables, then the login. A failed
    // load returns from here before logging in.
    void SetUp() override {
        session_fixture::SetUp();
        ASSERT_TRUE(kolu_test::load_world_tables(storage_ / "cache"));
        log_in();
    }
};

TEST_F(world_packets_test, the_world_answer_replaces_unlocks_by_level_and_the_stars_follow_the_stages) {
    int refreshes = 0;
    rt::subscription sub = logic::stage_data::stage_data_manager::getInstance().add_listener(
        logic::stage_data::stage_data_manager::EVENT_REFRESH_STAGE, [&](rt::event&) { ++refreshes; });
    // Opened beforehand, so that the lock from the answer shows as a change.
    records.get_data(1)->set_did_unlock(true);
    // World 0's stages 101 and 102 hold the five stars its copy counts.
    stage_records().get_data(101)->set_star(3);
    stage_records().get_data(102)->set_star(2);
    // After the leading 0 come groups of level, stars and unlock flag: level 1 with 5 stars and
    // flag 0, level 2 with none and flag 2, level 9 with 4 and flag 1. The last group leaves no
    // entry among the worlds reached below.
    server_->queue_answer("world_get_req", game_server_answer::enciphered("0|1|5|0|2|0|2|9|4|1"));
    requests.send_get_world_info_req();
    ASSERT_TRUE(pump([&] { return requests.is_received_world_info_packet(); }));
    EXPECT_EQ(records.get_data(0)->star(), 5u);
    EXPECT_TRUE(records.did_unlock(0)) << "level 1 stays open whatever the flag";
    EXPECT_FALSE(records.did_unlock(1)) << "the flag 2 is not 1";
    // The whole answer causes one refresh, not one per world.
    EXPECT_EQ(refreshes, 1);

    // An offline change names the worlds reached by level; a locked world
    // without stars is none.
    EXPECT_EQ((logic::game::record_merge::table{{1, {5, 1}}}), logic::world::world_connect_manager::worlds_reached());
}

// World 1 (level 2) has two stages, so six stars at most. An answer with
// one value out of range or no number is refused whole: the records, the
// store and the map keep what they have.
TEST_F(world_packets_test, a_world_answer_with_stars_out_of_range_is_refused_whole) {
    // These make 3 + 1 = 4 stars for world 0 and 3 for world 1, matching the records set next, so
    // a later change can only come from an answer.
    stage_records().get_data(101)->set_star(3);
    stage_records().get_data(102)->set_star(1);
    stage_records().get_data(201)->set_star(3);
    records.get_data(0)->set_star(4);
    records.get_data(1)->set_star(3);
    // In turn: 7 stars where 6 is the most, the largest 32-bit number in the second group,
    // negative stars, a negative level, a level and a flag that are no numbers, and an empty
    // answer.
    for (const char* hostile : {"0|2|7|1", "0|1|4|1|2|4294967295|1", "0|2|-1|1", "0|-1|3|1", "0|x|3|1", "0|2|3|y", ""}) {
        const std::size_t asked = server_->received("world_get_req").size();
        server_->queue_answer("world_get_req", game_server_answer::enciphered(hostile));
        requests.send_get_world_info_req();
        ASSERT_TRUE(pump([&] {
            // The number of requests at the server must have risen too, so a flag from an earlier
            // round cannot end the wait by itself. A refused answer still counts as received.
            return asked < server_->received("world_get_req").size() && requests.is_received_world_info_packet();
        })) << hostile;
        requests.reset();
        EXPECT_EQ(records.get_data(0)->star(), 4u) << hostile;
        EXPECT_EQ(records.get_data(1)->star(), 3u) << hostile;
    }
    // Brings world 1's stages to 3 + 3 = 6, so the stars in the answer and those of its stages
    // agree.
    stage_records().get_data(202)->set_star(3);
    server_->queue_answer("world_get_req", game_server_answer::enciphered("0|2|6|1"));
    requests.send_get_world_info_req();
    ASSERT_TRUE(pump([&] { return requests.is_received_world_info_packet(); }));
    EXPECT_EQ(records.get_data(1)->star(), 6u) << "three stars a stage is the ceiling, and taken";
    EXPECT_TRUE(records.did_unlock(1));
    EXPECT_EQ(records.get_data(0)->star(), 4u) << "the copy leaves it out: its stages' stars";
}

// A read-back never lowers a stage's stars, and a world's stars are its
// stages': the device's stars of a clear the server has not booked stay in
// the world's count and the costume challenges' total for the session, and
// a stage the copy adds raises its world's.
TEST_F(world_packets_test, the_world_stars_follow_the_stages_after_both_read_backs) {
    stage_records().get_data(101)->set_star(3);
    stage_records().get_data(102)->set_star(2);
    records.get_data(0)->set_star(5);
    // Counts 2 stars for level 1, fewer than the 5 its stages hold, and none for level 2; both are
    // open.
    server_->queue_answer("world_get_req", game_server_answer::enciphered("0|1|2|1|2|0|1"));
    requests.send_get_world_info_req();
    ASSERT_TRUE(pump([&] { return requests.is_received_world_info_packet(); }));
    EXPECT_EQ(5u, records.get_data(0)->star()) << "the copy counts two";

    // Stages 101 and 102 as the server holds them, and the second world's
    // first stage cleared on the server alone.
    auto& stage_requests = logic::stage_data::connect_manager::getInstance();
    // The stage packet names stages by level, so the indexes are translated through the records
    // instead of writing levels into the test.
    const auto level_of = [](std::uint32_t in_stage) { return std::to_string(stage_records().get_level(in_stage)); };
    // Four values per stage, the level first and the stars last. Stages 101 and 102 come with one
    // star each, below the 3 and 2 held here, while 201 comes with 3 and is new to the device.
    server_->queue_answer("get_stage_brief_info_req",
                          game_server_answer::enciphered("0|" + level_of(101) + "|0|100|1|" + level_of(102) + "|0|100|1|" +
                                                         level_of(201) + "|0|300|3"));
    stage_requests.send_get_stage_brief_info_req();
    ASSERT_TRUE(pump([&] { return stage_requests.is_received_stage_brief_info_packet(); }));
    EXPECT_EQ(3u, stage_records().get_star(101)) << "never lowered";
    EXPECT_EQ(3u, stage_records().get_star(201));
    // Still 3 + 2, since neither stage was lowered; world 1 gains the 3 of stage 201, so the total
    // is 5 + 3 = 8.
    EXPECT_EQ(5u, records.get_data(0)->star());
    EXPECT_EQ(3u, records.get_data(1)->star());
    EXPECT_EQ(8u, records.total_star());

    // What a start reads agrees with what the session showed.
    logic::world::save_data::getInstance().load();
    EXPECT_EQ(5u, records.get_data(0)->star());
    EXPECT_EQ(3u, records.get_data(1)->star());
}

TEST_F(world_packets_test, an_online_unlock_waits_for_the_servers_ok_and_tells_the_caller_of_a_refusal) {
    int unlocks = 0, failures = 0;
    rt::subscription sub = logic::game::game_bus::getInstance().add_listener(world_manager::EVENT_UNLOCK_WORLD,
                                                                             [&](rt::event&) { ++unlocks; });
    logic::user::user_data::getInstance().set_ruby(20);
    // The answers are used up in the order queued, one for each request below: a refusal, an ok
    // for level 7, and an ok for level 2, the level asked for.
    server_->queue_answer("unlock_world_req", game_server_answer::enciphered("0|no"));
    server_->queue_answer("unlock_world_req", game_server_answer::enciphered("0|ok|7"));
    server_->queue_answer("unlock_world_req", game_server_answer::enciphered("0|ok|2"));
    const auto count_failure = [&] { ++failures; };
    // The arguments are the world's index, its level, the force flag and the callback for failure.
    // Nothing is unlocked at this point; that waits for the answer.
    EXPECT_TRUE(world_manager::getInstance().send_unlock_world(1, 2, true, count_failure));
    EXPECT_TRUE(world_manager::getInstance().send_unlock_world(1, 2, true, count_failure));
    EXPECT_TRUE(world_manager::getInstance().send_unlock_world(1, 2, true, count_failure));
    // The only unlock comes from the third answer, so the two failures are already counted when
    // the wait ends.
    ASSERT_TRUE(pump([&] { return 1 == unlocks; }));
    // The ok for a wrong level reaches the callback but opens no popup of its own.
    EXPECT_EQ(popups_.size(), 1u) << "the refusal";
    EXPECT_EQ(failures, 2) << "the refusal, and an ok naming a level no world has";
    EXPECT_TRUE(records.did_unlock(1));
    // The device leaves the balance alone, and the request for the user's data checked below is
    // how it learns the new one.
    EXPECT_EQ(logic::user::user_data::getInstance().ruby(), 20) << "the server takes the price";
    const auto sent = server_->received("unlock_world_req").at(0);
    EXPECT_EQ(sent.field("level"), "2");
    EXPECT_EQ(sent.field("is_force"), "1");
    ASSERT_TRUE(pump([&] { return !server_->received("get_my_info_req").empty(); }));
    EXPECT_EQ(server_->received("get_my_info_req").at(0).field("usage"), "unlock_world");
}

TEST_F(world_packets_test, the_unlock_prices_overwrite_the_world_rows) {
    int refreshes = 0;
    rt::subscription sub = requests.add_listener(world_connect_manager::EVENT_REFRESH, [&](rt::event&) { ++refreshes; });
    // After the leading 0, four values per world: level, stars needed, gold needed and rubies to
    // force the entry. The first group is for level 2; a second one for level 8 follows it.
    server_->queue_answer("goods_unlock_world_get_req", game_server_answer::enciphered("0|2|7|900|15|8|1|1|1"));
    EXPECT_TRUE(requests.send_get_unlock_world_info_req());
    ASSERT_TRUE(pump([&] { return 1 == refreshes; }));
    // Read by index 1, the row of level 2, and only after the refresh, when the prices have been
    // written over the table's own.
    const auto* world = logic::world::local_data::getInstance().get_data_using_index(1);
    EXPECT_EQ(world->need_star(), 7u);
    EXPECT_EQ(world->need_gold(), 900u);
    EXPECT_EQ(world->enter_force_ruby(), 15u);
}

}  // namespace
