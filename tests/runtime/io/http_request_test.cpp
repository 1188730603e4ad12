/*
 * Drives rt::http_request through rt::http_client against a local test server, on a loop whose
 * clock is stepped by the test. A request is given a URL and sent, then loop turns are pumped
 * until its completion callback has filled an outcome. The cases check how often the callback ran,
 * in which turn, and what it carried, then often run further turns to catch a second report. The
 * last case builds its own loop, server and client, so that it can destroy the client while a
 * request is open.
 */
#include "runtime/io/http_request.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/io/http_client.h"
#include "support/http_test_server.h"

// A namespace of its own, so that its using-directive reaches no other
// file compiled in the same batch.
namespace http_request_cases {
namespace {

using namespace std::chrono_literals;

// What the completion callback has reported so far. The count shows a double report as 2, while
// the response and the turn are those of the newest call only.
struct outcome {
    int completions = 0;
    rt::http_response last;
    std::uint64_t turn = 0;
};

class http_request_test : public ::testing::Test {
protected:
    // The callback keeps a reference to in_outcome, so the outcome must stay alive for as long as
    // turns are run in which the request could complete.
    void watch(rt::http_request& in_request, outcome& in_outcome) {
        in_request.on_complete([this, &in_outcome](const rt::http_response& in_response) {
            ++in_outcome.completions;
            in_outcome.last = in_response;
            in_outcome.turn = loop_.turn();
        });
    }
    // Fits the first completion only. Once an outcome has counted one, this condition already
    // holds, so a later completion has to be awaited by its number.
    bool pump_until_done(const outcome& in_outcome) {
        return kolu_test::pump_until(loop_, [&] { return in_outcome.completions > 0; });
    }
    // Waits until the requests have reached the server, so that a cancel, a restart or a clock
    // step that follows meets a transfer under way and not one still to be sent.
    bool pump_until_received(std::size_t in_count) {
        return kolu_test::pump_until(loop_, [&] { return server_.received_count() >= in_count; });
    }
    // Turns in which a wrongly late callback would show up.
    void run_turns(int in_count) {
        for (int i = 0; i < in_count; ++i) loop_.run_turn();
    }

    // The order of the members matters: client_ is built from loop_ and therefore comes after it,
    // and being last it is destroyed before the server it talks to.
    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    kolu_test::http_test_server server_;
    rt::http_client client_{loop_};
};

TEST_F(http_request_test, get_completes_once_in_a_later_turn_and_can_be_sent_again) {
    server_.answer("/hello", {200, "hi there"});
    rt::http_request request(client_);
    outcome got;
    watch(request, got);
    request.set_url(server_.url("/hello"));

    // Noted before send(), so that the strict comparison below shows the callback ran neither
    // inside send() nor in the same turn.
    std::uint64_t sent_turn = loop_.turn();
    ASSERT_TRUE(request.send());
    EXPECT_TRUE(request.open());
    ASSERT_TRUE(pump_until_done(got));
    EXPECT_GT(got.turn, sent_turn);
    EXPECT_TRUE(got.last.ok());
    EXPECT_EQ(got.last.status, 200);
    EXPECT_EQ(got.last.body, "hi there");
    EXPECT_FALSE(request.open());
    run_turns(20);
    EXPECT_EQ(got.completions, 1);

    // A different body for the same path, so that the second answer cannot be mistaken for a
    // leftover of the first.
    server_.answer("/hello", {200, "again"});
    ASSERT_TRUE(request.send());
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return got.completions == 2; }));
    EXPECT_EQ(got.last.body, "again");
    ASSERT_EQ(server_.received_count(), 2u);
    EXPECT_EQ(server_.received()[0].method, "GET");
}

TEST_F(http_request_test, statuses_of_400_and_more_are_errors_that_keep_status_and_body) {
    server_.answer("/fail", {500, "oops"});
    server_.answer("/gone", {410, "gone away"});
    struct status_case {
        const char* path;
        long status;
        const char* body;
    };
    // No answer is set for "/unscripted", so this row relies on the test server's own reply of 404
    // with the body "not found".
    for (const auto& c : {status_case{"/fail", 500, "oops"}, status_case{"/gone", 410, "gone away"},
                          status_case{"/unscripted", 404, "not found"}}) {
        rt::http_request request(client_);
        outcome got;
        watch(request, got);
        request.set_url(server_.url(c.path));
        request.send();
        ASSERT_TRUE(pump_until_done(got)) << c.path;
        EXPECT_EQ(got.last.error, rt::http_error::status) << c.path;
        EXPECT_EQ(got.last.status, c.status) << c.path;
        EXPECT_EQ(got.last.body, c.body) << c.path;
        EXPECT_FALSE(got.last.message.empty()) << c.path;
    }
}

TEST_F(http_request_test, failures_to_reach_a_server_are_reported_by_kind) {
    // A server that is created and stopped again leaves an address where nothing listens, which
    // gives a refused connection without guessing at a free port.
    kolu_test::http_test_server closed;
    std::string closed_url = closed.url("/x");
    closed.stop();
    struct failure_case {
        std::string url;
        rt::http_error expected;
    };
    // The .invalid top-level domain is reserved and never resolves, so the dns row does not hang
    // on the state of a real host.
    const failure_case cases[] = {
        {closed_url, rt::http_error::connection_refused},
        {"http://kolu-test.invalid/x", rt::http_error::dns},
        // https to a plain HTTP server: the handshake cannot succeed.
        {"https://127.0.0.1:" + std::to_string(server_.port()) + "/x", rt::http_error::tls},
        // Addresses can come from server answers; only http(s) may be fetched.
        {"file:///etc/hostname", rt::http_error::bad_url},
        {"ftp://127.0.0.1/x", rt::http_error::bad_url},
        {"not a url", rt::http_error::bad_url},
    };
    for (const auto& c : cases) {
        rt::http_request request(client_);
        outcome got;
        watch(request, got);
        request.set_url(c.url);
        std::uint64_t sent_turn = loop_.turn();
        request.send();
        ASSERT_TRUE(pump_until_done(got)) << c.url;
        // Holds for the bad_url rows too: an address that is refused without any connection is
        // still reported through the loop and not from inside send().
        EXPECT_GT(got.turn, sent_turn) << c.url;
        EXPECT_EQ(got.last.error, c.expected) << c.url << ": " << got.last.message;
        // Status 0 stands for no HTTP answer at all, which tells these failures from
        // error::status, where the server did answer.
        EXPECT_EQ(got.last.status, 0) << c.url;
        EXPECT_TRUE(got.last.body.empty()) << c.url;
        run_turns(5);
        EXPECT_EQ(got.completions, 1) << c.url;
    }
}

TEST_F(http_request_test, https_refuses_a_certificate_nobody_vouches_for) {
    kolu_test::http_test_server untrusted(kolu_test::http_test_server::transport::tls);
    untrusted.answer("/secret", {200, "should not be read"});
    rt::http_request request(client_);
    outcome got;
    watch(request, got);
    request.set_url(untrusted.url("/secret"));
    request.send();
    ASSERT_TRUE(pump_until_done(got));
    EXPECT_EQ(got.last.error, rt::http_error::tls) << got.last.message;
    EXPECT_TRUE(got.last.body.empty());
    // No request counted at the server means the exchange ended at the handshake, before the path
    // was sent. An empty body alone would also fit an answer that was read and thrown away.
    EXPECT_EQ(untrusted.received_count(), 0u);
}

TEST_F(http_request_test, post_sends_the_form_in_order_as_utf8_and_no_body_without_fields) {
    server_.answer("/handler/login.php", {200, "ok|1"});
    rt::http_request request(client_);
    outcome got;
    watch(request, got);
    request.set_url(server_.url("/handler/login.php"));
    request.set_method(rt::http_method::post);
    rt::http_form form;
    form.add("uid", "42");
    form.add("name", "김코루");
    form.add("a", "x y&z=1");
    request.set_form(form);
    request.send();
    ASSERT_TRUE(pump_until_done(got));
    EXPECT_EQ(got.last.body, "ok|1");

    // The empty form replaces the earlier one while the method stays post, so the second request
    // is a POST with an empty body and not a GET.
    request.set_form({});
    request.send();
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return got.completions == 2; }));

    auto received = server_.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "POST");
    // The first syllable of the name is EA B9 80 in UTF-8 and so becomes %EA%B9%80. The space, &
    // and = inside the last value become %20, %26 and %3D; left bare, the & would start a new
    // field called z.
    EXPECT_EQ(received[0].body, "uid=42&name=%EA%B9%80%EC%BD%94%EB%A3%A8&a=x%20y%26z%3D1");
    using fields = std::vector<std::pair<std::string, std::string>>;
    // The body as decoded by the server gives back the original names and values in the order they
    // were added.
    EXPECT_EQ(received[0].form, (fields{{"uid", "42"}, {"name", "김코루"}, {"a", "x y&z=1"}}));
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].body, "");
}

TEST_F(http_request_test, cancel_and_destruction_stop_an_open_request_silently) {
    server_.answer("/silent", kolu_test::http_test_answer::silent());
    rt::http_request cancelled(client_);
    outcome got;
    watch(cancelled, got);
    cancelled.set_url(server_.url("/silent"));
    // Counted on the stepped clock. The step of 2000 ms further down goes well past both limits of
    // 1000 ms, so a timer left behind would fire and raise a count.
    cancelled.set_timeout_ms(1000);
    cancelled.send();

    auto destroyed = std::make_unique<rt::http_request>(client_);
    outcome destroyed_got;
    watch(*destroyed, destroyed_got);
    destroyed->set_url(server_.url("/silent"));
    destroyed->set_timeout_ms(1000);
    destroyed->send();

    ASSERT_TRUE(pump_until_received(2));
    cancelled.cancel();
    EXPECT_FALSE(cancelled.open());
    destroyed.reset();
    // Their time-outs must have gone with them.
    loop_.step_ms(2000);
    // Ends the connections the server still holds, so that a transfer that had outlived its
    // request would finish now and show up in the turns after.
    server_.stop();
    run_turns(20);
    EXPECT_EQ(got.completions, 0);
    EXPECT_EQ(destroyed_got.completions, 0);
}

TEST_F(http_request_test, restart_drops_the_open_transfer_and_sends_again) {
    server_.answer("/slow", kolu_test::http_test_answer::silent());
    rt::http_request request(client_);
    outcome got;
    watch(request, got);
    request.set_url(server_.url("/slow"));
    request.send();
    ASSERT_TRUE(pump_until_received(1));
    EXPECT_FALSE(request.send()) << "a second send while open must not start a second transfer";

    server_.answer("/slow", {200, "second"});
    request.restart();
    ASSERT_TRUE(pump_until_done(got));
    EXPECT_EQ(got.last.body, "second");
    server_.stop();  // the first, held transfer is released now
    run_turns(20);
    // Two requests reached the server but only one completion is reported: the transfer dropped by
    // restart() stays silent even when its connection ends.
    EXPECT_EQ(got.completions, 1);
    EXPECT_EQ(server_.received_count(), 2u);
}

TEST_F(http_request_test, time_out_on_the_runtime_clock_cancels_and_reports_once) {
    server_.answer("/silent", kolu_test::http_test_answer::silent());
    rt::http_request request(client_);
    outcome got;
    watch(request, got);
    request.set_url(server_.url("/silent"));
    request.set_timeout_ms(15000);
    request.send();
    ASSERT_TRUE(pump_until_received(1));

    // The steps add up to 14900 and then 15100 ms, so the limit of 15000 ms is bracketed by 100 ms
    // on either side.
    loop_.step_ms(14900);
    EXPECT_EQ(got.completions, 0);
    EXPECT_TRUE(request.open());
    loop_.step_ms(200);
    ASSERT_EQ(got.completions, 1);
    EXPECT_EQ(got.last.error, rt::http_error::timeout);
    EXPECT_FALSE(request.open());

    // The end of the held connection must not add a second report to the time-out already given.
    server_.stop();
    run_turns(20);
    EXPECT_EQ(got.completions, 1);
}

TEST_F(http_request_test, progress_counts_up_to_the_total_before_completion) {
    const std::string big(300 * 1024, 'k');
    server_.answer("/big", {200, big, "application/octet-stream"});
    rt::http_request request(client_);
    outcome got;
    watch(request, got);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> steps;
    // Starts at -1 to mean that no progress was reported. Each progress call stores the
    // completions counted by then, so a final 0 shows that even the last progress call came before
    // the completion.
    int completions_at_last_progress = -1;
    request.on_progress([&](std::uint64_t in_loaded, std::uint64_t in_total) {
        steps.emplace_back(in_loaded, in_total);
        completions_at_last_progress = got.completions;
    });
    request.set_url(server_.url("/big"));
    request.send();
    ASSERT_TRUE(pump_until_done(got));
    EXPECT_EQ(got.last.body.size(), big.size());

    ASSERT_FALSE(steps.empty());
    // The loaded count may repeat but must not fall. The last pair has to be 307200 of 307200,
    // which is 300 * 1024 bytes.
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i].first, steps[i - 1].first);
    EXPECT_EQ(steps.back(), std::make_pair(std::uint64_t{big.size()}, std::uint64_t{big.size()}));
    EXPECT_EQ(completions_at_last_progress, 0);
}

TEST_F(http_request_test, an_answer_body_longer_than_the_cap_fails_as_soon_as_the_cap_is_passed) {
    // Sixteen times the cap, so that the limit of half of it checked below is still eight caps:
    // room for what socket buffers take in, yet far from a full send.
    constexpr std::size_t HUGE_BODY = 16 * rt::http_request::MAX_BODY_BYTES;
    // With the length announced, the excess is known before the body arrives; without it, only the
    // bytes counted on the way can show it. The cap has to hold in both cases.
    struct too_long {
        const char* path;
        bool announce_length;
    };
    for (const too_long& c : {too_long{"/announced", true}, too_long{"/chunked", false}}) {
        kolu_test::http_test_answer answer;
        answer.streamed_bytes = HUGE_BODY;
        answer.announce_length = c.announce_length;
        server_.answer(c.path, answer);
    }
    // A body of exactly MAX_BODY_BYTES must still succeed: the cap is inclusive, and only the byte
    // after it is too much.
    kolu_test::http_test_answer at_cap;
    at_cap.streamed_bytes = rt::http_request::MAX_BODY_BYTES;
    server_.answer("/at_cap", at_cap);

    for (const char* path : {"/announced", "/chunked"}) {
        // The server's counter runs on over all its answers, so each round measures from the value
        // before its own request.
        const std::size_t sent_before = server_.streamed_bytes_sent();
        rt::http_request request(client_);
        outcome got;
        watch(request, got);
        request.set_url(server_.url(path));
        request.send();
        ASSERT_TRUE(pump_until_done(got)) << path;
        EXPECT_EQ(got.last.error, rt::http_error::too_large) << path << ": " << got.last.message;
        // What came in before the cap was passed is not handed over, so a caller cannot take a
        // cut-off body for a whole one.
        EXPECT_TRUE(got.last.body.empty()) << path;
        // What the server got out before the client hung up: the cap and
        // what the sockets' buffers held, never the whole body.
        EXPECT_LT(server_.streamed_bytes_sent() - sent_before, HUGE_BODY / 2) << path;
    }

    rt::http_request request(client_);
    outcome got;
    watch(request, got);
    request.set_url(server_.url("/at_cap"));
    request.send();
    ASSERT_TRUE(pump_until_done(got));
    EXPECT_TRUE(got.last.ok()) << got.last.message;
    EXPECT_EQ(got.last.body.size(), rt::http_request::MAX_BODY_BYTES);
}

TEST_F(http_request_test, a_completion_may_resend_or_destroy_its_request) {
    server_.answer("/hello", {200, "hi"});
    auto request = std::make_unique<rt::http_request>(client_);
    int completions = 0;
    // The first completion sends the same request again from inside its callback, the second
    // destroys it there. The lambda refers to the test's own pointer, and no statement follows the
    // reset(), since the request is gone by then.
    request->on_complete([&](const rt::http_response&) {
        if (++completions == 1)
            request->send();
        else
            request.reset();
    });
    request->set_url(server_.url("/hello"));
    request->send();
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return request == nullptr; }));
    run_turns(20);
    EXPECT_EQ(completions, 2);
}

TEST(http_request_client, a_closed_client_drops_open_requests_and_refuses_new_ones) {
    rt::loop& loop = rt::loop::reset(rt::clock::mode::stepped);
    kolu_test::http_test_server server;
    server.answer("/silent", kolu_test::http_test_answer::silent());
    // Held by pointer so that the client can be destroyed while a request made from it lives on.
    auto client = std::make_unique<rt::http_client>(loop);
    rt::http_request request(*client);
    std::vector<rt::http_response> got;
    request.on_complete([&](const rt::http_response& in_response) { got.push_back(in_response); });
    request.set_url(server.url("/silent"));
    request.send();
    ASSERT_TRUE(kolu_test::pump_until(loop, [&] { return server.received_count() == 1; }));

    client.reset();
    EXPECT_FALSE(request.open());
    server.stop();
    for (int i = 0; i < 20; ++i) loop.run_turn();
    EXPECT_TRUE(got.empty());

    // A send after the client is gone is answered with a transfer error in the next turn. The
    // request that was open when the client went away ended without a report, which is why exactly
    // one response is expected.
    request.send();
    loop.run_turn();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].error, rt::http_error::transfer);
}

}  // namespace
}  // namespace http_request_cases
