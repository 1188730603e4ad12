// What a finished run books on the device besides its upload: the world's
// and the stage's stars, the best score, the gold, the worn set's
// experience and the tutorial's end, read back from the real stores. The
// booking is one step on disk: a kill at any write of it leaves all of it
// or none; a store that cannot be written keeps the whole booking for the
// retry; and world totals that disagree with their stages are mended on load.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conf.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/popup_queue.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/save_data.h"
#include "logic/session_fixture.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/save_data.h"
#include "logic/user/save_data_pattern.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/save_data.h"
#include "logic/world/world_manager.h"
#include "logic/world_tables_fixture.h"
#include "runtime/io/file_write.h"
#include "runtime/io/local_store.h"
#include "runtime/io/store_commit.h"
#include "support/game/settled_run.h"
#include "support/resource_dirs.h"
#include "ui/popup/popup_queue_drain.h"

namespace {

using kolu_test::settled_run;
using logic::game::game_connect_manager;
using logic::stage_data::info::stage_info_manager;
using logic::world::info::world_info_manager;

// Sends settled runs through the real manager, tables and stores, without a login unless a test
// makes one. The stage and world managers are process-wide, so the set-up and the tear-down both
// reset them.
class run_end_test : public kolu_test::session_fixture {
protected:
    // Stage 102 of world 0: a score stage at level 2.
    static constexpr std::uint32_t STAGE = 102;
    static constexpr std::int32_t LEVEL = 2;

    void SetUp() override {
        session_fixture::SetUp();
        // The tables come first, because the stage and world data reset below are built for the
        // world they describe.
        ASSERT_TRUE(kolu_test::load_world_tables(storage_ / "cache"));
        logic::user::save_data::getInstance().load();
        logic::world::world_manager::getInstance().set_current_world_info(0);
        stage_info_manager::getInstance().reset(true);
        world_info_manager::getInstance().reset(true);
        logic::dress_room::full_set::info::full_set_info_manager::getInstance().reset();
    }
    void TearDown() override {
        // With false a reset clears the memory and leaves the stores as they are; the restart test
        // relies on the same call to find its data on disk.
        stage_info_manager::getInstance().reset(false);
        world_info_manager::getInstance().reset(false);
        logic::world::world_manager::getInstance().set_current_world_info(-1);
        session_fixture::TearDown();
    }

    static game_connect_manager& games() { return game_connect_manager::getInstance(); }
    // The figure in memory, not the stored one; tests about the disk read the stores instead.
    static std::uint32_t world_stars() { return world_info_manager::getInstance().get_data(0)->star(); }

    // The stage had in_prev_stars, which the world counted.
    void on_stage(std::uint32_t in_prev_stars, std::int32_t in_level = LEVEL, std::uint32_t in_index = STAGE) {
        settled_run::stage_setup setup;
        setup.index = in_index;
        setup.level = in_level;
        setup.prev_stars = in_prev_stars;
        run_.use_stage(setup);
        // The world's total is set to this one stage's stars, so that the two agree before the
        // run. With 2 before and 3 won, the world must end at 3 and not at 5.
        world_info_manager::getInstance().get_data(0)->set_star(in_prev_stars);
    }

    // Whether the stage counts as cleared follows from the stars of the result. The level is fixed
    // to LEVEL, so tests on another stage call send_game_end themselves.
    bool send(const logic::game::game_end_data& in_result) {
        return games().send_game_end(1, LEVEL, 0, &in_result, 0 < in_result.star_count() ? 1 : 0, "", 30);
    }

    // The game-end requests the server got so far, once the one just sent is in.
    std::vector<kolu_test::game_server_request> ends(std::size_t in_count) {
        // Uploads leave through the loop, after send has returned, so they have to be pumped for.
        // An EXPECT is used because a function that returns a value cannot contain an ASSERT.
        EXPECT_TRUE(pump([&] { return server_->received("game_end_req").size() >= in_count; }));
        return server_->received("game_end_req");
    }

    settled_run run_;
};

TEST_F(run_end_test, a_stage_raised_from_two_to_three_stars_adds_one_star_to_the_world) {
    // The world gains the difference between the new and the old stars: 3 - 2 = 1.
    on_stage(2);
    ASSERT_TRUE(send(run_.settle(settled_run::THREE_STAR_SCORE + 20)));
    EXPECT_EQ(world_stars(), 3u);
    EXPECT_EQ(run_.record().star(), 3u);
    EXPECT_EQ(run_.record().best_score(), 320u);
    EXPECT_EQ(run_.record().my_best_score(), 320u);

    // The same three stars again gain the world nothing; a better score still counts.
    ASSERT_TRUE(send(run_.settle(settled_run::THREE_STAR_SCORE + 50)));
    // The gain is now 3 - 3 = 0, yet the best score still rises from 320 to 350, so the two are
    // decided separately.
    EXPECT_EQ(world_stars(), 3u);
    EXPECT_EQ(run_.record().best_score(), 350u);
    EXPECT_EQ(ends(2).size(), 2u);
}

TEST_F(run_end_test, a_run_without_stars_changes_neither_world_nor_stage_but_is_uploaded_and_counted) {
    std::vector<rt::payload> logs;
    rt::subscription log_sub = catch_bus(logic::game::game_enum::EVENT_TRACKER_CUSTOM_EVENT, logs);
    on_stage(1);
    // Higher than the coming run's 99, so the record must still read 150 afterwards.
    run_.record().set_best_score(150);
    // One point below the first star: 100 - 1 = 99, the score found in the upload below.
    const auto& result = run_.settle(settled_run::ONE_STAR_SCORE - 1, 0, 2);
    ASSERT_EQ(result.star_count(), 0u);
    ASSERT_TRUE(send(result));
    EXPECT_EQ(world_stars(), 1u);
    EXPECT_EQ(run_.record().star(), 1u);
    EXPECT_EQ(run_.record().best_score(), 150u);
    ASSERT_EQ(logs.size(), 3u) << "the result, the experience and the gold are logged all the same";
    EXPECT_EQ(logs[0]["code"].as_text(), "result");
    EXPECT_EQ(logs[0]["param2"].as_text(), "0");
    EXPECT_EQ(logs[1]["code"].as_text(), "exp");
    EXPECT_EQ(logs[2]["code"].as_text(), "gold");
    EXPECT_EQ(logs[2]["level"].as_int(), LEVEL);
    // The upload carries the run as it was played, with 99 points and no star, although the
    // device's own record keeps its star and its 150.
    const auto sent = ends(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("star"), "0");
    EXPECT_EQ(sent[0].field("score"), "99");
    EXPECT_EQ(sent[0].field("is_arrived"), "0");
}

TEST_F(run_end_test, offline_gold_stars_and_best_score_are_read_back_after_a_restart) {
    // A known starting amount: 100 and the run's 40 make the 140 expected in the store.
    logic::user::user_data::getInstance().set_gold(100);
    on_stage(0);
    ASSERT_TRUE(send(run_.settle(settled_run::TWO_STAR_SCORE + 50, 40)));

    // Only what reached the stores survives the restart.
    stage_info_manager::getInstance().reset(false);
    world_info_manager::getInstance().reset(false);
    // Shows that the memory really is empty before the loads, so the figures checked after them
    // can only come from disk.
    ASSERT_EQ(run_.record().star(), 0u);
    ASSERT_TRUE(logic::stage_data::save_data::getInstance().load());
    ASSERT_TRUE(logic::world::save_data::getInstance().load());
    EXPECT_EQ(stage_info_manager::getInstance().get_star(STAGE), 2u);
    EXPECT_EQ(stage_info_manager::getInstance().get_data(STAGE)->best_score(), 250u);
    EXPECT_EQ(world_stars(), 2u);
    // read_object is protected in the pattern. The local type makes it public and opens the store
    // by its name, which reads the file and not the user data in memory.
    struct user_store : logic::user::save_data_pattern {
        user_store() : save_data_pattern(logic::user::save_data::DATA_NAME) {}
        using save_data_pattern::read_object;
    } store;
    const auto stored = store.read_object();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["i"]["gold"], 140);
}

TEST_F(run_end_test, the_worn_sets_experience_rises_and_stale_result_popups_are_dropped_first) {
    auto& sets = logic::dress_room::full_set::info::full_set_info_manager::getInstance();
    // A popup left over from an earlier result; the next send must empty the queue before it adds
    // anything of its own.
    logic::game::popup_queue::getInstance().push(logic::game::popup_queue::TYPE_CHAPTER_CLEAR);
    on_stage(0);
    // 2500 points are 2.5 points of experience, rounded half up.
    ASSERT_TRUE(send(run_.settle(2500)));
    // 2500 / 1000 = 2.5 becomes 3. The second run adds 1000 / 1000 = 1 and makes 4, so rounding is
    // done for each run and not on the running sum.
    EXPECT_EQ(sets.get_exp(0), 3);
    ASSERT_TRUE(send(run_.settle(1000)));
    EXPECT_EQ(sets.get_exp(0), 4);
    // False means that neither the leftover popup nor a new notice is in the queue.
    EXPECT_FALSE(ui::popup::popup_queue_drain::pop()) << "the queue was emptied";
}

// The game's sets: the viking's challenge is 60 stars, the knight's 150.
TEST_F(run_end_test, new_stars_that_cross_a_sets_star_challenge_queue_its_notice_once) {
    auto& sets = logic::dress_room::full_set::data::local_data::getInstance();
    // The table belongs to a process-wide object, so it may have been loaded already. If not, it
    // is written under the file name this kind of build looks for and then loaded.
    if (!sets.is_loaded()) {
        kolu_test::resource_dirs::write(
            storage_ / "cache" / (std::string(sets.FILENAME) + (conf::is_debug() && !conf::is_mobile() ? ".json" : "_e.json")),
            kolu_test::table_file_text(
                kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/fullset.json")));
        ASSERT_TRUE(kolu_test::load_table(sets));
    }
    on_stage(0);
    // Replaces the total that on_stage set. Three new stars take it from 58 to 61, past the
    // viking's 60 and far from the knight's 150, so exactly one notice is due.
    world_info_manager::getInstance().get_data(0)->set_star(58);
    ASSERT_TRUE(send(run_.settle(settled_run::THREE_STAR_SCORE)));
    ASSERT_EQ(world_stars(), 61u);
    EXPECT_TRUE(ui::popup::popup_queue_drain::pop());
    EXPECT_FALSE(ui::popup::popup_queue_drain::pop()) << "one notice";
    // The stage already has three stars, so the total stays at 61 and no challenge is crossed
    // again.
    ASSERT_TRUE(send(run_.settle(settled_run::THREE_STAR_SCORE + 10)));
    EXPECT_FALSE(ui::popup::popup_queue_drain::pop()) << "no new star, no notice";
}

TEST_F(run_end_test, the_first_cleared_run_of_the_first_stage_records_the_tutorials_end_once) {
    logic::help::save_data::getInstance().load();
    auto& helps = logic::help::help_manager::getInstance();
    helps.reset();
    on_stage(0, 1, 101);
    // No points and no star: playing the first stage without clearing it must not end the
    // tutorial.
    const auto& failed = run_.settle(0, 0, 2);
    ASSERT_TRUE(games().send_game_end(1, 1, 0, &failed, 0, "", 5));
    EXPECT_FALSE(helps.is_exist(logic::help::help_enum::TYPE_TUTORIAL_COMPLETE));
    // Read after the failed run, so that any difference comes from the cleared one.
    const double rubies = logic::user::user_data::getInstance().ruby();
    const auto& cleared = run_.settle(settled_run::ONE_STAR_SCORE);
    ASSERT_TRUE(games().send_game_end(1, 1, 0, &cleared, 1, "", 5));
    EXPECT_TRUE(helps.is_exist(logic::help::help_enum::TYPE_TUTORIAL_COMPLETE));
    EXPECT_EQ(rubies + 30, logic::user::user_data::getInstance().ruby()) << "the tutorial's end pays its 30 rubies offline";
    EXPECT_TRUE(ui::popup::popup_queue_drain::pop()) << "its notice waits in the queue";
    EXPECT_FALSE(ui::popup::popup_queue_drain::pop());
    // The same result is sent again. The tutorial's end is already recorded, so the 30 rubies are
    // not paid a second time.
    ASSERT_TRUE(games().send_game_end(1, 1, 0, &cleared, 1, "", 5));
    EXPECT_EQ(rubies + 30, logic::user::user_data::getInstance().ruby()) << "once";
    // push_data refuses a type that is already there and reports this with false.
    EXPECT_FALSE(helps.push_data(logic::help::help_enum::TYPE_TUTORIAL_COMPLETE, false, false)) << "recorded once";
    // The help manager outlives the test; a recorded tutorial would otherwise carry over into the
    // next one.
    helps.reset();
}

// What a new launch finds in the stores, read from disk.
struct booked {
    // Gathers one value from each of the stores that a booking touches, so a half-written booking
    // shows as a mix of old and new fields.
    std::int64_t gold = 0;
    bool tutorial_done = false;
    std::int64_t world_stars = 0;
    std::int64_t stage_stars = 0;
    // Compares all four fields at once, which lets a test demand the whole state before or after a
    // booking and nothing in between.
    bool operator==(const booked&) const = default;
};

// Lets a failed comparison print the four values in readable form.
std::ostream& operator<<(std::ostream& out, const booked& in_booked) {
    return out << "{gold " << in_booked.gold << ", tutorial " << in_booked.tutorial_done << ", world "
               << in_booked.world_stars << ", stage " << in_booked.stage_stars << "}";
}

// The first clear of the first stage, which books gold, the tutorial's end
// and the world's and the stage's stars, read back as a new launch finds them.
class booking_test : public run_end_test {
protected:
    // Stage 101 of world 0, the first stage: its first clear also ends the tutorial.
    static constexpr std::uint32_t FIRST_STAGE = 101;
    // Not zero, so a user store that was lost can be told from one that was left untouched.
    static constexpr std::int64_t GOLD_BEFORE = 100;

    void SetUp() override {
        run_end_test::SetUp();
        logic::help::save_data::getInstance().load();
    }
    void TearDown() override {
        // The gate is process-wide and the tests give it lambdas that refer to their own locals.
        // If an assertion ends a test early, the gate must be cleared here, before any later write
        // calls it.
        rt::store_commit::set_step_gate({});
        run_end_test::TearDown();
    }

    // A player with gold and no star anywhere, every store written.
    void start_afresh() {
        // The cache folder stays, since it holds the tables that the set-up loaded. Everything
        // else goes, including a journal left behind by a cut-off booking.
        for (const auto& entry : std::filesystem::directory_iterator(storage_))
            if (entry.path().filename() != "cache") std::filesystem::remove_all(entry.path());
        // Deleting the files is not enough: the managers would still hold the last round's stars
        // and tutorial, and the next booking would gain nothing.
        logic::help::help_manager::getInstance().reset();
        logic::dress_room::full_set::info::full_set_info_manager::getInstance().reset();
        stage_info_manager::getInstance().reset(true);
        world_info_manager::getInstance().reset(true);
        logic::user::user_data::getInstance().set_gold(GOLD_BEFORE);
        settled_run::stage_setup setup;
        setup.index = FIRST_STAGE;
        setup.level = 1;
        run_.use_stage(setup);
        // Saved explicitly so that the stage store also exists on disk before a booking begins.
        logic::stage_data::save_data::getInstance().save();
    }

    bool book_three_stars() {
        const auto& result = run_.settle(settled_run::THREE_STAR_SCORE + 20, 40);
        // Taken from the result before it is sent, so that after() can be worked out from what
        // this run really paid.
        gold_won_ = result.total_gold();
        return games().send_game_end(1, 1, 0, &result, 1, "", 5);
    }

    // Reads only the files. A missing store leaves its field at zero, while a store that lacks the
    // expected value gives -1, which matches neither before() nor after().
    static booked read_back() {
        struct stored : logic::user::save_data_pattern {
            explicit stored(const char* in_name) : save_data_pattern(in_name) {}
            using save_data_pattern::read_object;
        };
        booked found;
        const auto user = stored(logic::user::save_data::DATA_NAME).read_object();
        if (user) found.gold = (*user)["i"].value("gold", -1);
        if (const auto help = stored(logic::help::save_data::DATA_NAME).read_object()) {
            // The help store maps positions to types, so the tutorial is looked for among the
            // values and not by key.
            const auto tutorial = logic::help::help_enum::TYPE_TUTORIAL_COMPLETE;
            for (const auto& [position, type] : help->items())
                if (type == static_cast<std::uint32_t>(logic::help::to_number(tutorial))) found.tutorial_done = true;
        }
        if (const auto world = stored(logic::world::save_data::DATA_NAME).read_object())
            found.world_stars = (*world)["world_info"]["0"].value("star", -1);
        if (const auto stage = stored(logic::stage_data::save_data::DATA_NAME).read_object()) {
            const auto& results = (*stage)["stage_info"];
            // A stage without an entry has simply not been won yet and counts as 0 stars.
            const std::string key = std::to_string(FIRST_STAGE);
            found.stage_stars = results.contains(key) ? results[key].value("star", -1) : 0;
        }
        return found;
    }

    // The start-up reading of the stage and world stores.
    static void load_progress() {
        // Both memories are cleared first, then both stores are loaded, and the repair comes last
        // because it compares the world's total with the stages and needs both in place.
        stage_info_manager::getInstance().reset(false);
        world_info_manager::getInstance().reset(false);
        logic::stage_data::save_data::getInstance().load();
        logic::world::save_data::getInstance().load();
        world_info_manager::getInstance().repair_stars_from_stages();
    }

    // Everything as start_afresh leaves it.
    booked before() const { return {GOLD_BEFORE, false, 0, 0}; }
    // Valid only after book_three_stars, which sets gold_won_. With 40 gold won this is 140, the
    // tutorial done, and three stars in both stores.
    booked after() const { return {GOLD_BEFORE + gold_won_, true, 3, 3}; }

    settled_run run_;
    std::int64_t gold_won_ = 0;
};

TEST_F(booking_test, a_kill_at_any_write_of_the_booking_leaves_all_of_it_or_none) {
    // How many writes a whole booking makes.
    start_afresh();
    std::size_t writes = 0;
    // The gate is asked before each write. This one counts the question and lets the write
    // through, which gives the number of points where a kill can fall.
    rt::store_commit::set_step_gate([&writes] { return ++writes, true; });
    ASSERT_TRUE(book_three_stars());
    ASSERT_EQ(read_back(), after());
    EXPECT_GE(writes, 6u) << "the journal, at least four stores, the journal's removal";

    // Runs from 0, where nothing is written, up to and including the full count, where the booking
    // is complete.
    for (std::size_t written = 0; written <= writes; ++written) {
        SCOPED_TRACE("killed after write " + std::to_string(written));
        // The gate of the previous round is closed by now, so it has to be lifted before the
        // stores can be written afresh.
        rt::store_commit::set_step_gate({});
        start_afresh();
        // The process dies after that many writes: nothing more reaches the disk.
        std::size_t left = written;
        // Lets the first writes through and refuses the rest: with written at 2 the answers are
        // true, true, and false from then on.
        rt::store_commit::set_step_gate([&left] { return left > 0 && (--left, true); });
        // True even when the gate stops every write, since the return value does not report what
        // reached the disk.
        ASSERT_TRUE(book_three_stars());
        // Lifted before reading back, as a restarted process would be free to write again.
        rt::store_commit::set_step_gate({});
        // Only a kill before the first write leaves the old state. That first write is the
        // journal, and once it is on disk the whole booking can be completed from it.
        EXPECT_EQ(read_back(), written == 0 ? before() : after());

        // Winning the stage again after the restart books no star twice.
        load_progress();
        settled_run::stage_setup setup;
        setup.index = FIRST_STAGE;
        setup.level = 1;
        // Taken from what was loaded: 0 if the booking was lost, 3 if it was kept. The second win
        // then adds 3 or 0, and the total is 3 either way.
        setup.prev_stars = stage_info_manager::getInstance().get_star(FIRST_STAGE);
        run_.use_stage(setup);
        ASSERT_TRUE(book_three_stars());
        EXPECT_EQ(read_back().world_stars, 3);
        EXPECT_EQ(read_back().stage_stars, 3);
    }
}

TEST_F(booking_test, an_unwritable_folder_keeps_the_whole_booking_for_the_retry_and_tells) {
    start_afresh();
    // The fresh stores reach the disk before the folder turns unwritable.
    ASSERT_TRUE(rt::local_store::wait_for_writes());
    int told = 0;
    // The handler refers to a local of this test, so it is replaced at the end.
    rt::local_store::set_write_failure_handler([&told] { ++told; });
    // What a folder that cannot be written does to every write, root or not.
    std::vector<std::filesystem::path> blocked;
    // A store is first written to a temporary path. With a directory standing at that path the
    // file cannot be created, whatever rights the user has.
    for (const char* name : {"user_data", "help_data", "world_data", "stage_data", "heart_data"})
        blocked.push_back(rt::temporary_path_for(storage_ / (std::string(name) + ".json")));
    // The journal is blocked as well; otherwise the booking could reach the disk through it.
    blocked.push_back(rt::temporary_path_for(storage_ / rt::store_commit::JOURNAL_FILENAME));
    for (const auto& path : blocked) std::filesystem::create_directory(path);

    // The run's end succeeds for the game even though nothing can be stored; the failure is
    // reported through the handler instead.
    ASSERT_TRUE(book_three_stars());
    EXPECT_EQ(world_info_manager::getInstance().get_data(0)->star(), 3u) << "the run shows what it won";
    EXPECT_EQ(read_back(), before()) << "nothing reached the disk";
    EXPECT_TRUE(rt::local_store::has_unsaved());
    // The report comes through the loop. Several stores are waiting, but the player is told once.
    loop_.step_ms(20);
    EXPECT_EQ(told, 1);

    // With the directories gone the retry needs no new run: it writes the booking that was kept,
    // and all four values arrive together.
    for (const auto& path : blocked) std::filesystem::remove(path);
    ASSERT_TRUE(rt::local_store::retry_unsaved());
    EXPECT_EQ(read_back(), after());
    rt::local_store::set_write_failure_handler({});
}

TEST_F(booking_test, a_world_total_that_disagrees_with_its_stages_is_mended_on_load) {
    start_afresh();
    // What an older build's kill between its store writes left: the world's
    // stars booked, the stage's not.
    world_info_manager::getInstance().get_data(0)->set_star(3);
    // Confirms that the disagreement is on disk, so the load below really meets it.
    ASSERT_EQ(read_back().world_stars, 3);
    ASSERT_EQ(read_back().stage_stars, 0);

    load_progress();
    // The stages are what counts: they add up to 0, so the world's 3 is brought down to 0.
    EXPECT_EQ(world_info_manager::getInstance().get_data(0)->star(), 0u);
    EXPECT_EQ(read_back().world_stars, 0) << "the mended total is saved";
    settled_run::stage_setup setup;
    setup.index = FIRST_STAGE;
    setup.level = 1;
    run_.use_stage(setup);
    ASSERT_TRUE(book_three_stars());
    // Starting from the mended 0, the win gives 0 + 3 = 3. On the unmended total it would have
    // been 3 + 3 = 6.
    EXPECT_EQ(read_back().world_stars, 3) << "not 6";
}

}  // namespace
