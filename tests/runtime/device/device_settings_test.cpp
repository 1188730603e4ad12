/*
 * Checks how parsed JSON becomes device settings, using literal documents without a fixture or a
 * loop. The network status is worked out by a method from two keys, while the store answers are
 * plain text fields with a default.
 */
#include <gtest/gtest.h>

#include "runtime/device/device_settings.h"

namespace {

TEST(device_settings_test, network_status_comes_from_the_server_setting_or_its_override) {
    // An override of 0 still counts as given: with a server present it yields 0, not 2. The number
    // 7 is passed over, so the server gives 2; the text "2" is passed over too, and with no server
    // the result is 0. A top-level array behaves like an empty object.
    const struct {
        const char* settings;
        int expected;
    } cases[] = {
        {R"({})", 0},
        {R"({"game_server":""})", 0},
        {R"({"game_server":"http://127.0.0.1:8080"})", 2},
        {R"({"network_status":1})", 1},
        {R"({"game_server":"http://127.0.0.1:8080","network_status":0})", 0},
        // Out of range or of the wrong type: ignored, the server rule applies.
        {R"({"game_server":"http://h","network_status":7})", 2},
        {R"({"network_status":"2"})", 0},
        {R"({"game_server":5})", 0},
        {R"([1,2])", 0},
    };
    for (const auto& c : cases) {
        const auto settings = rt::device_settings::from_json(nlohmann::ordered_json::parse(c.settings));
        EXPECT_EQ(c.expected, settings.network_status()) << c.settings;
    }
}

TEST(device_settings_test, store_answers_default_to_ok_and_take_any_scripted_text) {
    const auto plain = rt::device_settings::from_json(nlohmann::ordered_json::object());
    EXPECT_EQ("ok", plain.store_purchase_answer);
    EXPECT_EQ("ok", plain.store_login_answer);

    const auto scripted = rt::device_settings::from_json(
        nlohmann::ordered_json::parse(R"({"store_purchase_answer":"cancel","store_login_answer":"fail"})"));
    EXPECT_EQ("cancel", scripted.store_purchase_answer);
    EXPECT_EQ("fail", scripted.store_login_answer);
}

}  // namespace
