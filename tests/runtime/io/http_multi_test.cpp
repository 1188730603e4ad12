// The count of transfers still owed an answer, over every client of a
// loop, and the wait on their sockets: what a driver of a stepped clock
// asks before it lets game time run on.
#include "runtime/io/http_multi.h"

#include <gtest/gtest.h>

#include <chrono>

#include "runtime/io/http_client.h"
#include "runtime/io/http_request.h"
#include "support/http_test_server.h"

// A namespace of its own, so that its using-directive reaches no other
// file compiled in the same batch.
namespace http_multi_cases {
namespace {

using namespace std::chrono_literals;

TEST(http_multi, counts_open_transfers_until_their_answers_are_in_and_never_calls_back_meanwhile) {
    rt::loop& loop = rt::loop::reset(rt::clock::mode::stepped);
    kolu_test::http_test_server server;
    server.answer("/quick", {200, "hi"});
    server.answer("/silent", kolu_test::http_test_answer::silent());
    rt::http_client pictures(loop);
    rt::http_client queue(loop);
    rt::loop elsewhere(rt::clock::mode::stepped);
    rt::http_client other(elsewhere);
    EXPECT_EQ(0u, rt::http_multi::unanswered_on(loop));
    rt::http_multi::wait_on(loop, 1h);  // nothing open: returns at once

    int completions = 0;
    rt::http_request quick(pictures);
    quick.set_url(server.url("/quick"));
    quick.on_complete([&](const rt::http_response&) { ++completions; });
    rt::http_request silent(queue);
    silent.set_url(server.url("/silent"));
    rt::http_request unrelated(other);
    unrelated.set_url(server.url("/silent"));
    ASSERT_TRUE(quick.send());
    ASSERT_TRUE(silent.send());
    ASSERT_TRUE(unrelated.send());
    EXPECT_EQ(2u, rt::http_multi::unanswered_on(loop)) << "both clients of the loop, not the other loop's";

    // Without a single turn, the quick answer comes in; the silent one stays.
    const std::uint64_t turn = loop.turn();
    const auto deadline = std::chrono::steady_clock::now() + kolu_test::SOCKET_WAIT;
    while (rt::http_multi::unanswered_on(loop) > 1 && std::chrono::steady_clock::now() < deadline)
        rt::http_multi::wait_on(loop, 50ms);
    EXPECT_EQ(1u, rt::http_multi::unanswered_on(loop));
    EXPECT_EQ(turn, loop.turn());
    EXPECT_EQ(0, completions) << "the answer is reported by a turn, never by the count";
    ASSERT_TRUE(kolu_test::pump_until(loop, [&] { return 1 == completions; }));
    EXPECT_TRUE(silent.open());

    silent.cancel();
    EXPECT_EQ(0u, rt::http_multi::unanswered_on(loop));
    server.stop();
}

}  // namespace
}  // namespace http_multi_cases
