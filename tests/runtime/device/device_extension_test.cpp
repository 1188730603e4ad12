/*
 * Exercises the device layer: stored id, web links, logged requests, network status and clipboard.
 * Some calls answer twice, once through the return value and once as a status event delivered in a
 * later loop turn, so tests run a turn before reading the events. Link tests replace the process
 * launcher with a recorder, which lets them check the exact arguments without opening anything.
 * The base fixture supplies the loop, the captured log and the storage folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "device_fixture.h"
#include "runtime/device/device_extension.h"

namespace {

class device_extension_test : public test_device::device_fixture {
protected:
    // A device whose web pages are recorded instead of opened.
    rt::device_extension recording_device() {
        // The launcher captures the fixture, so a device made here must not outlive the test. The
        // result flag is read at each call, which lets a test change it before or after making the
        // device.
        return rt::device_extension({}, [this](const std::vector<std::string>& in_argv) {
            spawned_.push_back(in_argv);
            return spawn_succeeds_;
        });
    }

    std::vector<std::vector<std::string>> spawned_;
    bool spawn_succeeds_ = true;
};

TEST_F(device_extension_test, the_device_id_is_made_once_and_kept_across_starts) {
    std::string first;
    {
        // The inner scope ends this device, so the one made later can only know the id from
        // storage.
        rt::device_extension device({});
        const auto id = device.get_uuid();
        ASSERT_TRUE(id);
        // The pattern is that of a random (version 4) UUID: the third group starts with 4 and the
        // fourth with 8, 9, a or b.
        EXPECT_TRUE(std::regex_match(*id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << *id;
        EXPECT_EQ(id, device.get_uuid());
        first = *id;
    }
    rt::device_extension restarted({});
    EXPECT_EQ(first, restarted.get_uuid());
    EXPECT_TRUE(std::filesystem::exists(storage_dir() / "device_id.json"));
}

TEST_F(device_extension_test, a_damaged_stored_id_is_replaced_and_an_unkeepable_one_is_none) {
    std::filesystem::create_directories(storage_dir());
    std::ofstream(storage_dir() / "device_id.json") << R"({"uuid":"not an id"})";
    const auto replaced = rt::device_extension({}).get_uuid();
    ASSERT_TRUE(replaced);
    EXPECT_NE("not an id", *replaced);
    // A new device must read back the replacement, which shows the damaged file was overwritten
    // and not just ignored.
    EXPECT_EQ(replaced, rt::device_extension({}).get_uuid());

    // Storage that cannot be written: an id that would change on every start is no id.
    std::filesystem::remove_all(storage_dir());
    // A plain file at the folder's path makes creating the folder fail. The existing folder has to
    // be removed first for the file to take its name.
    std::ofstream(storage_dir()) << "a file where the folder should be";
    EXPECT_FALSE(rt::device_extension({}).get_uuid());
}

TEST_F(device_extension_test, answers_arrive_as_status_events_in_a_later_turn) {
    auto device = recording_device();
    test_device::status_recorder statuses(device);
    const auto id = device.get_uuid();
    device.web_show("https://example.com/doc/service_cn.html");
    device.web_show("file:///etc/passwd");
    // The direct calls have already returned, but events wait for the loop, so a listener is not
    // called back in the middle of a request.
    EXPECT_TRUE(statuses.seen().empty());

    loop_.run_turn();
    // Events keep the order of the calls, and a refused address is reported as an event too, not
    // only through the return value.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"result", "get_uuid|" + *id}, {"result", "web_show|ok"}, {"result", "web_show|refused"}};
    EXPECT_EQ(expected, statuses.seen());
}

TEST_F(device_extension_test, an_answer_due_after_the_device_is_gone_is_dropped) {
    {
        auto device = recording_device();
        // The queued answer is still waiting when the scope destroys the device.
        device.web_show("https://example.com");
    }
    loop_.run_turn();  // ASan proves nothing runs into the freed device
}

TEST_F(device_extension_test, only_web_pages_and_the_store_link_reach_the_opener_as_one_argument) {
    auto device = recording_device();
    // A web address may contain quotes, spaces or semicolons and still open, but needs something
    // after the scheme. The scheme may be in capitals, while a leading space is refused. The store
    // link has to match in full: the same link with ";rm" added is turned away.
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"http://example.com/notice?id=3", true},
        {"HTTPS://example.com", true},
        {"https://x;rm", true},
        {"https://x\" && rm -rf ~ #", true},
        {"market://details?id=com.peko.kolu", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/a", false},
        {"/etc/passwd", false},
        {"https://", false},
        {"", false},
        {"market://details?id=com.peko.kolu;rm", false},
        {"market://search?q=kolu", false},
        {" https://example.com", false},
    };
    for (const auto& c : cases) {
        // Records from the previous address must go, or a refusal would appear to have launched
        // something.
        spawned_.clear();
        EXPECT_EQ(c.opens, device.web_show(c.address)) << c.address;
        if (c.opens) {
            // The address must be one unchanged element of the argument list. For the entry with a
            // quote and &&, that means the text is not split into further arguments.
            EXPECT_EQ((std::vector<std::vector<std::string>>{{"xdg-open", c.address}}), spawned_) << c.address;
        } else {
            EXPECT_TRUE(spawned_.empty()) << c.address;
            // The quotes are part of the searched text, so the empty address has something to
            // match as well.
            EXPECT_TRUE(log_mentions(std::string("refused \"") + c.address + "\"")) << c.address;
        }
    }
}

TEST_F(device_extension_test, an_opener_that_cannot_start_is_a_refusal) {
    // The address itself is acceptable here; only the launch fails. The caller sees the same
    // refusal as for a bad address.
    spawn_succeeds_ = false;
    auto device = recording_device();
    test_device::status_recorder statuses(device);
    EXPECT_FALSE(device.web_show("https://example.com"));
    loop_.run_turn();
    ASSERT_EQ(1u, statuses.seen().size());
    EXPECT_EQ("web_show|refused", statuses.seen()[0].second);
}

TEST_F(device_extension_test, vibrations_and_notifications_are_logged) {
    rt::device_extension device({});
    device.vibration(50);
    device.schedule_notification("Hearts full", "Come back and play", 1800);
    device.cancel_notifications();
    EXPECT_TRUE(log_mentions("vibration 50 ms"));
    EXPECT_TRUE(log_mentions("1800 s: Hearts full / Come back and play"));
    EXPECT_TRUE(log_mentions("notifications cancelled"));
}

TEST_F(device_extension_test, the_server_settings_leave_no_trace) {
    rt::device_extension device({});
    device.server_info({"", "http://push.example", "apple", "", 0, true, "K3y0fTheT4bles!!", "1v0fTheT4bles!!!",
                        "http://pay.example"});
    // Something has to be logged, or the loop below would pass without checking a single line.
    ASSERT_FALSE(log_.empty());
    for (const auto& line : log_) {
        // The search leaves off the closing marks of each value, so a line that shows only the
        // shortened text is caught too.
        EXPECT_EQ(std::string::npos, line.find("K3y0fTheT4bles")) << line;
        EXPECT_EQ(std::string::npos, line.find("1v0fTheT4bles")) << line;
    }
    // Work put off to a later turn gets its chance to write before the folders are scanned.
    loop_.run_turn();
    // The scan starts one level above the storage folder, and a single entry of whatever kind
    // counts as a failure.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(storage_dir().parent_path()))
        ADD_FAILURE() << "server_info wrote " << entry.path();
}

TEST_F(device_extension_test, network_status_is_answered_at_once_from_the_settings) {
    rt::device_settings none, server, mobile;
    server.game_server = "http://127.0.0.1:9000";
    mobile.game_server = "http://127.0.0.1:9000";
    // Both settings name the same server, so the different answers, 2 and 1, show that the
    // override wins over the value derived from the server.
    mobile.network_status_override = 1;
    EXPECT_EQ(0, rt::device_extension(none).network_status());
    EXPECT_EQ(2, rt::device_extension(server).network_status());
    EXPECT_EQ(1, rt::device_extension(mobile).network_status());
}

TEST_F(device_extension_test, the_clipboard_holds_only_the_last_text_put) {
    rt::device_extension device({});
    device.clipboard().put_text("COUPON-1234");
    EXPECT_EQ("COUPON-1234", device.clipboard().text());
    // Empty text is stored like other text and replaces the coupon; it is not ignored as missing
    // input.
    device.clipboard().put_text("");
    EXPECT_EQ("", device.clipboard().text());
}

}  // namespace
