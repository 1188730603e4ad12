/*
 * Drives a one-line text form and the entry laid over it: the form exists first, init_text_write()
 * then makes the entry hidden, and set_visible_text_write() shows it. The tests cover which texts
 * are accepted, how edits and focus reach the form's listener and hint, and where the entry lies
 * on the screen. They also check that it hides between a common popup's show and hide events, and
 * that a touch on the strip starts typing. Each test puts its form at the same place, so the
 * coordinates in them depend on SetUp.
 */
#include "ui/popups/register/input_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../popup/popup_fixture.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"

namespace ui::popups::register_ {
namespace {

class input_form_test : public ui_test::popup_fixture {
public:
    void SetUp() override {
        popup_fixture::SetUp();
        form_ = input_form::create("", "hint", ui_test::solid(320, 80));
        screen()->add_child(form_);
        form_->set_position(100, 400);
    }
    // The form is cleared before the fixture beneath it is taken down, while the screen and the
    // app are still there.
    void TearDown() override {
        form_->clear();
        popup_fixture::TearDown();
    }
    static void raise(const char* in_event) { logic::game::game_bus::dispatch_event(in_event); }

    std::shared_ptr<input_form> form_;
};

TEST_F(input_form_test, lengths_count_utf16_units) {
    struct row {
        std::string text;
        bool any_script_unchecked;  // nicknames
        bool ascii_checked;         // ids and passwords
    };
    // The first column asks for any text that is not empty; the second for 4 to 12 units of ASCII.
    // "abcd" and the twelve-letter row pass the second, thirteen letters fail it. Four Chinese
    // characters have the length but not the script, while a space and "!" are accepted.
    const row rows[] = {
        {"", false, false},
        {"a", true, false},
        {"abc", true, false},
        {"abcd", true, true},
        {"abcdefghijkl", true, true},
        {"abcdefghijklm", true, false},
        {"한국어", true, false},
        {"中文名字", true, false},
        {"ab cd!", true, true},
        {"\xF0\x9F\x98\x80", true, false},  // one code point, two units
    };
    ASSERT_TRUE(form_->init_text_write(false));
    for (const row& r : rows) {
        form_->text_write()->set_text(r.text);
        EXPECT_EQ(form_->is_proper_input(true, false), r.any_script_unchecked) << r.text;
        EXPECT_EQ(form_->is_proper_input(false, true), r.ascii_checked) << r.text;
    }
    EXPECT_EQ(input_form::utf16_length("\xF0\x9F\x98\x80"), 2u);
    EXPECT_EQ(input_form::utf16_length("한국어"), 3u);
}

TEST_F(input_form_test, the_entry_takes_twelve_units_unless_told_and_every_edit_is_told) {
    int notices = 0;
    auto sub = form_->add_listener(input_form::EVENT_INPUT_TEXT, [&](rt::event&) { ++notices; });
    ASSERT_TRUE(form_->init_text_write(false));
    EXPECT_EQ(form_->text_write()->max_chars(), 12u);
    // A second form with its own limit of 19 shows that twelve is a default and not fixed. It is
    // cleared and removed at once, since TearDown looks after form_ alone.
    auto ids = input_form::create("", "", nullptr, 19);
    screen()->add_child(ids);
    ASSERT_TRUE(ids->init_text_write(false));
    EXPECT_EQ(19u, ids->text_write()->max_chars());
    ids->clear();
    ids->remove_from_parent();
    EXPECT_FALSE(form_->text_write()->password());
    form_->text_write()->dispatch_event(rt::text_input_events::CHANGE);
    form_->text_write()->dispatch_event(rt::text_input_events::KEY_UP,
                                        rt::payload(rt::payload_record{{"key_code", rt::text_input::ENTER_KEY_CODE}}));
    // One notice for the change and one for the Enter key; neither is dropped or counted twice.
    EXPECT_EQ(notices, 2);
    // The hint hides on focus and comes back on blur only over an empty text.
    form_->text_write()->dispatch_event(rt::text_input_events::FOCUS_IN);
    EXPECT_FALSE(form_->help_line()->visible());
    form_->text_write()->set_text("가");
    form_->text_write()->dispatch_event(rt::text_input_events::FOCUS_OUT);
    EXPECT_FALSE(form_->help_line()->visible());
    // reset() empties the text and so brings back the hint that the blur above left hidden.
    EXPECT_TRUE(form_->reset());
    EXPECT_EQ(form_->text(), "");
    EXPECT_TRUE(form_->help_line()->visible());
}

// The popups drawn over it are the popup manager's business (the
// add-friend popup's tests open real ones); here nothing is drawn over it,
// and a common popup's show and hide events alone hide it and bring it back.
TEST_F(input_form_test, the_entry_shows_as_its_host_asks_and_steps_aside_between_a_common_popups_events) {
    // Both calls return false because there is no entry yet; they must be harmless before
    // init_text_write().
    EXPECT_FALSE(form_->reset());
    EXPECT_FALSE(form_->set_visible_text_write(true));
    ASSERT_TRUE(form_->init_text_write(false));
    EXPECT_FALSE(form_->text_write()->shown()) << "made hidden";
    form_->set_visible_text_write(true);
    EXPECT_TRUE(form_->text_write()->shown());
    // A frame is run after the change to see that the state lasts and is not undone by the form's
    // own update.
    phone_.frame();
    EXPECT_TRUE(form_->text_write()->shown()) << "nothing covers it";

    raise(logic::game::game_enum::EVENT_COMMON_POPUP_SHOW);
    EXPECT_FALSE(form_->text_write()->shown()) << "at once";
    phone_.frame();
    EXPECT_FALSE(form_->text_write()->shown());
    raise(logic::game::game_enum::EVENT_COMMON_POPUP_HIDE);
    EXPECT_TRUE(form_->text_write()->shown());

    // Hidden by its host, it stays hidden.
    form_->set_visible_text_write(false);
    // The hide event must bring back what the host had asked for, not simply show the entry.
    raise(logic::game::game_enum::EVENT_COMMON_POPUP_SHOW);
    raise(logic::game::game_enum::EVENT_COMMON_POPUP_HIDE);
    phone_.frame();
    EXPECT_FALSE(form_->text_write()->shown());
}

TEST_F(input_form_test, the_entry_lies_where_the_form_stands_in_screen_pixels_though_its_layer_is_scaled) {
    ASSERT_TRUE(form_->init_text_write(false));
    const double ratio = logic::enums::RESOLUTION_RATIO;
    // Bounds in the stage are screen pixels. The expected x is the form's 100 plus the entry's
    // offset of 198 within it, times the ratio; y is 400 plus 18 in the same way.
    const rt::rect entry = form_->text_write()->bounds_in(&phone_.app().stage());
    EXPECT_NEAR(entry.x, (100 + 198) * ratio, 0.01);
    EXPECT_NEAR(entry.y, (400 + 18) * ratio, 0.01);
    EXPECT_NEAR(entry.width, 300 * ratio, 0.01) << "300 units, as the strip it lies in";
    // The size is rounded down in pixels and then turned back into units. With a ratio of 0.7,
    // say, 32 units make 22.4 pixels, so the entry would use 22 pixels, or about 31.4 units.
    EXPECT_NEAR(form_->text_write()->font_size() * ratio, std::floor(32 * ratio), 0.01) << "32 units, in whole pixels";
}

TEST_F(input_form_test, a_touch_on_the_strip_beside_the_entry_starts_the_typing) {
    // The strip spans x 289..609 and y 400..480 here; the entry covers its left part only.
    const double beside_x = 580, beside_y = 470;
    down(beside_x, beside_y);
    up(beside_x, beside_y);  // no entry yet: nothing to focus

    ASSERT_TRUE(form_->init_text_write(false));
    down(beside_x, beside_y);
    up(beside_x, beside_y);
    EXPECT_FALSE(form_->text_write()->focused()) << "a hidden entry takes no typing";

    form_->set_visible_text_write(true);
    down(beside_x, beside_y);
    // Focus is checked between down and up, so it has to come from the press and not from the
    // release.
    EXPECT_TRUE(form_->text_write()->focused()) << "the keyboard opens as the finger lands";
    EXPECT_FALSE(form_->help_line()->visible());
    up(beside_x, beside_y);
    // The typed text goes to the entry that has focus, so it arriving in the form also shows that
    // lifting the finger did not take the focus away.
    phone_.app().type("구름");
    EXPECT_EQ(form_->text(), "구름");
}

}  // namespace
}  // namespace ui::popups::register_
