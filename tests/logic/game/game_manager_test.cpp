#include "logic/game/game_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/table_loader.h"
#include "runtime/core/loop.h"

namespace {

using logic::game::feature_reset;
using logic::game::game_manager;
using logic::game::saved_store;
using logic::game::static_table;

// What happened, in order, with the stepped time it happened at.
struct journal {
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
    test_table(std::string in_name, journal& in_journal, int in_failures = 0)
        : name_(std::move(in_name)), journal_(in_journal), failures_left_(in_failures) {}

    bool load_data(int) override {
        journal_.note("load " + name_);
        std::weak_ptr<bool> alive = alive_;
        rt::loop::current().post([this, alive] {
            if (alive.expired()) return;
            if (failures_left_ > 0) {
                --failures_left_;
                journal_.note("failed " + name_);
                dispatch_failed();
                return;
            }
            journal_.note("loaded " + name_);
            dispatch_loaded(rt::payload(rt::payload_record{{"rows", 1}}));
        });
        return true;
    }
    std::string table_name() const override { return "data/kolly_" + name_; }

private:
    std::string name_;
    journal& journal_;
    int failures_left_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

struct game_manager_test : ::testing::Test {
    void SetUp() override {
        rt::loop::reset(rt::clock::mode::stepped);
        logic::enums::A_FRAME_SEC = 1.0 / 60;
    }
    static void run_ms(double in_ms) { rt::loop::current().step(in_ms, 1); }

    game_manager& manager = game_manager::getInstance();
    journal log;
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

    ASSERT_EQ(log.lines, (std::vector<std::string>{"load level", "loaded level", "load fever", "loaded fever",
                                                   "load coin", "loaded coin", "load achievement_daily",
                                                   "loaded achievement_daily"}));
    EXPECT_DOUBLE_EQ(log.times[0], 3);
    for (std::size_t i = 2; i < log.lines.size(); i += 2) EXPECT_DOUBLE_EQ(log.times[i] - log.times[i - 1], 3);
    EXPECT_TRUE(manager.broken_tables().empty());
}

TEST_F(game_manager_test, init_etc_while_loading_starts_nothing_again) {
    test_table level("level", log);
    manager.set_table(static_table::level, &level);
    manager.init_etc();
    manager.init_etc();
    run_ms(50);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"load level", "loaded level"}));
}

TEST_F(game_manager_test, the_dress_room_store_is_read_right_after_the_full_set_table) {
    test_table dress_room("dress_room", log), full_set("fullset", log), monster("monster", log);
    manager.set_table(static_table::dress_room, &dress_room);
    manager.set_table(static_table::full_set, &full_set);
    manager.set_table(static_table::monster, &monster);
    manager.set_dress_room_store([this] {
        log.note("dress_room_data");
        return true;
    });
    manager.init_etc();
    run_ms(100);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"load dress_room", "loaded dress_room", "load fullset",
                                                   "loaded fullset", "dress_room_data", "load monster",
                                                   "loaded monster"}));
}

TEST_F(game_manager_test, a_table_that_loads_once_and_is_already_loaded_does_not_hold_the_queue) {
    struct loaded_table : logic::game::table_loader {
        bool load_data(int) override { return false; }
        std::string table_name() const override { return "data/kolly_map"; }
    } wall;
    test_table chapter("data", log);
    manager.set_table(static_table::wall, &wall);
    manager.set_table(static_table::chapter, &chapter);
    manager.init_etc();
    run_ms(50);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"load data", "loaded data"}));
}

TEST_F(game_manager_test, a_broken_table_lets_the_rest_load_then_stops_on_an_error_popup_whose_retry_loads_it_again) {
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
            unpacking = rt::loop::current().call_after(10, [] {
                logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_COMPLETE_UPDATE_DATA);
            });
        });

    manager.init_etc();
    run_ms(100);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"load level", "loaded level", "load score", "failed score",
                                                   "load stage", "failed stage", "load world", "loaded world"}));
    EXPECT_EQ(manager.broken_tables(), (std::vector<std::string>{"data/kolly_score", "data/kolly_stage"}));
    ASSERT_EQ(retries.size(), 1u);
    EXPECT_FALSE(manager.set_state_after_init());

    log.lines.clear();
    retries[0]();
    run_ms(100);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"update data", "load score", "loaded score", "load stage",
                                                   "loaded stage"}));
    EXPECT_TRUE(manager.broken_tables().empty());
    EXPECT_EQ(retries.size(), 1u);
}

TEST_F(game_manager_test, logout_runs_the_filled_resets_in_list_order) {
    std::vector<std::string> order;
    manager.set_reset(feature_reset::package_info, [&] { order.push_back("package_info"); });
    manager.set_reset(feature_reset::item_info, [&] { order.push_back("item_info"); });
    manager.set_reset(feature_reset::session, [&] { order.push_back("session"); });
    manager.set_reset(feature_reset::stage_info, [&] { order.push_back("stage_info"); });
    manager.set_reset(feature_reset::user_data, {});
    manager.set_reset(feature_reset::game_connect, {});
    manager.logout();
    EXPECT_EQ(order, (std::vector<std::string>{"item_info", "stage_info", "session", "package_info"}));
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
    EXPECT_TRUE(shown.empty());

    EXPECT_TRUE(manager.show_start_info_popup(1, 2, false));
    EXPECT_TRUE(manager.show_start_info_popup(0, 7, true));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, 3u);
    EXPECT_EQ(shown[0].second["world_index"].as_int(), 1);
    EXPECT_EQ(shown[0].second["stage_index"].as_int(), 2);
    EXPECT_EQ(shown[1].first, 32u);
    EXPECT_EQ(shown[1].second["stage_index"].as_int(), 7);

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
    EXPECT_FALSE(manager.show_webpage(""));
    EXPECT_TRUE(manager.show_webpage("https://example.org/notice"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].has("data"));
    EXPECT_TRUE(seen[0]["data"].is_null());
    EXPECT_EQ(seen[1]["data"]["url"].as_text(), "https://example.org/notice");
}

TEST_F(game_manager_test, frame_times_over_half_a_second_count_as_one_nominal_frame) {
    struct gap {
        double ms;
        double seconds;
    };
    const gap gaps[] = {{16, 0.016}, {500, 0.5}, {501, 1.0 / 60}, {600, 1.0 / 60}, {2000, 1.0 / 60}, {0, 0}};
    manager.init_frame_calculator();
    double unclamped = 0;
    for (const gap& g : gaps) {
        rt::loop::current().time().advance(g.ms);
        unclamped += g.ms / 1000;
        EXPECT_DOUBLE_EQ(manager.update_fps(), g.seconds) << g.ms << " ms";
        EXPECT_DOUBLE_EQ(manager.elapsed_time(), g.seconds);
    }
    EXPECT_DOUBLE_EQ(manager.total_game_time(), unclamped);

    rt::loop::current().time().advance(3000);
    EXPECT_TRUE(manager.reset_time());
    rt::loop::current().time().advance(10);
    EXPECT_DOUBLE_EQ(manager.update_fps(), 0.01);
}

}  // namespace
