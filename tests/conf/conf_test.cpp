/*
 * Checks how the settings text becomes the switches, names and addresses that conf returns. Each
 * game_settings object puts its settings in force while it lives, and the conf functions are then
 * read with no object passed in. The build mode picks a row of fixed switches, and other settings
 * supply the hosts and the real money option. Tests that try several inputs make a new settings
 * object in each pass of a loop and print the input when a check fails.
 */
#include "conf.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/game_settings.h"

namespace {

TEST(conf, the_shipped_settings_select_the_android_phone_row_without_a_server) {
    kolu_test::game_settings settings;
    EXPECT_EQ(conf::version(), conf::MODE_RELEASE_MOBILE_ANDROID);
    EXPECT_FALSE(conf::is_debug());
    EXPECT_TRUE(conf::is_mobile());
    // The switch is on although the addresses below are empty: it comes from the row and does not
    // depend on a host being set.
    EXPECT_TRUE(conf::use_server());
    EXPECT_FALSE(conf::is_low_spec());
    EXPECT_FALSE(conf::is_direct_login());
    EXPECT_FALSE(conf::is_tool_mode());
    EXPECT_EQ(conf::domain_name(), "kolu_and");
    EXPECT_EQ(conf::game_server_address(), "");
    EXPECT_EQ(conf::baseurl(), "");
    // Only the lengths are compared here, so another value of the same length would pass too.
    EXPECT_EQ(conf::CRYPTO_KEY().size(), 16u);
    EXPECT_EQ(conf::CRYPTO_IV().size(), 16u);
    EXPECT_EQ(conf::store_app_id().size(), 19u);
    EXPECT_EQ(conf::store_app_key().size(), 13u);
    EXPECT_EQ(conf::share_app_key().size(), 12u);
}

TEST(conf, every_row_of_the_table_gives_its_switches_and_path) {
    struct row {
        const char* mode;
        bool debug, low_spec, mobile, direct_login;
        const char* domain;
    };
    // The columns are debug, low spec, mobile and direct login, then the path. Several modes share
    // a path, such as dev, tool_release and release_mobile with kolu, so a path does not identify
    // a mode.
    const row rows[] = {
        {"local", true, true, false, false, "kolu_china_and"},
        {"local_mobile", false, false, true, false, "kolu_china_and"},
        {"dev", true, false, true, false, "kolu"},
        {"tool_local", true, false, false, false, "kolu_china_and"},
        {"tool_release", true, false, false, false, "kolu"},
        {"release", true, true, false, false, "kolu_and"},
        {"release_mobile", false, false, true, false, "kolu"},
        {"release_mobile_i4", false, false, true, true, "kolu_i4"},
        {"release_mobile_pp", false, false, true, true, "kolu_pp"},
        {"release_mobile_android", false, false, true, false, "kolu_and"},
    };
    for (const row& r : rows) {
        // Lives for one pass of the loop, so each row is read under its own settings.
        kolu_test::game_settings settings(std::string("{\"build_mode\":\"") + r.mode + "\"}");
        EXPECT_EQ(conf::version(), r.mode);
        EXPECT_EQ(conf::is_debug(), r.debug) << r.mode;
        EXPECT_EQ(conf::is_low_spec(), r.low_spec) << r.mode;
        EXPECT_EQ(conf::is_mobile(), r.mobile) << r.mode;
        EXPECT_EQ(conf::is_direct_login(), r.direct_login) << r.mode;
        EXPECT_TRUE(conf::use_server()) << r.mode;
        EXPECT_EQ(conf::domain_name(), r.domain) << r.mode;
    }
}

TEST(conf, hosts_speak_http_unless_their_setting_names_a_scheme) {
    kolu_test::game_settings settings(
        R"({"build_mode":"release","game_server":"one.example","game_server2":"https://two.example","push_base":"one.example/kolu/"})");
    // The first host has no scheme and gets http; the second names https and keeps it. The push
    // base is treated the same way, keeps its path and closing slash, and serves both addresses
    // below.
    EXPECT_EQ(conf::game_server_address(), "http://one.example");
    EXPECT_EQ(conf::game_server_address2(), "https://two.example");
    EXPECT_EQ(conf::gcm_url(), "http://one.example/kolu/");
    EXPECT_EQ(conf::pay_url(), "http://one.example/kolu/");
}

TEST(conf, a_development_row_and_a_missing_second_host_use_the_first_server_twice) {
    for (const char* mode : {"dev", "release_mobile_android"}) {
        // The two modes reach the same answer in different ways. dev has a second host that is not
        // used, while the Android mode has an empty one, so the first host takes its place.
        kolu_test::game_settings settings(std::string("{\"build_mode\":\"") + mode +
                                          "\",\"game_server\":\"one.example\",\"game_server2\":" +
                                          (std::string(mode) == "dev" ? "\"two.example\"" : "\"\"") + "}");
        EXPECT_EQ(conf::game_server_address2(), "http://one.example") << mode;
    }
}

TEST(conf, an_unknown_or_missing_mode_and_an_unreadable_file_fall_back_to_the_shipped_row) {
    // An unknown name, a number where text is expected, and text that is no JSON at all.
    for (const char* text : {R"({"build_mode":"turbo"})", R"({"build_mode":7})", "not json"}) {
        kolu_test::game_settings settings(kolu_test::game_settings::raw_text{text});
        EXPECT_EQ(conf::version(), conf::MODE_RELEASE_MOBILE_ANDROID) << text;
        // The raw text stands in for the whole settings, so the key is empty as well. The fallback
        // supplies the mode, not the other shipped values.
        EXPECT_EQ(conf::CRYPTO_KEY(), "") << text;
    }
}

// Whether the shop sells for real money is the build's to say unless the
// settings say true or false; anything else is left to the build.
TEST(conf, real_money_sales_are_set_only_by_true_or_false) {
    struct row {
        const char* changes;
        // Empty means that the settings do not decide, which is not the same as false.
        std::optional<bool> sells;
    };
    // Only the JSON values true and false count. The text "yes" and the number 1 are not converted
    // and leave the option empty, just as when it is missing.
    const row rows[] = {
        {"{}", std::nullopt},
        {R"({"sells_for_real_money":true})", true},
        {R"({"sells_for_real_money":false})", false},
        {R"({"sells_for_real_money":"yes"})", std::nullopt},
        {R"({"sells_for_real_money":1})", std::nullopt},
    };
    for (const row& r : rows) {
        kolu_test::game_settings settings(r.changes);
        EXPECT_EQ(r.sells, conf::sells_for_real_money()) << r.changes;
    }
}

// A test's settings stand inside its fixture's: when they go, the fixture's
// are in force again.
TEST(conf, settings_inside_others_give_way_to_them_when_they_go) {
    kolu_test::game_settings outer(R"({"build_mode":"local"})");
    {
        // The inner settings change the mode and also add an option that the outer ones do not
        // have.
        kolu_test::game_settings inner(kolu_test::with_real_money_sales(R"({"build_mode":"dev"})"));
        EXPECT_EQ(conf::MODE_DEV, conf::version());
        EXPECT_EQ(true, conf::sells_for_real_money());
    }
    EXPECT_EQ(conf::MODE_LOCAL, conf::version());
    // The option has to become empty again and not keep the inner value, as the outer settings
    // never set it.
    EXPECT_EQ(std::nullopt, conf::sells_for_real_money());
}

TEST(conf, the_start_up_switches_can_be_changed_and_the_version_is_the_builds) {
    kolu_test::game_settings settings;
    // The setters write over what the settings gave. With the shipped row, use_server starts as
    // true and low spec as false, so both checks below see a real change.
    conf::set_cdnurl("file:///cache/");
    conf::set_use_server(false);
    conf::set_is_low_spec(true);
    EXPECT_EQ(conf::cdnurl(), "file:///cache/");
    EXPECT_FALSE(conf::use_server());
    EXPECT_TRUE(conf::is_low_spec());
    EXPECT_FALSE(conf::CURRENT_VERSION.empty());
    // Two dots mean that the version has three parts.
    EXPECT_EQ(std::count(conf::CURRENT_VERSION.begin(), conf::CURRENT_VERSION.end(), '.'), 2);
}

}  // namespace
