/*
 * Follows a share from the call to its callback. share() returns at once whether the content was
 * accepted, and the answer comes in a later loop turn, so the tests call it, run one turn and then
 * read answers_. Comparing the whole list checks the number of answers as well as their kind. The
 * cache directory and the captured log show the side effects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device_fixture.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/device/share_extension.h"
#include "runtime/render/bitmap.h"

namespace {

class share_extension_test : public test_device::device_fixture {
protected:
    // The callbacks go by position: completed, failed, cancelled. They capture the fixture, so the
    // returned share must be gone before the fixture is.
    rt::share_extension open_share() {
        return rt::share_extension("0123456789ab", false,
                                   {[this](const std::string&) { answers_.push_back("completed"); },
                                    [this](const std::string&) { answers_.push_back("failed"); },
                                    [this](const std::string&) { answers_.push_back("cancelled"); }});
    }

    static rt::share_content content_with(std::string in_image) {
        rt::share_content content;
        content.title = "Kolu";
        content.text = "I cleared stage 12!";
        content.image = std::move(in_image);
        content.site_link = "market://details?id=com.peko.kolu";
        content.content_kind = 2;
        return content;
    }

    std::vector<std::string> answers_;
};

TEST_F(share_extension_test, a_local_picture_is_kept_in_the_cache_and_the_share_completes_later) {
    // Placed beside the cache directory, not in it, so a picture found in the cache later was put
    // there by the share.
    const auto screenshot = cache_dir().parent_path() / "screenshot.png";
    ASSERT_TRUE(rt::picture_encoder::save_png(rt::bitmap(8, 8, 0xFF0000FF), screenshot.string()));
    auto share = open_share();

    EXPECT_TRUE(share.share(content_with(screenshot.string())));
    EXPECT_TRUE(answers_.empty());
    loop_.run_turn();

    EXPECT_EQ(std::vector<std::string>{"completed"}, answers_);
    const auto kept = rt::bitmap::load_file((cache_dir() / rt::share_extension::KEPT_PICTURE_NAME).string());
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(8, kept.width());
    EXPECT_TRUE(log_mentions("I cleared stage 12!"));
    EXPECT_TRUE(log_mentions("market://details?id=com.peko.kolu"));
    // The first constructor argument must not turn up in a log line, even though the title text
    // and link of the share do.
    for (const auto& line : log_) EXPECT_EQ(std::string::npos, line.find("0123456789ab")) << line;
}

TEST_F(share_extension_test, picture_addresses_other_than_web_pages_fail) {
    const struct {
        const char* image;
        const char* answer;
    } cases[] = {
        {"https://cdn.example.com/notice/12.jpg", "completed"},
        {"", "completed"},
        {"file:///etc/passwd", "failed"},
        {"ftp://cdn.example.com/12.jpg", "failed"},
        {"javascript:alert(1)", "failed"},
        {"/no/such/screenshot.jpg", "failed"},
    };
    // The return value and the callback have to agree. The ftp row returns false and still answers
    // "failed" after the turn, while the empty image returns true and answers "completed".
    for (const auto& c : cases) {
        answers_.clear();
        auto share = open_share();
        EXPECT_EQ(std::string(c.answer) == "completed", share.share(content_with(c.image))) << c.image;
        loop_.run_turn();
        EXPECT_EQ(std::vector<std::string>{c.answer}, answers_) << c.image;
    }
    // The https row completes as well, yet leaves no kept picture: of the images tried in these
    // tests, the local file is the one that gets copied.
    EXPECT_FALSE(std::filesystem::exists(cache_dir() / rt::share_extension::KEPT_PICTURE_NAME));
}

TEST_F(share_extension_test, an_answer_due_after_the_share_is_closed_is_dropped) {
    // The share is a temporary, destroyed at the end of this statement and so before the turn in
    // which its answer would be due.
    open_share().share(content_with(""));
    loop_.run_turn();
    EXPECT_TRUE(answers_.empty());
}

TEST_F(share_extension_test, a_callback_may_close_the_share_that_answers_it) {
    std::unique_ptr<rt::share_extension> share;
    share = std::make_unique<rt::share_extension>(
        "0123456789ab", false,
        rt::share_callbacks{[&](const std::string&) {
                                // Destroys the extension that is making this call. The lambda
                                // reads its captures again on the next line, so the callable has
                                // to stay alive until it returns, even though its owner is gone.
                                share.reset();  // the popup closes the share on its answer
                                answers_.push_back("completed");
                            },
                            {},
                            {}});
    EXPECT_TRUE(share->share(content_with("")));
    loop_.run_turn();
    EXPECT_EQ(nullptr, share);
    EXPECT_EQ(std::vector<std::string>{"completed"}, answers_);
}

}  // namespace
