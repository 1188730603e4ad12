// Presses of the engine button and of the nine-slice button: both follow
// the same rules, so each press story runs on both.
#include "ui/util/gpu/button.h"

#include <gtest/gtest.h>

#include <functional>

#include "../../ui_fixture.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"
#include "ui/util/scale9_btn.h"

namespace {

using ui::util::gpu::util;

// A 100 x 50 button at design (200, 300) on the screen layer.
class ui_button_test : public ui_test::ui_fixture {
public:
    // Both kinds get the same place, size and counter, so one press story fits either. Callers
    // cast the result down without a check, so the type they name must match the flag.
    std::shared_ptr<rt::display_object> make(bool in_nine_slice) {
        auto count = [this](rt::event&) { ++triggered_; };
        // The last four numbers are two corners in the texture, (10, 10) and (90, 40), which leave
        // a fixed border of 10 pixels on each side of the 100 x 50 picture.
        if (in_nine_slice)
            return util::init_scale9_btn(screen(), ui_test::solid(100, 50), nullptr, nullptr, count, 200, 300, 100, 50,
                                         10, 10, 90, 40, nullptr);
        // The final true asks for the down filter. Without it the button shrinks when pressed.
        return util::init_btn_using_texture(screen(), ui_test::solid(100, 50), nullptr, count, 200, 300, true);
    }
    int triggered_ = 0;
};

// The name serves twice: in the failure message and, with its spaces replaced, in the name of the
// generated test.
struct press_case {
    const char* name;
    std::function<void(ui_button_test&)> press;
    int triggered;
};
// GoogleTest finds this by argument lookup when it prints a parameter. Without it the struct would
// be printed as raw bytes.
void PrintTo(const press_case& in_case, std::ostream* out) { *out << in_case.name; }

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class ui_button_press_test : public ui_button_test, public ::testing::WithParamInterface<std::tuple<press_case, bool>> {};

TEST_P(ui_button_press_test, triggers_only_on_a_release_while_pressed) {
    const auto& [c, nine_slice] = GetParam();
    auto btn = make(nine_slice);
    ASSERT_TRUE(btn);
    c.press(*this);
    EXPECT_EQ(c.triggered, triggered_) << c.name;
}

// The button covers x 200 to 300 and y 300 to 350, so (250, 325) is its centre.
struct presses {
    static void tap(ui_button_test& in_t) { in_t.down(250, 325), in_t.up(250, 325); }
};

// Five stories times two kinds of button give ten tests.
INSTANTIATE_TEST_SUITE_P(
    both_buttons, ui_button_press_test,
    ::testing::Combine(
        ::testing::Values(
            press_case{"tap inside", [](ui_button_test& t) { presses::tap(t); }, 1},
            press_case{"dragged out beyond the tolerance and released",
                       [](ui_button_test& t) {
                           // y 450 is 100 units below the bottom edge at 350, too far for the
                           // release to count.
                           auto& p = t;
                           p.down(250, 325), p.move(250, 450), p.up(250, 450);
                       },
                       0},
            press_case{"dragged within the tolerance and released outside the picture",
                       [](ui_button_test& t) {
                           // y 380 is only 30 units below the edge. The press survives there, so
                           // letting go outside the picture still triggers.
                           auto& p = t;
                           p.down(250, 325), p.move(250, 380), p.up(250, 380);
                       },
                       1},
            press_case{"dragged out and back in",
                       [](ui_button_test& t) {
                           // Coming back before the release makes the press valid again, so
                           // leaving the button must not end the touch for good.
                           auto& p = t;
                           p.down(250, 325), p.move(250, 450), p.move(250, 330), p.up(250, 330);
                       },
                       1},
            press_case{"cancelled by the system",
                       [](ui_button_test& t) {
                           // The app loses focus in mid-press and no release follows. The button
                           // must end the press without triggering.
                           auto& p = t;
                           p.down(250, 325), p.cancel();
                       },
                       0}),
        ::testing::Bool()),
    [](const auto& in_info) {
        std::string n = std::get<0>(in_info.param).name;
        // Test names may hold only letters, digits and underscores. The cast is needed because
        // isalnum is undefined for negative char values.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        // The suffix keeps names unique, since each story runs twice: "tap inside" becomes
        // tap_inside_engine and tap_inside_nine_slice.
        return n + (std::get<1>(in_info.param) ? "_nine_slice" : "_engine");
    });

TEST_F(ui_button_test, disabled_buttons_ignore_presses) {
    auto engine = std::static_pointer_cast<ui::util::gpu::button>(make(false));
    engine->set_enabled(false);
    presses::tap(*this);
    auto nine = std::static_pointer_cast<ui::util::scale9_btn>(make(true));
    // Both buttons lie at the same spot, so the first one is taken away to let the second tap test
    // the nine-slice button alone.
    engine->remove_from_parent();
    nine->set_enabled(false);
    presses::tap(*this);
    EXPECT_EQ(0, triggered_);
}

TEST_F(ui_button_test, engine_button_darkens_with_the_down_filter_or_shrinks_without_it) {
    auto filtered = std::static_pointer_cast<ui::util::gpu::button>(make(false));
    down(250, 325);
    // With the filter the pressed look is purely a colour change, so the contents must keep scale
    // 1. The release removes the filter again.
    EXPECT_TRUE(filtered->filter());
    EXPECT_DOUBLE_EQ(1, filtered->child_at(0)->scale_x());
    up(250, 325);
    EXPECT_FALSE(filtered->filter());
    // Clears the spot for the second button, which is made at the same position.
    filtered->remove_from_parent();

    auto plain = util::init_btn_using_texture(screen(), ui_test::solid(100, 50), nullptr, [](rt::event&) {}, 200, 300);
    down(250, 325);
    const auto& contents = plain->child_at(0);
    EXPECT_DOUBLE_EQ(0.9, contents->scale_x());
    EXPECT_DOUBLE_EQ(5, contents->x());  // (1 - 0.9) / 2 x 100: shrinks about its centre
    // Half of the missing height: (1 - 0.9) / 2 x 50 = 2.5.
    EXPECT_DOUBLE_EQ(2.5, contents->y());
    EXPECT_FALSE(plain->filter());
}

TEST_F(ui_button_test, nine_slice_looks_while_pressed_and_disabled) {
    // The corners (15, 15) and (29, 29) cut the 44 pixel texture into borders of 15 and a
    // stretchable middle of 14.
    auto up_look = util::init_scale9_img(nullptr, ui_test::solid(44, 44), 0, 0, 100, 50, 15, 15, 29, 29);
    auto down_look = util::init_scale9_img(nullptr, ui_test::solid(44, 44), 0, 0, 100, 50, 15, 15, 29, 29);
    // Given only the normal look, the button must make the other states out of it: pressed shrinks
    // the contents to 0.9 and disabled fades them to 0.5.
    auto plain = std::make_shared<ui::util::scale9_btn>(up_look);
    plain->set_state("down");
    EXPECT_DOUBLE_EQ(0.9, plain->contents()->scale_x());
    EXPECT_EQ(up_look, plain->current_image());
    plain->set_enabled(false);
    EXPECT_DOUBLE_EQ(0.5, plain->contents()->alpha());

    // Here the pressed and disabled states have looks of their own, so the image is swapped and
    // the contents are neither shrunk nor faded.
    auto with_down = std::make_shared<ui::util::scale9_btn>(up_look, down_look, nullptr, down_look);
    with_down->set_state("down");
    EXPECT_DOUBLE_EQ(1, with_down->contents()->scale_x());
    EXPECT_EQ(down_look, with_down->current_image());
    // Setting the value it already has keeps a pressed button pressed.
    with_down->set_enabled(true);
    EXPECT_EQ("down", with_down->state());
    with_down->set_enabled(false);
    EXPECT_DOUBLE_EQ(1, with_down->contents()->alpha());

    // A state name the button does not know is an error and not ignored, and so is a button
    // without a normal look.
    EXPECT_THROW(with_down->set_state("pressed"), std::invalid_argument);
    EXPECT_THROW(ui::util::scale9_btn(nullptr), std::invalid_argument);
}

TEST_F(ui_button_test, nine_slice_text_field_is_attached_once) {
    auto btn = std::make_shared<ui::util::scale9_btn>(
        util::init_scale9_img(nullptr, ui_test::solid(44, 44), 0, 0, 100, 50, 15, 15, 29, 29));
    // There is no text field yet, so both setters must get by without one.
    btn->set_text("ignored");
    btn->set_text_color(0xFF0000);
    auto first = util::init_text(nullptr, 0, 0, 100, 50, 20, 0, "");
    auto second = util::init_text(nullptr, 0, 0, 100, 50, 20, 0, "");
    btn->set_text_field(first);
    // The first field stays. This call is ignored, and the text set next goes to the first field
    // while the second remains empty.
    btn->set_text_field(second);
    btn->set_text("go");
    EXPECT_EQ(first, btn->text_field());
    EXPECT_EQ("go", first->text());
    EXPECT_EQ("", second->text());
    // The field lies above the look inside the contents.
    EXPECT_EQ(1, btn->contents()->child_index(first.get()));
}

TEST_F(ui_button_test, text_button_calls_back_on_click_and_keeps_its_look_when_disabled) {
    int clicks = 0;
    auto btn = util::init_text_btn(screen(), ui_test::solid(100, 50), [&](rt::event&) { ++clicks; }, "play", 200, 300,
                                   0, 10, 100, 30, 20, 0xFFFFFF);
    ASSERT_TRUE(btn);
    EXPECT_EQ("play", btn->text_field()->text());
    presses::tap(*this);
    EXPECT_EQ(1, clicks);
    // Unlike the nine-slice button, which fades to half, the inner button keeps alpha 1, so
    // nothing visible marks it as disabled.
    btn->set_enabled(false);
    presses::tap(*this);
    EXPECT_EQ(1, clicks);
    EXPECT_DOUBLE_EQ(1, btn->btn()->child_at(0)->alpha());
    // Creating one with a null callback and an empty text throws instead of returning null.
    EXPECT_THROW(ui::util::gpu::text_button::create(ui_test::solid(4, 4), nullptr, "", 0, 0, 1, 1, 1, 0),
                 std::invalid_argument);
    // After clear the setters do nothing.
    EXPECT_TRUE(btn->clear());
    EXPECT_FALSE(btn->set_texture(ui_test::solid(4, 4)));
    btn->set_text("again");
    // Returns null even for a button that is already cleared, so a caller can assign the result
    // back to its own pointer.
    EXPECT_EQ(nullptr, util::clear_text_btn(btn));
}

}  // namespace
