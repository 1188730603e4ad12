// How answers are trimmed, deciphered, split and traced.
#include "http_connect_fixture.h"

namespace {

using kolu_test::game_server_answer;
using logic::network::http_connect;
using answers = std::vector<std::vector<std::string>>;

class http_connect_answer : public kolu_test::http_connect_fixture {};

TEST(http_connect_trim, removes_at_most_one_of_each_line_end_and_one_trailing_bar) {
    struct trim_case {
        std::string in;
        std::string out;
    };
    // Order explains the odd rows. At the front one CR goes first and then one LF, so CR LF
    // vanishes, while LF CR loses only its LF. At the end one LF goes, then one CR, then one bar.
    // Spaces are never touched.
    const trim_case cases[] = {
        {"x|ok|5|\r\n", "x|ok|5"},
        {"x|ok||", "x|ok|"},
        {"\r\nx|ok", "x|ok"},
        {"\n\rx|ok", "\rx|ok"},
        {"\r\rx|ok\n\n", "\rx|ok\n"},
        {" x|ok \r\n", " x|ok "},
        {"|", ""},
        {"", ""},
        {"\r\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(http_connect::retrieve_exception(c.in), c.out) << c.in;
}

TEST_F(http_connect_answer, plain_enciphered_empty_and_broken_answers_reach_the_callback_split_on_bars) {
    struct answer_case {
        const char* name;
        game_server_answer answer;
        std::vector<std::string> split;
    };
    // Trimming comes before splitting: "x|ok||" loses one bar, and the remaining "x|ok|" yields an
    // empty third field. An empty or undecipherable answer still reaches the callback, as a single
    // empty field and not as an empty list. The last row is valid Base64, but its four characters
    // decode to three bytes, which is no whole cipher block.
    const std::vector<answer_case> cases = {
        {"plain with CR LF", game_server_answer::raw("x|ok|5|\r\n"), {"x", "ok", "5"}},
        {"plain, one trailing bar removed", game_server_answer::raw("x|ok||"), {"x", "ok", ""}},
        {"plain starting LF CR", game_server_answer::raw("\n\rx|ok"), {"\rx", "ok"}},
        {"enciphered with CR LF", game_server_answer::enciphered("x|ok|5|", "\r\n"), {"x", "ok", "5"}},
        {"enciphered, deciphered text trimmed", game_server_answer::enciphered("x|ok|5\r\n"), {"x", "ok", "5"}},
        {"empty body", game_server_answer::raw(""), {""}},
        {"not Base64", game_server_answer::raw("not-base64!"), {""}},
        {"Base64 but not whole blocks", game_server_answer::raw("YWJj"), {""}},
    };
    // The requests take the two hosts in turn.
    for (std::size_t i = 0; i < cases.size(); ++i)
        (i % 2 == 0 ? first_ : second_)->queue_answer("answer_req", cases[i].answer);
    answers got;
    // All requests are queued at once. They are answered in the order sent, which is what lets
    // got[i] be compared with cases[i].
    for (std::size_t i = 0; i < cases.size(); ++i) queue().send("answer_req", rt::http_form{}, keep(got), true);
    ASSERT_TRUE(pump([&] { return got.size() == cases.size(); }));
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(got[i], cases[i].split) << cases[i].name;
    EXPECT_TRUE(traced("[http_connect] decrypt error!"));
}

TEST_F(http_connect_answer, an_answer_without_a_callback_is_not_read) {
    int hidden = 0;
    queue().set_network_error_popup([](http_connect::retry_fn) {}, [&] { ++hidden; });
    // This body would leave a decrypt error in the traces if it were read, so the absence of that
    // trace shows that it was not.
    first_->set_answer("quiet_req", game_server_answer::raw("not-base64!"));
    second_->set_answer("next_req", game_server_answer::enciphered("x|next"));
    answers got;
    queue().send("quiet_req", rt::http_form{}, {}, true);
    queue().send("next_req", rt::http_form{}, keep(got), true);
    // The queue sends one request at a time, so the second answer also proves that the first
    // request is finished.
    ASSERT_TRUE(pump([&] { return got.size() == 1; }));

    EXPECT_EQ(got[0], (std::vector<std::string>{"x", "next"}));
    EXPECT_EQ(hidden, 0) << "no popup was shown, so none is closed";
    EXPECT_FALSE(traced("decrypt error"));
    EXPECT_FALSE(traced("not-base64"));
}

TEST_F(http_connect_answer, debug_traces_show_plain_fields_and_answers_but_never_a_password) {
    // Split on bars, the password is the fourth field, index 3.
    first_->set_answer("account_adjust_req", game_server_answer::enciphered("x|1|7|secret-pw|nick"));
    answers got;
    rt::http_form form;
    form.add("uid", "7");
    form.add("pw", "typed-pw");
    queue().send("account_adjust_req", form, keep(got), true);
    ASSERT_TRUE(pump([&] { return got.size() == 1; }));

    // The handler still gets the whole answer; only the trace hides it.
    EXPECT_EQ(got[0][3], "secret-pw");
    // The trace lists the fields before they are enciphered, so the typed password has to be
    // masked here as well as in the answer.
    EXPECT_TRUE(traced("[http S] " + first_->address() + "/kolu_and/handler/account_adjust_req.php|uid=7&pw=***"));
    EXPECT_TRUE(traced("[http R] x|1|7|***|nick"));
    EXPECT_FALSE(traced("typed-pw"));
    EXPECT_FALSE(traced("secret-pw"));
    EXPECT_FALSE(traced(key_));
    EXPECT_FALSE(traced(iv_));
}

TEST_F(http_connect_answer, the_shipped_build_traces_nothing) {
    // Rebuilds the settings with the same two servers and key, so only the build mode differs from
    // the other tests.
    use_build(SHIPPED_BUILD);
    first_->set_answer("a_req", game_server_answer::raw(""));
    answers got;
    rt::http_form form;
    form.add("uid", "7");
    queue().send("a_req", form, keep(got), true);
    ASSERT_TRUE(pump([&] { return got.size() == 1; }));
    EXPECT_EQ(got[0], (std::vector<std::string>{""}));
    // The shared prefix covers the lines for sending and receiving as well as those tagged with
    // the class name.
    EXPECT_FALSE(traced("[http"));
}

}  // namespace
