// A frame of the stepped test app waits in wall time for a server that is
// slow to answer, so a request's time-out on the stepped clock cannot run
// out ahead of the socket; an answer the server holds on purpose lets the
// clock run, so silences still end in their time-outs.
#include <gtest/gtest.h>

#include <chrono>

#include "runtime/core/loop.h"
#include "runtime/io/http_client.h"
#include "runtime/io/http_request.h"
#include "support/app/stepped_app.h"
#include "support/http_test_server.h"

namespace {

using namespace std::chrono_literals;

TEST(stepped_frames, wait_for_a_slow_server_but_let_a_held_answer_time_out) {
    kolu_test::stepped_app phone;
    kolu_test::http_test_server server;
    kolu_test::http_test_answer slow{200, "late"};
    slow.delay = 300ms;
    server.answer("/slow", slow);
    server.answer("/held", kolu_test::http_test_answer::silent());
    rt::http_client client(rt::loop::current());
    rt::http_request request(client);
    int completions = 0;
    rt::http_response last;
    request.on_complete([&](const rt::http_response& in_response) {
        ++completions;
        last = in_response;
    });
    request.set_timeout_ms(100);

    // Thirty frames are half a second of game time, far past the time-out:
    // the answer still comes first, as the clock waits for it.
    request.set_url(server.url("/slow"));
    ASSERT_TRUE(request.send());
    for (int frame = 0; frame < 30 && 0 == completions; ++frame) phone.frame();
    ASSERT_EQ(1, completions);
    EXPECT_TRUE(last.ok()) << last.message;
    EXPECT_EQ("late", last.body);

    request.set_url(server.url("/held"));
    ASSERT_TRUE(request.send());
    for (int frame = 0; frame < 30 && 1 == completions; ++frame) phone.frame();
    ASSERT_EQ(2, completions);
    EXPECT_EQ(rt::http_error::timeout, last.error);
    server.stop();
}

}  // namespace
