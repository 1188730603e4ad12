/*
 * Sends events over the game bus to a device bridge and reads the effect from the captured log,
 * the recorded page openings, the count of first screens and user_data. Each test puts settings in
 * place before it builds the bridge. Tests that need a logged-in store go through start_store,
 * which pumps the loop until the first screen opens. Tables that share one bridge clear the
 * captured lines or pages before each row, so a row sees only its own effect.
 */
#include "ane/ane_handler_android.h"

#include <gtest/gtest.h>

#include "ane/bridge_fixture.h"
#include "logic/user/user_data.h"

namespace {

using logic::game::game_bus;
using logic::game::game_enum;
using logic::user::user_data;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
struct device_bridge_test : kolu_test::bridge_fixture {};

TEST_F(device_bridge_test, the_start_hands_over_the_server_settings_and_takes_the_device_id) {
    use_settings(rt::json_value::object());
    make_bridge();
    EXPECT_TRUE(logged("server_info received"));
    EXPECT_EQ(user_data::device_uuid().size(), 36u);
    // The settings carry the key and the IV, so the lines logged while the bridge starts are
    // searched for both.
    for (const std::string& line : log_) {
        EXPECT_EQ(line.find(key_), std::string::npos) << line;
        EXPECT_EQ(line.find(iv_), std::string::npos) << line;
    }
    const std::string first = user_data::device_uuid();
    // Destroys the first bridge before building the second, so the id has to outlive the bridge
    // that took it.
    make_bridge();
    EXPECT_EQ(user_data::device_uuid(), first);
}

TEST_F(device_bridge_test, vibration_follows_the_players_switch) {
    use_settings(rt::json_value::object());
    make_bridge();
    game_bus::dispatch_event(game_enum::EVENT_VIBRATE, 120);
    EXPECT_TRUE(logged("vibration 120 ms"));
    // logged searches every line kept so far, so the first vibration's line would otherwise make
    // the last check fail.
    log_.clear();
    user_data::getInstance().set_is_enable_vibration(false);
    game_bus::dispatch_event(game_enum::EVENT_VIBRATE, 120);
    EXPECT_FALSE(logged("vibration"));
}

TEST_F(device_bridge_test, only_web_pages_and_the_store_page_open) {
    use_settings(rt::json_value::object());
    make_bridge();
    struct row {
        std::string url;
        bool opens;
    };
    // The address with a semicolon and spaces must arrive as one unsplit argument after xdg-open.
    // The fixture's opener only records the arguments, so nothing is launched.
    const row rows[] = {
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/x", false},
        {"https://example.com/a;rm -rf ~", true},
        {"http://example.com/notice", true},
        {"market://details?id=air.com.brindle.kolurush", true},
    };
    for (const row& r : rows) {
        opened_.clear();
        rt::payload page;
        page.set("url", r.url);
        game_bus::dispatch_event(game_enum::EVENT_SHOW_WEBPAGE, page);
        if (r.opens)
            EXPECT_EQ(opened_, (std::vector<std::vector<std::string>>{{"xdg-open", r.url}})) << r.url;
        else
            EXPECT_TRUE(opened_.empty()) << r.url;
    }
}

TEST_F(device_bridge_test, the_network_check_answers_with_the_devices_status) {
    struct row {
        const char* settings;
        int status;
    };
    const row rows[] = {
        {R"({})", game_enum::NETWORK_STATUS_WIFI},  // a game server is configured
        {R"({"network_status": 0})", game_enum::NETWORK_STATUS_NOT_CONNECT},
        {R"({"network_status": 1})", game_enum::NETWORK_STATUS_3G},
    };
    // The settings change with the row, so each row builds a new bridge on them.
    for (const row& r : rows) {
        use_settings(rt::json_value::parse(r.settings));
        make_bridge();
        std::vector<rt::payload> results;
        auto caught = catch_bus(game_enum::EVENT_NETWORK_STATUS_RESULT, results);
        game_bus::dispatch_event(game_enum::EVENT_NETWORK_STATUS_CHECK);
        // Nothing is pumped in between: exactly one answer must come while the check event is
        // being dispatched.
        ASSERT_EQ(results.size(), 1u) << r.settings;
        EXPECT_EQ(results[0].as_int(-1), r.status) << r.settings;
    }
}

TEST_F(device_bridge_test, without_network_the_first_screen_opens_without_the_store) {
    use_settings(rt::json_value::parse(R"({"network_status": 0})"));
    make_bridge();
    game_bus::dispatch_event(game_enum::EVENT_MARKET_SDK_INIT);
    // Checked straight after the dispatch, without start_store, because the screen must open
    // within the call when no store login is to come.
    EXPECT_EQ(first_screens_, 1);
    EXPECT_EQ(bridge_->store(), nullptr);
    EXPECT_EQ(user_data::getInstance().uid(), "");
    EXPECT_FALSE(logged("store init"));
}

TEST_F(device_bridge_test, the_store_login_sets_the_user_id_and_a_second_start_makes_no_second_store) {
    use_settings(rt::json_value::object());
    make_bridge();
    start_store();
    const std::string uid = user_data::getInstance().uid();
    // The id must be a decimal number of at least 15 digits without a leading zero.
    EXPECT_GE(uid.size(), 15u);
    EXPECT_TRUE(std::all_of(uid.begin(), uid.end(), [](char c) { return c >= '0' && c <= '9'; })) << uid;
    EXPECT_NE(uid.front(), '0');

    ane::market::market_abstract* store = bridge_->store();
    game_bus::dispatch_event(game_enum::EVENT_MARKET_SDK_INIT);
    // There is no event to wait for when nothing should happen, so twenty loop turns give a second
    // login the chance to show itself.
    for (int i = 0; i < 20; ++i) loop_.run_turn();
    EXPECT_EQ(bridge_->store(), store);
    EXPECT_EQ(first_screens_, 1);
}

TEST_F(device_bridge_test, a_store_login_that_is_not_ok_opens_the_first_screen_and_may_be_asked_again) {
    use_settings(rt::json_value::parse(R"({"store_login_answer": "fail|12345"})"));
    make_bridge();
    start_store();
    EXPECT_EQ(user_data::getInstance().uid(), "");
    // The failed login must leave the store in place, since the second attempt is expected to use
    // this same object.
    ane::market::market_abstract* store = bridge_->store();
    ASSERT_NE(store, nullptr);

    // The login screen asks again once the store answers: the same store
    // logs in anew and its id opens the game again.
    use_settings(rt::json_value::object());
    game_bus::dispatch_event(game_enum::EVENT_MARKET_SDK_INIT);
    // The failed login has already opened the screen once, so the second login is complete when
    // the count reaches 2; start_store waits for 1 and does not fit here.
    ASSERT_TRUE(pump([&] { return first_screens_ == 2; }));
    EXPECT_EQ(bridge_->store(), store);
    EXPECT_FALSE(user_data::getInstance().uid().empty());
}

TEST_F(device_bridge_test, a_share_without_a_running_app_goes_out_without_a_picture) {
    use_settings(rt::json_value::object());
    make_bridge();
    struct row {
        std::string img_url;
        const char* logged_picture;  // what the share menu was given
    };
    const row rows[] = {
        {"", nullptr},
        {"https://example.com/share.png", "share picture https://example.com/share.png"},
        {"file:///etc/passwd", nullptr},
    };
    for (const row& r : rows) {
        // The second row logs a share picture line; left in place, it would fail the third row,
        // which expects none.
        log_.clear();
        rt::payload share;
        share.set("x", -1);
        share.set("y", -1);
        share.set("w", -1);
        share.set("h", -1);
        share.set("str", "my score");
        share.set("img_url", r.img_url);
        game_bus::dispatch_event(game_enum::EVENT_SHARE, share);
        EXPECT_TRUE(logged("my score link market://details?id=air.com.brindle.kolurush")) << r.img_url;
        if (r.logged_picture)
            EXPECT_TRUE(logged(r.logged_picture)) << r.img_url;
        else
            EXPECT_FALSE(logged("share picture")) << r.img_url;
        // Waits for the share to end, so that a late completion line cannot land in the next row's
        // log and be taken for its own.
        EXPECT_TRUE(pump([&] { return logged("complete : shared"); })) << r.img_url;
    }
    // Looked at once after all rows: none of the three shares may have left a picture file in the
    // cache.
    EXPECT_FALSE(std::filesystem::exists(cache_ / ane::ane_handler_android::SHARE_PICTURE_NAME));
}

}  // namespace
