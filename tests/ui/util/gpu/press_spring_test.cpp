// The widgets that start and drop the press spring themselves: the text
// button on its click, the touch image when a touch begins on it, and the
// releasers, after which nothing writes to the object again.
#include <gtest/gtest.h>

#include <memory>

#include "../../ui_fixture.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/touch_image.h"
#include "ui/util/gpu/util.h"

namespace {

using ui::tween::tween_button_manager;
using ui::util::gpu::util;

class press_spring_test : public ui_test::ui_fixture {
public:
    // The manager is one shared object and the tests compare its size with fixed numbers, so each
    // test has to leave it without springs.
    tween_button_manager& springs() { return tween_button_manager::getInstance(); }
};

TEST_F(press_spring_test, a_text_button_bounces_as_a_whole_before_its_callback_and_stops_when_cleared) {
    double scale_in_callback = 0;
    // Declared before it is created because the callback captures it by reference and reads it
    // only at the tap, when it is set.
    std::shared_ptr<ui::util::gpu::text_button> button;
    button = util::init_text_btn(screen(), ui_test::solid(100, 50), [&](rt::event&) { scale_in_callback = button->scale_x(); },
                                 "go", 200, 300, 0, 0, 100, 50, 20, 0xFFFFFF);
    phone_.app().tap(250, 325);
    // The spring starts at 0.8 before the callback runs, so the callback already sees the shrunken
    // button.
    EXPECT_DOUBLE_EQ(0.8, scale_in_callback);
    EXPECT_DOUBLE_EQ(1, button->btn()->scale_x()) << "not its inner button";
    EXPECT_EQ(1u, springs().size());

    // A second owner keeps the button alive after clear, so its scale can still be read.
    auto kept = button;
    button = util::clear_text_btn(button);
    EXPECT_EQ(0u, springs().size());
    // Steps the springs by hand. One left behind would change the scale from 0.8.
    springs().update(0.016);
    EXPECT_DOUBLE_EQ(0.8, kept->scale_x()) << "left as it was";
}

TEST_F(press_spring_test, a_touch_image_bounces_when_a_touch_begins_and_its_release_drops_the_spring) {
    for (bool by_dispose : {false, true}) {
        auto picture = util::init_img_using_texture(screen(), ui_test::solid(60, 60), 100, 100, -1, true);
        ASSERT_TRUE(std::dynamic_pointer_cast<ui::util::gpu::touch_image>(picture));
        down(130, 130);
        EXPECT_DOUBLE_EQ(0.8, picture->scale_x()) << "on the began phase";
        up(130, 130);
        EXPECT_EQ(1u, springs().size());
        // One step moves the picture off its start, so x is caught in mid-bounce. If the spring
        // survived the release, the next step would change it.
        springs().update(0.016);
        const double x = picture->x();

        // Disposing directly and going through the releaser must both drop the spring.
        if (by_dispose) picture->dispose();
        else util::clear_img(picture);
        EXPECT_EQ(0u, springs().size()) << by_dispose;
        springs().update(0.016);
        EXPECT_DOUBLE_EQ(x, picture->x());
    }
}

TEST_F(press_spring_test, releasing_a_button_drops_its_spring) {
    auto button = util::init_btn_using_texture(screen(), ui_test::solid(100, 50), nullptr, [](rt::event&) {}, 0, 0, true);
    // The spring is added directly, without a press, so the test covers the releaser alone.
    ASSERT_TRUE(springs().add(button));
    util::clear_btn(button);
    EXPECT_EQ(0u, springs().size());
}

}  // namespace
