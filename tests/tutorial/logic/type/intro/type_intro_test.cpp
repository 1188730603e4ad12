// The map's first-visit story on the real overlay: black narration twice,
// the heroine's walk raised and waited for, her line over her map figure,
// then the story marked seen as the first stage's start information is
// asked for, and the end. Ended before that mark, it has marked nothing.
#include "tutorial/logic/type/intro/type_intro.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../../tutorial_fixture.h"
#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/narration.h"
#include "tutorial/ui/tools/talk_msg.h"

namespace tutorial_test {
namespace {

using tutorial::logic::tutorial_enum;
using tutorial::logic::type::intro::type_intro;
using L = logic::lang::lang_enum;

// Plays the story with real taps and time, and records each state change together with the step it
// came from, so tests can check the order as well as the states.
class type_intro_test : public tutorial_fixture {
public:
    // The base has to be set up before the manager is listened to, and listening starts before any
    // story does, so a state raised during start is recorded too.
    void SetUp() override {
        tutorial_fixture::SetUp();
        heard_ = mgr().listen_state_change([this](const logic::help::tutorial_state_change& in_change) {
            states_.push_back({mgr().current_step(), in_change.state});
        });
    }
    static bool seen() { return logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_INTRO); }
    // The top rectangle's alpha stands for the whole mask: 1 is full black, 0.5 a half shade.
    static double shade() { return mgr().gpu_mask()->rect(tutorial::ui::gpu_mask::TOP)->alpha(); }
    // Checks that the mask listens before tapping, so a story that is stuck fails here with its
    // step number instead of at some later check.
    void tap_on() {
        ASSERT_TRUE(overlay()->listens_to_mask()) << "step " << mgr().current_step();
        tap(300, 700);
        frames(2);
    }

    struct heard {
        std::uint32_t step;
        std::uint32_t state;
        // Lets whole lists of records be compared in one EXPECT_EQ, so an extra, missing or
        // misplaced state fails.
        bool operator==(const heard&) const = default;
    };
    std::vector<heard> states_;
    // Declared after states_, so it is destroyed first and its callback cannot outlive the list it
    // fills.
    rt::subscription heard_;
};

TEST_F(type_intro_test, tells_two_lines_in_the_dark_walks_her_up_says_her_line_and_opens_the_start_info) {
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_INTRO));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(type_intro::STEP_NARRATION, mgr().current_step());
    EXPECT_TRUE(overlay()->narration()->visible());
    EXPECT_EQ(logic::lang::text_of(L::TXT_TUTO_INTRO_1), overlay()->narration()->text()->text());
    EXPECT_DOUBLE_EQ(1, shade()) << "black at once";

    ASSERT_NO_FATAL_FAILURE(tap_on());
    EXPECT_EQ(type_intro::STEP_NARRATION2, mgr().current_step());
    EXPECT_EQ(logic::lang::text_of(L::TXT_TUTO_INTRO_2), overlay()->narration()->text()->text());
    EXPECT_DOUBLE_EQ(1, shade());

    ASSERT_NO_FATAL_FAILURE(tap_on());
    const auto& bubble = overlay()->talk_msg_down();
    EXPECT_FALSE(overlay()->narration()->visible());
    EXPECT_FALSE(overlay()->listens_to_mask()) << "no tap while she walks";
    // The list holds a single entry, so neither narration step raised a state.
    EXPECT_EQ(states_, (std::vector<heard>{{type_intro::STEP_KOLU_MOVE, tutorial_enum::STATE_INTRO_KOLU_MOVE}}));
    // Stops just short of the 2500 ms walk, leaving room for the two frames tap_on has already
    // run; the 200 ms that follow carry it past the end.
    phone_.step_ms(2400);
    EXPECT_FALSE(bubble->visible()) << "her walk takes two and a half seconds";
    EXPECT_NEAR(0.5, shade(), 0.05) << "the black has lifted to a shade";
    phone_.step_ms(200);
    ASSERT_EQ(type_intro::STEP_KOLU_SAY, mgr().current_step());
    EXPECT_TRUE(bubble->visible());
    EXPECT_EQ(logic::lang::text_of(L::TXT_TUTO_INTRO_3), bubble->text()->text());
    EXPECT_DOUBLE_EQ(logic::enums::HEIGHT - type_intro::KOLU_BUBBLE_Y_ABOVE_FOOT, bubble->y())
        << "over her figure by the first stage";
    EXPECT_FALSE(seen()) << "not yet seen: a story left here plays again whole";

    ASSERT_NO_FATAL_FAILURE(tap_on());
    EXPECT_TRUE(seen());
    EXPECT_FALSE(mgr().is_playing());
    // The second state is recorded at STEP_SHOW_START_INFO, so it was raised while the story still
    // stood on that step, before it ended.
    EXPECT_EQ(states_, (std::vector<heard>{{type_intro::STEP_KOLU_MOVE, tutorial_enum::STATE_INTRO_KOLU_MOVE},
                                           {type_intro::STEP_SHOW_START_INFO, tutorial_enum::STATE_SHOW_START_INFO}}));
}

TEST_F(type_intro_test, ended_before_the_start_info_it_has_marked_nothing_and_starts_again_from_its_first_line) {
    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_INTRO));
    ASSERT_TRUE(loaded());
    ASSERT_NO_FATAL_FAILURE(tap_on());
    ASSERT_NO_FATAL_FAILURE(tap_on());
    // One stretch longer than the walk is enough here, as only reaching her line matters.
    phone_.step_ms(2600);
    ASSERT_EQ(type_intro::STEP_KOLU_SAY, mgr().current_step());
    // Ended from outside at the last step before the mark, the latest point at which nothing may
    // have been saved.
    mgr().end();
    EXPECT_FALSE(seen());

    ASSERT_TRUE(mgr().start(tutorial_enum::TYPE_INTRO));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(type_intro::STEP_NARRATION, mgr().current_step());
    EXPECT_EQ(logic::lang::text_of(L::TXT_TUTO_INTRO_1), overlay()->narration()->text()->text());
}

}  // namespace
}  // namespace tutorial_test
