/*
 * Drives rt::text_input with taps, typed text, key presses and focus calls, and compares its text,
 * shown text, focus and event order with what is expected. Most tests put fields on the classic
 * root of a 400 by 300 stepped app and send the input through that app, so the route from the app
 * to the focused field is covered too. Ink in a screenshot tells whether something was drawn. The
 * last test has no app: a touch processor gives the field its focus and the test calls the field
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/codec/utf8.h"
#include "runtime/display/stage.h"
#include "runtime/display/touch.h"
#include "runtime/text/text_input.h"
#include "support/app/stepped_app.h"
#include "text_fixture.h"

namespace {

namespace ev = rt::text_input_events;

// Records the field's events in order, with the key code of each keyUp.
struct event_log {
    // The listeners capture this, so a log must not be copied or moved once built. It sees only
    // events sent after its construction: built before the tap it starts with focusIn, built after
    // the tap it does not.
    explicit event_log(rt::text_input& in_field) {
        for (const char* type : {ev::CHANGE, ev::KEY_UP, ev::FOCUS_IN, ev::FOCUS_OUT})
            subs.push_back(in_field.add_listener(type, [this](rt::event& in_e) {
                names.push_back(in_e.type == ev::KEY_UP ? "keyUp " + std::to_string(in_e.data["key_code"].as_int())
                                                        : in_e.type);
            }));
    }
    std::vector<std::string> names;
    std::vector<rt::subscription> subs;
};

class text_input_test : public ::testing::Test {
protected:
    // The app member is already constructed here. A font that fails to register is a fatal failure
    // in SetUp, and googletest then skips the test body.
    void SetUp() override { text_test::register_debian_fonts(); }

    // The field is 300 by 50, so one added at (20, 20) spans y 20 to 70 and a tap at (30, 30) hits
    // it, while one at (20, 100) is hit at (30, 110). The stage and the caller both hold it.
    std::shared_ptr<rt::text_input> add(double x, double y) {
        auto f = std::make_shared<rt::text_input>(300, 50);
        f->set_position(x, y);
        f->set_font_size(32);
        app.stage().classic_root()->add_child(f);
        return f;
    }

    kolu_test::stepped_app app{400, 300};
};

TEST_F(text_input_test, a_tap_focuses_it_and_typing_through_the_app_edits_the_text) {
    auto field = add(20, 20);
    event_log log(*field);
    app.type("ignored");  // not focused yet
    app.tap_px(30, 30);
    EXPECT_TRUE(field->focused());
    app.type("ab");
    app.type("한");
    // Backspace takes back the whole 한, which is the third change, and its keyUp follows that
    // change. Enter sends a keyUp alone.
    app.app().key_down(rt::app::BACKSPACE_KEY_CODE);
    app.app().key_down(rt::app::ENTER_KEY_CODE);
    EXPECT_EQ("ab", field->text());
    EXPECT_EQ((std::vector<std::string>{"focusIn", "change", "change", "change", "keyUp 8", "keyUp 13"}), log.names);

    // Enter ends a single line (it inserts nothing); a multi-line field takes it as a line break.
    field->set_multiline(true);
    app.app().key_down(rt::app::ENTER_KEY_CODE);
    app.type("c");
    EXPECT_EQ("ab\nc", field->text());
}

TEST_F(text_input_test, the_limit_counts_utf16_units_and_refuses_what_does_not_fit) {
    auto field = add(20, 20);
    field->set_max_chars(12);
    app.tap_px(30, 30);
    event_log log(*field);
    app.type("12345678901");
    app.type("😀");  // two units, one left: refused whole, never split
    EXPECT_EQ("12345678901", field->text());
    app.type("가나");  // only the first fits
    EXPECT_EQ("12345678901가", field->text());
    app.type("z");
    EXPECT_EQ(12u, rt::utf8::utf16_length(field->text()));
    EXPECT_EQ((std::vector<std::string>{"change", "change"}), log.names);  // refused input changes nothing

    // A pair counts two of the twelve.
    field->set_text("");
    // Seven pairs need 14 units; six fill the twelve and the seventh is dropped, while the ones
    // before it stay.
    app.type("😀😀😀😀😀😀😀");
    EXPECT_EQ("😀😀😀😀😀😀", field->text());
    app.app().key_down(rt::app::BACKSPACE_KEY_CODE);  // removes the whole pair
    EXPECT_EQ("😀😀😀😀😀", field->text());
}

TEST_F(text_input_test, a_password_shows_dots_and_keeps_the_text) {
    auto field = add(20, 20);
    field->set_password(true);
    app.tap_px(30, 30);
    app.type("pa한");
    EXPECT_EQ("pa한", field->text());
    // One dot per character, not per byte: "pa한" is five bytes in UTF-8 but shows three dots.
    EXPECT_EQ("\u2022\u2022\u2022", field->shown_text());
    EXPECT_FALSE(text_test::ink_bounds(app.screenshot()).empty());
}

TEST_F(text_input_test, composition_is_shown_with_a_caret_and_the_commit_replaces_it) {
    auto field = add(20, 20);
    event_log log(*field);
    app.tap_px(30, 30);
    app.type("ab");
    rt::rect committed = text_test::ink_bounds(app.screenshot());
    // The composition shows up in shown_text() only; text() stays "ab" until the commit.
    field->edit_text("하", 1, 0);
    EXPECT_EQ("ab", field->text());
    EXPECT_EQ("ab하", field->shown_text());
    rt::rect composing = text_test::ink_bounds(app.screenshot());
    // The margin of 10 pixels asks for about a syllable's worth of new ink at font size 32, so a
    // slight shift of the edge does not pass.
    EXPECT_GT(composing.right(), committed.right() + 10);
    // The commit takes the place of the composition: the result is "ab한", not "ab하한".
    app.type("한");
    EXPECT_EQ("ab한", field->text());
    EXPECT_EQ("ab한", field->shown_text());
    EXPECT_EQ((std::vector<std::string>{"focusIn", "change", "change"}), log.names);  // composing is no change

    // The caret is the only ink of an empty focused field; it goes with the focus.
    field->set_text("");
    EXPECT_FALSE(text_test::ink_bounds(app.screenshot()).empty());
    field->blur();
    EXPECT_TRUE(text_test::ink_bounds(app.screenshot()).empty());
}

TEST_F(text_input_test, focus_moves_between_fields_and_blur_and_hide_give_it_up) {
    auto first = add(20, 20);
    auto second = add(20, 100);
    event_log a(*first), b(*second);
    app.tap_px(30, 30);
    app.tap_px(30, 110);
    EXPECT_FALSE(first->focused());
    EXPECT_TRUE(second->focused());
    EXPECT_EQ((std::vector<std::string>{"focusIn", "focusOut"}), a.names);
    second->edit_text("ㅎ", 1, 0);
    second->blur();
    EXPECT_EQ("", second->shown_text());  // an unfinished composition goes with the focus
    // A blur without the focus sends nothing, so the log below holds a single focusOut.
    second->blur();
    EXPECT_EQ((std::vector<std::string>{"focusIn", "focusOut"}), b.names);
    app.type("x");
    EXPECT_EQ("", second->text());

    // A hidden field is not hit by the tap, and hiding one that has the focus takes the focus
    // away.
    first->hide();
    app.tap_px(30, 30);
    EXPECT_FALSE(first->focused());
    first->show();
    app.tap_px(30, 30);
    EXPECT_TRUE(first->focused());
    first->hide();
    EXPECT_FALSE(first->focused());
}

TEST_F(text_input_test, a_host_can_give_it_the_focus_but_not_while_it_is_hidden) {
    auto first = add(20, 20);
    auto second = add(20, 100);
    event_log log(*second);
    second->hide();
    second->focus();
    EXPECT_FALSE(second->focused());
    EXPECT_TRUE(log.names.empty());

    // The first field gets the focus here so that the focus() call below has to take it from
    // another field.
    app.tap_px(30, 30);
    second->show();
    second->focus();
    EXPECT_FALSE(first->focused()) << "one field holds the focus at a time";
    EXPECT_TRUE(second->focused());
    second->focus();
    EXPECT_EQ((std::vector<std::string>{"focusIn"}), log.names) << "a second call changes nothing";
    app.type("가a");
    EXPECT_EQ("가a", second->text());
}

TEST_F(text_input_test, a_field_freed_by_its_own_listener_takes_no_more_input) {
    auto field = add(20, 20);
    std::weak_ptr<rt::text_input> watch = field;
    app.tap_px(30, 30);
    // The listener drops both owners, the stage's and the test's. It captures field by reference,
    // since a copy would keep the field alive and watch would not expire. Whatever holds the field
    // during the dispatch must have let go when key_down returns.
    auto sub = field->add_listener(ev::KEY_UP, [&](rt::event&) {
        field->remove_from_parent();
        field.reset();
    });
    app.app().key_down(rt::app::ENTER_KEY_CODE);
    EXPECT_TRUE(watch.expired());
    // Text, a key and a frame after the field is gone must find no trace of it as the focused
    // field.
    app.type("after");
    app.app().key_down(rt::app::ENTER_KEY_CODE);
    app.frame();
}

TEST(text_input_without_app, the_plain_methods_feed_a_field_focused_by_touch) {
    auto stage = rt::stage::create(400, 300);
    auto field = std::make_shared<rt::text_input>(200, 40);
    field->set_position(10, 10);
    stage->classic_root()->add_child(field);
    event_log log(*field);
    field->input_text("early");  // not focused: ignored
    rt::touch_processor touches(stage);
    // The field covers x 10 to 210 and y 10 to 50, so a press and release at (20, 20) is a tap on
    // it.
    touches.pointer_down(20, 20, 0);
    touches.pointer_up(20, 20, 10);
    ASSERT_TRUE(field->focused());
    field->input_text("ok");
    field->key_down(rt::text_input::ENTER_KEY_CODE);
    EXPECT_EQ("ok", field->text());
    EXPECT_EQ((std::vector<std::string>{"focusIn", "change", "keyUp 13"}), log.names);
}

}  // namespace
