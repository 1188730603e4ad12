/*
 * Checks how the game tells its platform, screen shape and store link from shared static state.
 * Each test writes the device texts, the stage or the server's link and then asks the enums
 * functions, which look at that state when called. Build mode and the configured store link come
 * from a game_settings object that lives for the test.
 */
#include "logic/enums.h"

#include <gtest/gtest.h>

#include "runtime/display/stage.h"
#include "support/game_settings.h"

namespace {

using logic::enums;

struct enums_test : ::testing::Test {
    // The texts, the stage and the link are static, so whatever a test leaves behind would decide
    // the answers in the next one.
    void TearDown() override {
        enums::set_stage({});
        enums::OS_TEXT.clear();
        enums::MANUFACTURER_TEXT.clear();
        enums::set_URL_APP_STORE("");
    }
};

TEST_F(enums_test, a_desktop_build_counts_as_android_whatever_the_system) {
    kolu_test::game_settings desktop(R"({"build_mode":"local"})");
    enums::OS_TEXT = "Windows 10";
    EXPECT_TRUE(enums::is_android());
    // The newer settings take over while the desktop ones still exist. With the same Windows text,
    // the change of build mode alone turns the answer to false.
    kolu_test::game_settings phone(R"({"build_mode":"release_mobile"})");
    EXPECT_FALSE(enums::is_android());
    enums::OS_TEXT = "Linux 3.4.0";
    EXPECT_TRUE(enums::is_android());
}

TEST_F(enums_test, device_texts_are_plain_case_sensitive_searches) {
    enums::OS_TEXT = "iPhone OS iPad1,1";
    EXPECT_TRUE(enums::is_ipad());
    EXPECT_TRUE(enums::is_ipad1());
    // Differs from the text above in case alone, which is enough for the search to miss.
    enums::OS_TEXT = "ipad1";
    EXPECT_FALSE(enums::is_ipad1());
    enums::MANUFACTURER_TEXT = "Apple iOS";
    EXPECT_TRUE(enums::is_ios());
    enums::MANUFACTURER_TEXT = "Android Linux";
    EXPECT_FALSE(enums::is_ios());
}

TEST_F(enums_test, the_ratio_checks_read_the_stage_at_the_call) {
    EXPECT_FALSE(enums::is_iphone4_resolution());  // no stage yet
    EXPECT_FALSE(enums::is_small_resolution());
    // Width to height decides: 640 x 960 is 2:3 and passes both checks, 768 x 1024 is 3:4 and
    // passes the small one, 1080 x 1920 is 9:16 and passes neither. The same stage is resized
    // without being set again, so a remembered result would fail here.
    auto stage = rt::stage::create(640, 960);
    enums::set_stage(stage);
    EXPECT_TRUE(enums::is_iphone4_resolution());
    EXPECT_TRUE(enums::is_small_resolution());
    stage->set_size(768, 1024);
    EXPECT_FALSE(enums::is_iphone4_resolution());
    EXPECT_TRUE(enums::is_small_resolution());
    stage->set_size(1080, 1920);
    EXPECT_FALSE(enums::is_iphone4_resolution());
    EXPECT_FALSE(enums::is_small_resolution());
    stage.reset();
    EXPECT_FALSE(enums::is_small_resolution());
}

TEST_F(enums_test, the_store_link_follows_the_server_on_ios) {
    kolu_test::game_settings settings(R"({"app_store_url":"https://apps.example/kolu"})");
    enums::MANUFACTURER_TEXT = "Android";
    EXPECT_EQ(enums::market_url(), "market://details?id=air.com.brindle.kolurush");
    enums::MANUFACTURER_TEXT = "iOS";
    // The configured link serves until the server has named one; after that the server's link
    // wins. Android keeps its fixed market link in spite of the setting.
    EXPECT_EQ(enums::market_url(), "https://apps.example/kolu");
    enums::set_URL_APP_STORE("https://apps.example/answered");
    EXPECT_EQ(enums::market_url(), "https://apps.example/answered");
}

}  // namespace
