/*
 * Drives the game manager's start-up on a stepped clock. init_etc sets off a queue of static
 * tables and the loading of two screen atlases; whichever ends last leads to the reading of the
 * saved stores, and a failure in either stops at an error popup until its retry succeeds. The
 * journal records these steps with their times. Further tests cover the prologue, logout, the
 * start popup, bus events and frame times. The manager is a singleton, so the fixture clears its
 * tables and sets the item store anew for each test.
 */
#include "logic/game/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/game/table_loader.h"
#include "logic/user/save_data.h"
#include "logic/user/user_entries.h"
#include "logic/user/user_data.h"
#include "logic/util/util_crypt.h"
#include "runtime/io/local_store.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/core/loop.h"
#include "support/app/game_screens.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using logic::game::game_manager;
using logic::game::saved_store;
using logic::game::static_table;

// What happened, in order, with the stepped time it happened at.
struct journal {
    // note() appends to both vectors, so one index serves both. A test that clears lines alone
    // must not look up times by index afterwards.
    std::vector<std::string> lines;
    std::vector<double> times;
    void note(const std::string& in_line) {
        lines.push_back(in_line);
        times.push_back(rt::loop::current().time().now_ms());
    }
};

// A table whose file is read in a later turn, as the runtime reads files.
class test_table : public logic::game::table_loader {
public:
    // in_failures is how many loads fail before one succeeds: with 1, the first load fails and the
    // retry gets through.
    test_table(std::string in_name, journal& in_journal, int in_failures = 0)
        : name_(std::move(in_name)), journal_(in_journal), failures_left_(in_failures) {}

    bool load_data(int) override {
        journal_.note("load " + name_);
        // The posted turn holds a bare this, and the tables are locals of a test. If the table is
        // gone by the time the turn runs, the watch tells so and nothing is touched.
        rt::liveness_watch alive = alive_.watch();
        rt::loop::current().post([this, alive] {
            if (!alive) return;
            if (failures_left_ > 0) {
                --failures_left_;
                // Noted before the dispatch, because listeners may act within it and write their
                // own lines; the report has to stand ahead of what it causes. The same goes for
                // the loaded case.
                journal_.note("failed " + name_);
                dispatch_failed();
                return;
            }
            journal_.note("loaded " + name_);
            dispatch_loaded(rt::payload(rt::payload_record{{"rows", 1}}));
        });
        // True promises that a report will follow, which the queue waits for before it goes on.
        return true;
    }
    std::string table_name() const override { return "data/kolly_" + name_; }

private:
    std::string name_;
    // A reference to the fixture's journal, which outlives the tables declared inside a test body.
    journal& journal_;
    int failures_left_;
    rt::liveness alive_;
};

// The repository's settings (with the cipher the stores use) in another
// build mode.
std::string in_mode(const std::string& in_build_mode) { return R"({"build_mode":")" + in_build_mode + "\"}"; }

// Fresh directories, the desktop debug build (its atlases are plain PNG
// sheets) and the two screen atlases in the cache, as an unpacked install
// has them.
struct game_manager_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings{in_mode("local")};
    game_manager& manager = game_manager::getInstance();
    journal log;

    game_manager_test() {
        // The address is this test's own cache directory, the one ship_atlas writes into.
        conf::set_cdnurl(dirs.cache().string() + "/");
        logic::enums::init_layout(1080, 1920, 1.0 / 60);
        ship_atlas("outgame");
        ship_atlas("common");
        // Only the tables a test fills are loaded.
        for (std::size_t slot = 0; slot < logic::game::STATIC_TABLE_COUNT; ++slot)
            manager.set_table(static_cast<static_table>(slot), nullptr);
        // The end of start-up shows as the reading of the stores.
        manager.set_store(
            saved_store::item,
            [this] {
                // The item store is read ahead of the heart and package stores, so this line marks
                // the start of the reading. A test that sets the item store itself replaces this
                // callback and gets no "stores" line.
                log.note("stores");
                return true;
            },
            {});
    }
    // Writes a matching pair: for "outgame", an outgame.xml that names one 2 x 2 texture
    // "outgame/a", and an outgame.png of 2 x 2 white pixels.
    void ship_atlas(const std::string& in_name) const {
        const std::filesystem::path dir = dirs.cache() / "images/atlas";
        kolu_test::resource_dirs::write(dir / (in_name + ".xml"),
                                        "<TextureAtlas><SubTexture name=\"" + in_name +
                                            "/a\" x=\"0\" y=\"0\" width=\"2\" height=\"2\"/></TextureAtlas>");
        kolu_test::resource_dirs::write(dir / (in_name + ".png"), *rt::picture_encoder::png(rt::bitmap(2, 2, 0xFFFFFFFF)));
    }
    void drop_atlases() const { std::filesystem::remove_all(dirs.cache() / "images"); }
    // Moves the stepped clock instead of waiting, so the times in the journal are exact enough to
    // compare.
    static void run_ms(double in_ms) { rt::loop::current().step_ms(in_ms, 1); }
    std::size_t count(const std::string& in_line) const {
        return static_cast<std::size_t>(std::count(log.lines.begin(), log.lines.end(), in_line));
    }
    // Leaves out the "stores" line, so that checks of the table order do not depend on when
    // start-up ends. Other lines, such as the dress room store's, stay in.
    std::vector<std::string> table_lines() const {
        std::vector<std::string> tables;
        for (const std::string& line : log.lines)
            if (line != "stores") tables.push_back(line);
        return tables;
    }
};

TEST_F(game_manager_test, tables_load_one_at_a_time_in_queue_order_each_3_ms_after_the_previous_report) {
    test_table level("level", log), fever("fever", log), coin("coin", log), achievement("achievement_daily", log);
    // Filled out of order, with gaps: the queue keeps the order of the list.
    manager.set_table(static_table::coin, &coin);
    manager.set_table(static_table::achievement_daily, &achievement);
    manager.set_table(static_table::level, &level);
    manager.set_table(static_table::fever, &fever);

    manager.init_etc();
    EXPECT_EQ(manager.state_init_etc(), game_manager::STATE_INIT_ETC_ING);
    run_ms(100);

    ASSERT_EQ(table_lines(), (std::vector<std::string>{"load level", "loaded level", "load fever", "loaded fever",
                                                       "load coin", "loaded coin", "load achievement_daily",
                                                       "loaded achievement_daily"}));
    // The first table waits 3 ms as well, although no report comes before it.
    EXPECT_DOUBLE_EQ(log.times[0], 3);
    // -1 stands for no report so far, which keeps the first load out of the comparison below.
    double last_report = -1;
    for (std::size_t i = 0; i < log.lines.size(); ++i) {
        // rfind from position 0 is a test for a prefix. The blank at the end keeps "loaded " and
        // "load " apart.
        if (log.lines[i].rfind("loaded ", 0) == 0) last_report = log.times[i];
        if (log.lines[i].rfind("load ", 0) == 0 && last_report >= 0) {
            EXPECT_DOUBLE_EQ(log.times[i] - last_report, 3) << log.lines[i];
        }
    }
    EXPECT_TRUE(manager.broken_tables().empty());
}

TEST_F(game_manager_test, init_etc_while_loading_starts_nothing_again) {
    test_table level("level", log);
    manager.set_table(static_table::level, &level);
    manager.init_etc();
    // The second call comes while the queue is under way. Were the table queued again, "load
    // level" would appear twice.
    manager.init_etc();
    run_ms(50);
    EXPECT_EQ(table_lines(), (std::vector<std::string>{"load level", "loaded level"}));
}

TEST_F(game_manager_test, the_dress_room_store_is_read_right_after_the_full_set_table) {
    test_table dress_room("dress_room", log), full_set("fullset", log), monster("monster", log);
    manager.set_table(static_table::dress_room, &dress_room);
    manager.set_table(static_table::full_set, &full_set);
    manager.set_table(static_table::monster, &monster);
    // This store is not a table but has its place in the queue: it is read after the report of
    // fullset and before the load of monster, not with the other stores at the end.
    manager.set_dress_room_store([this] {
        log.note("dress_room_data");
        return true;
    }, {});
    manager.init_etc();
    run_ms(100);
    EXPECT_EQ(table_lines(), (std::vector<std::string>{"load dress_room", "loaded dress_room", "load fullset",
                                                       "loaded fullset", "dress_room_data", "load monster",
                                                       "loaded monster"}));
    EXPECT_EQ(log.lines.back(), "stores") << "the other stores come after the dress room's";
}

TEST_F(game_manager_test, a_table_that_loads_once_and_is_already_loaded_does_not_hold_the_queue) {
    struct loaded_table : logic::game::table_loader {
        // False means that the data is in already and no report will come. The queue has to go on
        // by itself; if it waited, "load data" would never be noted.
        bool load_data(int) override { return false; }
        std::string table_name() const override { return "data/kolly_map"; }
    } wall;
    test_table chapter("data", log);
    manager.set_table(static_table::wall, &wall);
    manager.set_table(static_table::chapter, &chapter);
    manager.init_etc();
    run_ms(50);
    EXPECT_EQ(table_lines(), (std::vector<std::string>{"load data", "loaded data"}));
    // Start-up reaches its end although one of its tables never reported.
    EXPECT_EQ(count("stores"), 1u);
}

TEST_F(game_manager_test, a_broken_table_lets_the_rest_load_then_stops_on_an_error_popup_whose_retry_loads_it_again) {
    // score and stage each fail once, with good tables before and after them, so the queue has to
    // get past both failures.
    test_table level("level", log), score("score", log, 1), stage("stage", log, 1), world("world", log);
    manager.set_table(static_table::level, &level);
    manager.set_table(static_table::score, &score);
    manager.set_table(static_table::stage, &stage);
    manager.set_table(static_table::world, &world);
    std::vector<std::function<void()>> retries;
    logic::Session::getInstance().set_error_popup(
        [&](const std::string&, std::function<void()> in_retry) { retries.push_back(std::move(in_retry)); });
    // The resource updater as the document root runs it: the unpacking ends
    // in a later turn.
    rt::timer_handle unpacking;
    rt::subscription updater = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_UPDATE_DATA, [&](rt::event&) {
            log.note("update data");
            // The complete event comes 10 ms after the update event, so the manager has to hold
            // the broken tables back until then. The handle is kept outside the listener and is
            // still there when the time is up.
            unpacking = rt::loop::current().call_after_ms(10, [] {
                logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_COMPLETE_UPDATE_DATA);
            });
        });

    manager.init_etc();
    run_ms(100);
    // world still loads after two failures, but there is no "stores" line: with broken tables the
    // end of start-up is held back.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"load level", "loaded level", "load score", "failed score",
                                                   "load stage", "failed stage", "load world", "loaded world"}));
    EXPECT_EQ(manager.broken_tables(), (std::vector<std::string>{"data/kolly_score", "data/kolly_stage"}));
    // Two tables are broken, yet the popup comes once, after the whole queue has been tried.
    ASSERT_EQ(retries.size(), 1u);
    EXPECT_FALSE(manager.set_state_after_init());

    log.lines.clear();
    // The retry asks for the data update, waits for its completion and then loads only the two
    // broken tables; level and world are not read again.
    retries[0]();
    run_ms(100);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"update data", "load score", "loaded score", "load stage",
                                                   "loaded stage", "stores"}));
    EXPECT_TRUE(manager.broken_tables().empty());
    EXPECT_EQ(retries.size(), 1u);
}

TEST_F(game_manager_test, atlases_already_in_wait_for_the_last_table_whose_report_ends_start_up) {
    common_lib::image::image_manager& images = common_lib::image::image_manager::getInstance();
    // The first call sets off the loading of the atlases; 20 ms later the second call returns
    // true, which shows that they are in.
    images.init_outgame();
    run_ms(20);
    ASSERT_TRUE(images.init_outgame());
    test_table level("level", log), score("score", log);
    manager.set_table(static_table::level, &level);
    manager.set_table(static_table::score, &score);

    manager.init_etc();
    // The state speaks for the atlases only: it is done at once here, while both tables are still
    // to be loaded. That is why set_state_after_init has to check the tables itself.
    EXPECT_EQ(manager.state_init_etc(), game_manager::STATE_INIT_ETC_DONE);
    EXPECT_FALSE(manager.set_state_after_init()) << "tables remain";
    run_ms(50);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"load level", "loaded level", "load score", "loaded score",
                                                   "stores"}));
}

TEST_F(game_manager_test, tables_in_before_the_atlases_leave_the_end_to_the_atlases) {
    manager.init_etc();  // no table is part of the game: the queue is empty at once
    EXPECT_EQ(manager.state_init_etc(), game_manager::STATE_INIT_ETC_ING);
    // An empty queue alone does not end start-up; the stores wait until the atlases are in as
    // well.
    EXPECT_TRUE(log.lines.empty());
    run_ms(50);
    EXPECT_EQ(manager.state_init_etc(), game_manager::STATE_INIT_ETC_DONE);
    EXPECT_EQ(log.lines, std::vector<std::string>{"stores"});
}

TEST_F(game_manager_test, screen_atlases_that_cannot_load_stop_start_up_on_the_error_popup_until_repaired) {
    // The constructor has already shipped both atlases, so they are removed before init_etc looks
    // for them.
    drop_atlases();
    std::vector<std::function<void()>> retries;
    logic::Session::getInstance().set_error_popup(
        [&](const std::string&, std::function<void()> in_retry) { retries.push_back(std::move(in_retry)); });
    rt::subscription updater = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_UPDATE_DATA, [this](rt::event&) {
            // Unlike the updater in the broken table test, this one sends the complete event from
            // within the update event. The manager must therefore be ready for the completion
            // before it asks for the update.
            ship_atlas("outgame");
            ship_atlas("common");
            logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_COMPLETE_UPDATE_DATA);
        });
    manager.init_etc();
    run_ms(50);
    ASSERT_EQ(retries.size(), 1u);
    EXPECT_EQ(count("stores"), 0u);

    retries[0]();
    run_ms(50);
    EXPECT_EQ(count("stores"), 1u);
    EXPECT_EQ(retries.size(), 1u);
}

TEST_F(game_manager_test, the_end_of_start_up_reads_the_stores_in_order_and_counts_an_offline_login) {
    logic::user::user_entries::install();
    std::vector<std::string> order;
    // The stores are set in the reverse of the expected order, so the order of reading cannot come
    // from the order of setting. The comma expression notes the name and then returns true.
    manager.set_store(saved_store::package_info, [&] { return order.emplace_back("package_info"), true; }, {});
    manager.set_store(saved_store::heart, [&] { return order.emplace_back("heart_data"), true; }, {});
    manager.set_store(saved_store::item, [&] { return order.emplace_back("item_data"), true; }, {});
    logic::user::user_data& user = logic::user::user_data::getInstance();

    manager.init_etc();
    run_ms(50);
    EXPECT_EQ(order, (std::vector<std::string>{"item_data", "heart_data", "package_info"}));
    // No login was made in this test, so finishing start-up offline is what counts as one.
    EXPECT_EQ(user.login_count(), 1);

    // A later login after start-up: the stores again, no table again.
    test_table level("level", log);
    // Set only after start-up is over: the second init_etc must read the stores without loading
    // this table, so the journal stays empty.
    manager.set_table(static_table::level, &level);
    order.clear();
    manager.init_etc();
    run_ms(50);
    EXPECT_EQ(order, (std::vector<std::string>{"item_data", "heart_data", "package_info"}));
    EXPECT_EQ(user.login_count(), 2);
    EXPECT_TRUE(log.lines.empty());

    // The count rests in the user store.
    rt::local_store record(logic::user::save_data::DATA_NAME);
    // The store keeps its content enciphered under "e"; once deciphered it is JSON with the count
    // at "i", "login_count".
    ASSERT_TRUE(record.load());
    const std::optional<std::string> text =
        logic::util::util_crypt::getInstance().decrypt(record.get("e").get<std::string>());
    // Decryption yields an optional, so it is checked before the text is taken out of it.
    ASSERT_TRUE(text);
    EXPECT_EQ(nlohmann::json::parse(*text)["i"]["login_count"], 2);
}

TEST_F(game_manager_test, the_prologue_shows_in_phone_and_debug_builds_until_it_was_shown) {
    struct row {
        const char* build_mode;
        bool shown_before;
        bool shows;
    };
    const row rows[] = {
        {"release_mobile_android", false, true},
        {"release_mobile_android", true, false},
        {"local", false, true},
        {"local", true, false},
    };
    logic::game::save_data& settings_store = logic::game::save_data::getInstance();
    settings_store.load();
    for (const row& r : rows) {
        // Made anew for each row, in place of the fixture's "local" settings while that row is
        // checked.
        kolu_test::game_settings mode(in_mode(r.build_mode));
        settings_store.set_did_show_prologue(r.shown_before);
        EXPECT_EQ(manager.is_enable_prologue(), r.shows) << r.build_mode << " shown before " << r.shown_before;
    }
}

TEST_F(game_manager_test, a_world_map_already_current_at_the_end_of_start_up_is_shown_afresh_through_the_idle_screen) {
    using common_lib::stage::stage_enum;
    kolu_test::game_screens phone;
    const auto& screens = phone.add_screens();
    logic::game::save_data& settings_store = logic::game::save_data::getInstance();
    settings_store.load();
    // By the test above, the "local" build would still enable the prologue without this flag, and
    // the world map would not be the screen to expect.
    settings_store.set_did_show_prologue(true);
    screens->change_stage(stage_enum::ID_WORLD);
    phone.step_ms(100);
    std::vector<unsigned> shown;
    auto track = [&] { shown.push_back(common_lib::stage::to_index(screens->current_stage_id())); };
    track();

    manager.init_etc();
    // Start-up is followed frame by frame, at most 30 of them, so that a start-up that never ends
    // fails the checks below instead of hanging the test.
    for (int frame = 0; frame < 30 && manager.state_init_etc() != game_manager::STATE_INIT_ETC_DONE; ++frame) phone.frame();
    track();
    // The current screen is 4 before and after, which would also hold if nothing had happened. The
    // previous screen being 6, the idle one, proves the detour.
    EXPECT_EQ(common_lib::stage::to_index(screens->prev_stage_id()), 6u);
    EXPECT_EQ(shown, (std::vector<unsigned>{4, 4}));
}

TEST_F(game_manager_test, logout_lets_each_store_write_for_the_next_player_then_ends_the_account) {
    std::vector<std::string> order;
    // The first callback reads a store and may be empty; the second is the one called at logout.
    manager.set_store(saved_store::package_info, {}, [&] { order.push_back("package_info"); });
    manager.set_store(saved_store::user, {}, [&] {
        // The leaving player's record is still there to write from.
        order.push_back("user " + logic::user::user_data::getInstance().uid());
    });
    // A store with neither callback must be passed over without stopping the others.
    manager.set_store(saved_store::heart, {}, {});
    logic::user::user_data::getInstance().set_uid("first");
    logic::user::user_data::getInstance().set_gold(900);

    manager.logout();

    // The user store writes before package_info although it was set later. Its line carries
    // "first", so the account was still intact when the callback ran.
    EXPECT_EQ(order, (std::vector<std::string>{"user first", "package_info"}));
    const logic::user::user_data& next = logic::user::user_data::getInstance();
    EXPECT_EQ(next.uid(), "");
    EXPECT_EQ(next.gold(), 0);
    // The state goes back to not started, from which the next player's start-up can begin.
    EXPECT_EQ(manager.state_init_etc(), game_manager::STATE_INIT_ETC_NOT);
}

TEST_F(game_manager_test, the_start_information_opens_the_stage_or_survival_kind_and_answers_the_show) {
    EXPECT_FALSE(manager.show_start_info_popup(1, 2, false)) << "no popup can be made before the popup feature";

    std::vector<std::pair<unsigned, rt::payload>> shown;
    bool can_make = true;
    manager.set_popup_show([&](unsigned in_kind, rt::payload in_argument) {
        shown.emplace_back(in_kind, std::move(in_argument));
        return can_make;
    });
    EXPECT_FALSE(manager.show_start_info_popup(-1, 2, false));
    EXPECT_FALSE(manager.show_start_info_popup(1, -1, true));
    // Negative indexes are refused before the popup callback is reached; can_make is true here, so
    // the refusal is the manager's own.
    EXPECT_TRUE(shown.empty());

    EXPECT_TRUE(manager.show_start_info_popup(1, 2, false));
    EXPECT_TRUE(manager.show_start_info_popup(0, 7, true));
    ASSERT_EQ(shown.size(), 2u);
    // The last argument picks the kind: false opens kind 3 with the world and stage indexes, true
    // opens kind 32, where the stage index is 7. Index 0 is valid, as the second call shows.
    EXPECT_EQ(shown[0].first, 3u);
    EXPECT_EQ(shown[0].second["world_index"].as_int(), 1);
    EXPECT_EQ(shown[0].second["stage_index"].as_int(), 2);
    EXPECT_EQ(shown[1].first, 32u);
    EXPECT_EQ(shown[1].second["stage_index"].as_int(), 7);

    // The callback is still called but now returns false, and that answer is passed on to the
    // caller.
    can_make = false;
    EXPECT_FALSE(manager.show_start_info_popup(1, 2, false));
}

TEST_F(game_manager_test, bus_events_carry_their_value_under_data_and_web_pages_need_an_address) {
    std::vector<rt::payload> seen;
    auto& bus = logic::game::game_bus::getInstance();
    rt::subscription plain = bus.add_listener("event_x", [&](rt::event& in_event) { seen.push_back(in_event.data); });
    rt::subscription page = bus.add_listener(logic::game::game_enum::EVENT_SHOW_WEBPAGE,
                                             [&](rt::event& in_event) { seen.push_back(in_event.data); });
    EXPECT_TRUE(manager.dispatch_event("event_x"));
    // The empty address sends no event, which is why two payloads are expected from three calls.
    EXPECT_FALSE(manager.show_webpage(""));
    EXPECT_TRUE(manager.show_webpage("https://example.org/notice"));
    ASSERT_EQ(seen.size(), 2u);
    // An event sent without a value still has the "data" key, holding null, so a listener can read
    // it without asking whether it is there.
    EXPECT_TRUE(seen[0].has("data"));
    EXPECT_TRUE(seen[0]["data"].is_null());
    EXPECT_EQ(seen[1]["data"]["url"].as_text(), "https://example.org/notice");
}

TEST_F(game_manager_test, frame_times_over_half_a_second_count_as_one_nominal_frame) {
    struct gap {
        double ms;
        double seconds;
    };
    // The limit itself still counts in full: 500 ms gives 0.5 s, while 501 ms falls back to 1/60
    // s. A gap of 0 stays 0.
    const gap gaps[] = {{16, 0.016}, {500, 0.5}, {501, 1.0 / 60}, {600, 1.0 / 60}, {2000, 1.0 / 60}, {0, 0}};
    manager.init_frame_calculator();
    double unclamped = 0;
    for (const gap& g : gaps) {
        rt::loop::current().time().advance(g.ms);
        unclamped += g.ms / 1000;
        EXPECT_DOUBLE_EQ(manager.update_fps(), g.seconds) << g.ms << " ms";
        EXPECT_DOUBLE_EQ(manager.elapsed_time(), g.seconds);
    }
    // The total keeps the real time, not the shortened frames: 16 + 500 + 501 + 600 + 2000 + 0 ms
    // make 3.617 s.
    EXPECT_DOUBLE_EQ(manager.total_game_time(), unclamped);

    rt::loop::current().time().advance(3000);
    // Takes the present as the new starting point, so the 3000 ms pause is dropped and the next
    // frame counts its own 10 ms. Without it the gap would be 3010 ms and give 1/60 s.
    EXPECT_TRUE(manager.reset_time());
    rt::loop::current().time().advance(10);
    EXPECT_DOUBLE_EQ(manager.update_fps(), 0.01);
}

}  // namespace
