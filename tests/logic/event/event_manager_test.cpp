/*
 * Checks the promotion list, its time limits, the question asked after a promotion has run out,
 * and the sharing event. The fixture replaces the question popup with a recorder and listens on
 * the game bus, so the tests read what the manager would have shown or sent. The loop runs on a
 * stepped clock, where time passes only when a test steps it.
 */
#include "logic/event/event_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/core/loop.h"

namespace logic::event {
namespace {

class event_manager_test : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder captures this, so TearDown has to remove it before the fixture is gone. It
        // keeps the OK callback uncalled, which lets a test play the player's answer.
        event_manager::set_question_popup([this](const std::string& in_text, std::function<void()> in_on_ok) {
            questions_.push_back({in_text, std::move(in_on_ok)});
        });
        share_ = game::game_bus::getInstance().add_listener(
            game::game_enum::EVENT_SHARE, [this](rt::event& in_event) { shares_.push_back(in_event.data["data"]); });
    }
    void TearDown() override { event_manager::set_question_popup({}); }

    static event_manager& events() { return event_manager::getInstance(); }
    static std::shared_ptr<const event_data> promotion(std::uint32_t in_goods, std::uint32_t in_kind,
                                                       std::uint32_t in_value, double in_end) {
        // The fourth argument is 0 throughout; the tests vary goods, kind, value and the seconds
        // until the end.
        return std::make_shared<const event_data>(in_goods, in_kind, in_value, 0, in_end);
    }

    struct question {
        std::string text;
        std::function<void()> on_ok;
    };
    // Resetting the loop gives every test a clock of its own that does not depend on how fast the
    // machine is.
    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    std::vector<question> questions_;
    std::vector<rt::payload> shares_;
    // Stands after shares_, so it is destroyed first and no share can arrive for a vector that is
    // already gone.
    rt::subscription share_;
};

TEST_F(event_manager_test, the_first_promotion_of_a_goods_and_kind_answers_even_when_it_has_run_out) {
    EXPECT_FALSE(events().push(nullptr));
    // The entry pushed first is already over and the second, with the same goods and kind, still
    // runs. The lookup takes the first by position and leaves the check for expiry to the caller.
    ASSERT_TRUE(events().push(promotion(54, 1, 30, -1)));
    ASSERT_TRUE(events().push(promotion(54, 1, 50, 3600)));
    ASSERT_TRUE(events().push(promotion(54, 0, 10, 3600)));
    const event_data* sale = events().get_data(54, 1);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->sale_value(), 30u);
    EXPECT_TRUE(sale->is_expired()) << "a negative end is over from the start";
    ASSERT_NE(events().get_data(54, 0), nullptr);
    EXPECT_EQ(events().get_data(54, 0)->sale_value(), 10u);
    // Goods and kind must both match; goods 50 was never pushed, whatever the kind.
    EXPECT_EQ(events().get_data(50, 1), nullptr);
    events().reset();
    EXPECT_EQ(events().get_data(54, 0), nullptr);
}

// The runtime's timer counts, not the device's date: moving the wall clock
// neither ends nor extends a promotion.
TEST_F(event_manager_test, a_promotion_holds_to_its_last_second_on_the_runtime_clock) {
    // Time has passed before the promotions are made, so their seconds must count from creation:
    // thirty ends at 35 s on this clock, not at 30 s.
    loop_.step_ms(5000);
    const auto thirty = promotion(54, 1, 50, 30);
    const auto zero = promotion(54, 1, 50, 0);
    EXPECT_FALSE(zero->is_expired()) << "valid at the exact second it ends";
    // A day forward. If the wall clock counted, thirty would be over at once.
    loop_.time().set_wall_ms(loop_.time().wall_ms() + 86'400'000.0);
    // 29.9 s after creation thirty still runs, while zero, which was valid at 0 s, is over.
    loop_.step_ms(29'900);
    EXPECT_FALSE(thirty->is_expired());
    EXPECT_TRUE(zero->is_expired());
    // Two days back, which leaves the date a day behind the start. A promotion measured by it
    // would seem to have time left again.
    loop_.time().set_wall_ms(loop_.time().wall_ms() - 2 * 86'400'000.0);
    // Brings the age to 30.1 s, just past the limit.
    loop_.step_ms(200);
    EXPECT_TRUE(thirty->is_expired());
}

TEST_F(event_manager_test, the_expired_question_buys_again_only_on_ok) {
    int bought = 0;
    EXPECT_TRUE(events().show_expired_popup([&bought] { ++bought; }));
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(questions_[0].text, "죄송합니다.\n이벤트 시간이 지났어요.\n그래도 구매하시겠어요?");
    EXPECT_EQ(bought, 0) << "Cancel, or no answer, buys nothing";
    // Plays the OK button by running the recorded callback; the purchase happens here and not when
    // the question is shown.
    questions_[0].on_ok();
    EXPECT_EQ(bought, 1);
}

TEST_F(event_manager_test, a_share_carries_its_text_rectangle_and_only_a_web_picture) {
    struct row {
        std::string text;
        std::string img_url;
        std::string shared_text;
        std::string shared_url;
    };
    // Input on the left, expected event on the right. An empty text becomes the default one. The
    // scheme is recognised in capitals too and the address is passed on unchanged, while a refused
    // address arrives as an empty string and the share still goes out.
    const std::vector<row> rows{
        {"", "", event_manager::SHARE_DEFAULT_TEXT, ""},
        {"hello", "https://cdn.example.com/share.png", "hello", "https://cdn.example.com/share.png"},
        {"hello", "HTTP://cdn.example.com/a.png", "hello", "HTTP://cdn.example.com/a.png"},
        // Another scheme or a local path from outside is captured instead.
        {"hello", "file:///etc/passwd", "hello", ""},
        {"hello", "../../save/user.dat", "hello", ""},
    };
    for (const row& r : rows) EXPECT_TRUE(events().share(r.text, r.img_url));
    ASSERT_EQ(shares_.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shares_[i]["str"].as_text(), rows[i].shared_text);
        EXPECT_EQ(shares_[i]["img_url"].as_text(), rows[i].shared_url);
        // -1 on all four sides is what a listener receives when the caller gave no rectangle.
        for (const char* side : {"x", "y", "w", "h"}) EXPECT_EQ(shares_[i][side].as_real(), -1) << side;
    }
    // Checks the first and last of the four numbers, x and h, which shows that they arrive in the
    // order they were given.
    ASSERT_TRUE(events().share("a", "", 10, 20, 300, 400));
    EXPECT_EQ(shares_.back()["x"].as_real(), 10);
    EXPECT_EQ(shares_.back()["h"].as_real(), 400);
    EXPECT_FALSE(events().check_show_review_write_popup(true));
}

}  // namespace
}  // namespace logic::event
