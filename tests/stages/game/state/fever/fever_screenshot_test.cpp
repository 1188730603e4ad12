// Pictures of a fever for the eye: the fever word over the stopped board,
// and the fever itself, the board bursting into coins over the fever
// background.
#include <gtest/gtest.h>

#include "stages/game/fever/fever_text.h"
#include "stages/game/state/fever/fever_fixture.h"
#include "support/screenshot_file.h"

namespace {

namespace fever = stages::game::state::fever;

class fever_screenshot_test : public fever_test::fever_fixture {
protected:
    void shoot(const std::string& in_name) { kolu_test::save_screenshot(phone_.app().screenshot(), in_name); }
};

TEST_F(fever_screenshot_test, the_fever_word_then_the_fever_over_its_background) {
    ASSERT_NO_FATAL_FAILURE(open_survival_in_play(ONE_KIND));
    frames(90);
    fill_gauge();
    ASSERT_EQ(&fever::state_fever_start::getInstance(), current());
    frames(45);
    EXPECT_TRUE(screen()->fever_text()->visible());
    shoot("fever_start.png");

    ASSERT_TRUE(frames_until([] { return &fever::state_fever::getInstance() == current(); }, 600));
    frames(80);
    ASSERT_EQ(&fever::state_fever::getInstance(), current());
    shoot("fever.png");
}

}  // namespace
