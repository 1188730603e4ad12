/*
 * Checks how the installed session link ties the session to the current platform: init is called
 * before a login goes out, and init_additional_api after one that succeeded. A recording platform
 * appends each call to a list owned by the fixture, and the tests compare the whole list, so a
 * missing, extra or misplaced call fails.
 */
#include "platform/session_link.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/Session.h"
#include "logic/session_fixture.h"
#include "platform/concrete_class/platform_none.h"
#include "platform/platform_enum.h"
#include "platform/platform_mgr.h"

namespace {

// The platform without a social network that writes down what the session
// asks of it, and how many requests the server had seen by then.
class recording_platform : public platform::concrete_class::platform_none {
public:
    // Both arguments are kept as references, so the list and the server have to outlive every call
    // made to this platform.
    recording_platform(std::vector<std::string>& out_calls, const kolu_test::game_server& in_server)
        : calls_(out_calls), server_(in_server) {}

    bool init() override {
        // The request count turns order into text: a login that reached the server before init
        // would make the first entry read 1 instead of 0.
        calls_.push_back("init after " + std::to_string(server_.received_count()) + " requests");
        return true;
    }
    bool init_additional_api(const std::string& in_uid, unsigned in_db_index) override {
        calls_.push_back("init_additional_api " + in_uid + " " + std::to_string(in_db_index));
        return false;
    }

private:
    std::vector<std::string>& calls_;
    const kolu_test::game_server& server_;
};

class session_link_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since server_ is dereferenced just below.
        session_fixture::SetUp();
        platform::platform_mgr::getInstance().set_platform(platform::platform_enum::TYPE_NONE,
                                                           std::make_unique<recording_platform>(calls_, *server_));
        platform::session_link::install();
    }

    std::vector<std::string> calls_;
};

TEST_F(session_link_test, the_platform_starts_before_each_login_and_hears_the_player_after_it) {
    log_in("u1");
    EXPECT_EQ(calls_, (std::vector<std::string>{"init after 0 requests", "init_additional_api u1 7"}));

    // A refused attempt starts the platform again and adds nothing after it.
    logic::Session::getInstance().reset();
    // The refusal has to be queued before initialize() starts the attempt that will receive it.
    // The popup is the sign that the refusal has arrived. In the last entry, the 1 counts the
    // request of the first login, so init ran before the second one reached the server.
    server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|fail|closed"));
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([&] { return !popups_.empty(); }));
    EXPECT_EQ(calls_, (std::vector<std::string>{"init after 0 requests", "init_additional_api u1 7",
                                                "init after 1 requests"}));
}

}  // namespace
