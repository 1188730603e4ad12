// Resends after a failure or a silence, and telling the player when the
// server keeps failing.
#include "http_connect_fixture.h"

namespace {

using kolu_test::game_server_answer;
using logic::network::http_connect;
using answers = std::vector<std::vector<std::string>>;

// The popup is stood in for by two counters and the retry function last handed over, so a test can
// check how often it was shown and hidden, and can press retry itself by calling retry_().
class http_connect_resend : public kolu_test::http_connect_fixture {
protected:
    void SetUp() override {
        http_connect_fixture::SetUp();
        queue().set_network_error_popup(
            [this](http_connect::retry_fn in_retry) {
                ++shown_;
                retry_ = std::move(in_retry);
            },
            [this] { ++hidden_; });
    }

    int shown_ = 0;
    int hidden_ = 0;
    http_connect::retry_fn retry_;
};

TEST_F(http_connect_resend, a_request_failing_three_times_is_answered_once_and_the_player_told_after_the_third) {
    for (int i = 0; i < 3; ++i) first_->queue_answer("slow_req", game_server_answer::error(500));
    first_->queue_answer("slow_req", game_server_answer::enciphered("x|ok"));
    second_->set_answer("next_req", game_server_answer::enciphered("x|next"));
    answers got;
    double answered_at = -1;
    queue().send("slow_req", rt::http_form{}, [&](const std::vector<std::string>& in_answer) {
        got.push_back(in_answer);
        answered_at = loop_.time().now_ms();
    }, true);
    queue().send("next_req", rt::http_form{}, keep(got), true);

    for (int failure = 1; failure <= 3; ++failure) {
        ASSERT_TRUE(pass_resend_delay()) << failure;
        // The third failure in a row is the threshold: shown_ stays 0 after the first and the
        // second failure and becomes 1 with the third.
        EXPECT_EQ(shown_, failure == 3 ? 1 : 0) << failure;
        // next_req waits behind slow_req, so nothing may reach the second host while the head of
        // the queue is still failing.
        EXPECT_TRUE(second_->received().empty());
    }
    ASSERT_TRUE(pump([&] { return got.size() == 2; }));

    EXPECT_EQ(got, (answers{{"x", "ok"}, {"x", "next"}}));
    // Each of the three failures costs one resend delay before the next try, so the answer is due
    // at about three delays, give or take 20 ms. The clock is compared as an absolute value, which
    // counts on the loop's time starting near 0.
    EXPECT_NEAR(answered_at, 3 * http_connect::RESEND_DELAY_MS, 20);
    // Three failed sends and the one that was answered make 4.
    EXPECT_EQ(first_->received("slow_req").size(), 4u);
    EXPECT_EQ(second_->received("next_req").size(), 1u);
    EXPECT_EQ(shown_, 1);
    EXPECT_EQ(hidden_, 1) << "the answer closes the popup; the next answer has none to close";
    EXPECT_TRUE(traced("[http_connect] onError : "));
}

TEST_F(http_connect_resend, an_answer_longer_than_the_body_cap_is_a_failed_request_and_sent_again) {
    // One byte over the cap is the shortest answer that must be refused.
    first_->queue_answer("big_req", game_server_answer::raw(std::string(rt::http_request::MAX_BODY_BYTES + 1, 'k')));
    first_->queue_answer("big_req", game_server_answer::enciphered("x|ok"));
    answers got;
    queue().send("big_req", rt::http_form{}, keep(got), true);

    ASSERT_TRUE(pass_resend_delay());
    EXPECT_TRUE(got.empty()) << "the long answer reaches no callback";
    ASSERT_TRUE(pump([&] { return got.size() == 1; }));
    EXPECT_EQ(got, (answers{{"x", "ok"}}));
    EXPECT_EQ(first_->received("big_req").size(), 2u);
    EXPECT_TRUE(traced("[http_connect] onError : the answer is longer than"));
}

TEST_F(http_connect_resend, a_silent_request_is_sent_again_with_its_open_transfer_cancelled_every_time) {
    first_->queue_answer("silent_req", game_server_answer::held("x|first"));
    first_->queue_answer("silent_req", game_server_answer::held("x|second"));
    first_->queue_answer("silent_req", game_server_answer::enciphered("x|third"));
    second_->set_answer("next_req", game_server_answer::enciphered("x|next"));
    answers got;
    queue().send("silent_req", rt::http_form{}, keep(got), true);

    for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
        // Each round begins once the host has the request, so the silence is measured from an open
        // transfer and not from one still connecting.
        ASSERT_TRUE(pump([&] { return first_->received_count() == attempt; }));
        step_past(http_connect::CONNECTION_CHECK_MS);
        // Noticing the silence sends nothing by itself; the next attempt needs the resend delay to
        // pass as well.
        EXPECT_EQ(first_->received_count(), attempt);
        step_past(http_connect::RESEND_DELAY_MS);
    }
    ASSERT_TRUE(pump([&] { return got.size() == 1; }));
    // The held answers now go to transfers that were closed.
    first_->release_held();
    // A further request gives a late "first" or "second" the chance to show up in got, which must
    // hold the third answer and this one alone.
    queue().send("next_req", rt::http_form{}, keep(got), true);
    ASSERT_TRUE(pump([&] { return got.size() == 2; }));

    EXPECT_EQ(got, (answers{{"x", "third"}, {"x", "next"}}));
    EXPECT_EQ(first_->received("silent_req").size(), 3u);
}

TEST_F(http_connect_resend, the_popup_retry_sends_the_head_at_once) {
    for (int i = 0; i < 3; ++i) first_->queue_answer("slow_req", game_server_answer::error(503));
    first_->queue_answer("slow_req", game_server_answer::enciphered("x|ok"));
    answers got;
    queue().send("slow_req", rt::http_form{}, keep(got), true);
    ASSERT_TRUE(pass_resend_delay());
    ASSERT_TRUE(pass_resend_delay());
    // Only the first two failures have their delay passed. Here the wait ends as the popup shows,
    // so the resend for the third failure is still pending when the player retries.
    ASSERT_TRUE(pump([&] { return shown_ == 1; }));

    const double asked_at = loop_.time().now_ms();
    retry_();
    ASSERT_TRUE(pump([&] { return got.size() == 1; }));
    // The loop's time has not moved between the retry and the answer, so the retry waited for no
    // delay.
    EXPECT_EQ(loop_.time().now_ms(), asked_at);
    EXPECT_EQ(hidden_, 1);
    // The resend that was pending when the player retried is gone.
    loop_.step_ms(2 * http_connect::RESEND_DELAY_MS);
    // Three refusals and the retried send make 4; a pending resend that outlived the retry would
    // have made it 5 within the two delays just stepped.
    EXPECT_EQ(first_->received("slow_req").size(), 4u);
}

TEST_F(http_connect_resend, an_https_host_is_verified_and_a_self_signed_one_never_answers) {
    kolu_test::http_test_server tls(kolu_test::http_test_server::transport::tls);
    tls.answer("/kolu_and/handler/a_req.php", {200, "x|ok"});
    // Both host addresses lead to the TLS server, so a change of host cannot find one that
    // answers.
    use_build(DEBUG_BUILD, tls.url(""), tls.url(""));
    answers got;
    queue().send("a_req", rt::http_form{}, keep(got), true);
    ASSERT_TRUE(pass_resend_delay());
    ASSERT_TRUE(pass_resend_delay());
    // Waiting for the third refusal leaves no transfer open when the server goes.
    ASSERT_TRUE(pump([&] { return shown_ == 1; }));

    EXPECT_TRUE(got.empty());
    // The certificate is refused during the handshake, before the request is written, so the
    // server counts none although it has a good answer ready.
    EXPECT_EQ(tls.received_count(), 0u);
}

}  // namespace
