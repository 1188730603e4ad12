// A bounded request (a run's start or end) against a server that keeps
// failing: it is tried three times, each transfer cut off by the body cap
// or the silence timer, then given up and its caller told; the
// network-error popup never covers it, and the queue goes on.
#include "http_connect_fixture.h"

namespace {

using kolu_test::game_server_answer;
using logic::network::http_connect;
using answers = std::vector<std::vector<std::string>>;

class http_connect_bounded : public kolu_test::http_connect_fixture {
protected:
    void SetUp() override {
        http_connect_fixture::SetUp();
        // The base SetUp must run first. The callbacks capture this fixture, and the base TearDown
        // replaces them before it goes away.
        queue().set_network_error_popup([this](http_connect::retry_fn) { ++shown_; }, [this] { ++hidden_; });
    }

    // Sends the bounded request, then a plain one behind it.
    void send_both() {
        // The two requests take the hosts in turn: run_req goes to first_ and next_req to second_.
        // A retry stays on its host, which is why all three tries are counted on first_. Both
        // share got_, so a wrongly delivered run_req answer would show up there.
        ASSERT_TRUE(queue().send_bounded("run_req", rt::http_form{}, keep(got_), [this] { ++given_up_; }));
        ASSERT_TRUE(queue().send("next_req", rt::http_form{}, keep(got_), true));
    }

    int shown_ = 0;
    int hidden_ = 0;
    int given_up_ = 0;
    answers got_;
};

TEST_F(http_connect_bounded, a_request_answered_500_cut_off_or_endlessly_is_given_up_after_three_tries) {
    struct failing {
        const char* name;
        game_server_answer answer;
        const char* traced;
    };
    const failing cases[] = {
        {"500", game_server_answer::error(500), "HTTP status 500"},
        {"connection cut", game_server_answer::cut_off(), "onError : "},
        {"endless body", game_server_answer::endless_body(), "the answer is longer than"},
    };
    for (const failing& c : cases) {
        SCOPED_TRACE(c.name);
        got_.clear();
        given_up_ = 0;
        traces_.clear();
        first_->set_answer("run_req", c.answer);
        second_->set_answer("next_req", game_server_answer::enciphered("x|next"));
        // The server's record is not cleared between cases, so the tries are counted as a
        // difference: 0, 3 and 6 are already there when the three cases begin.
        const std::size_t sent_before = first_->received("run_req").size();
        send_both();
        // Three tries have two gaps, hence two resend delays; the third failure gives up without
        // another wait.
        ASSERT_TRUE(pass_resend_delay());
        ASSERT_TRUE(pass_resend_delay());
        ASSERT_TRUE(pump([&] { return 1 == given_up_; }));
        ASSERT_TRUE(pump([&] { return 1 == got_.size(); }));

        EXPECT_EQ(first_->received("run_req").size() - sent_before, 3u);
        EXPECT_EQ(got_, (answers{{"x", "next"}})) << "only the request behind it was answered";
        EXPECT_EQ(shown_, 0);
        EXPECT_TRUE(traced(c.traced));
        EXPECT_TRUE(traced("gave up run_req after 3 tries"));
        // Five further check periods would bring out any timer still armed for the abandoned
        // request.
        loop_.step_ms(5 * http_connect::CONNECTION_CHECK_MS);
        EXPECT_EQ(first_->received("run_req").size() - sent_before, 3u) << "nothing is resent afterwards";
    }
}

TEST_F(http_connect_bounded, a_silent_server_is_given_up_at_the_third_silence_and_its_late_answer_reaches_nobody) {
    first_->set_answer("run_req", game_server_answer::held("x|late"));
    second_->set_answer("next_req", game_server_answer::enciphered("x|next"));
    send_both();
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        // The clock moves only once the try has arrived, so the silence being timed belongs to
        // this attempt. Only run_req reaches first_, so its total count equals the attempt number.
        ASSERT_TRUE(pump([&] { return first_->received_count() == attempt; }));
        step_past(http_connect::CONNECTION_CHECK_MS);
        // No resend follows the third silence, so there is no delay to pass; the caller has been
        // told by then.
        if (attempt < 3) step_past(http_connect::RESEND_DELAY_MS);
    }
    EXPECT_EQ(given_up_, 1);
    ASSERT_TRUE(pump([&] { return 1 == got_.size(); }));
    // The held answers are let go only after the next request is done, and the turns give them
    // time to arrive where nobody listens any more.
    first_->release_held();
    for (int turn = 0; turn < 50; ++turn) loop_.run_turn();

    EXPECT_EQ(got_, (answers{{"x", "next"}}));
    EXPECT_EQ(first_->received("run_req").size(), 3u);
    EXPECT_EQ(shown_, 0);
}

TEST_F(http_connect_bounded, a_bounded_request_answered_at_its_last_try_is_taken_and_not_given_up) {
    // Queued answers are used up one per try: two different kinds of failure, then a good answer
    // on the last permitted try.
    first_->queue_answer("run_req", game_server_answer::error(500));
    first_->queue_answer("run_req", game_server_answer::cut_off());
    first_->queue_answer("run_req", game_server_answer::enciphered("x|ok"));
    second_->set_answer("next_req", game_server_answer::enciphered("x|next"));
    send_both();
    ASSERT_TRUE(pass_resend_delay());
    ASSERT_TRUE(pass_resend_delay());
    ASSERT_TRUE(pump([&] { return 2 == got_.size(); }));
    // The order shows that next_req waited through all the retries instead of overtaking.
    EXPECT_EQ(got_, (answers{{"x", "ok"}, {"x", "next"}}));
    EXPECT_EQ(given_up_, 0);
}

}  // namespace
