// How a run enters its end on the real game screen: the routing of every
// dead reason, the chaser's lunge with its death sound, and the end state's
// heroine, failed banner and hand-over to the result decision.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "logic/enums.h"
#include "logic/game/game_end_data.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "obj/character/runaway/runaway_list.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/bubble_help/bubble_help.h"
#include "stages/game/game_ui/hud/top/hud_top.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/state/game_end/end_fixture.h"
#include "stages/game/state/state_play.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/util/skeleton/armature_set.h"

namespace {

using logic::enums;
using stages::game::state::state_play;
namespace end_state = stages::game::state::game_end;

// Each test opens one run and ends it several times: the helpers force play back on between ends,
// so a later end also shows that entering it again clears what the earlier one left.
class end_entry_test : public end_test::end_fixture {
protected:
    static obj::character::hero::hero& heroine() { return *screen()->hero(); }
    // Counts as showing only with a view, its armature set and a visible clip. Any missing link
    // gives false, so a false result does not prove that the view was ever built.
    static bool front_shows() {
        const auto* view = heroine().front_view();
        const auto& clip = view && view->armature_set() ? view->armature_set()->armatureClip() : nullptr;
        return clip && clip->visible();
    }
    // Sets the state directly instead of playing a new run. The heroine needs her reset because an
    // end can leave her hidden or far off the board, as the monster's does at x 1500.
    void back_to_play() {
        machine().change_state(&state_play::getInstance());
        run().set_dead_reason(enums::DEAD_REASON_NONE);
        heroine().reset();
    }
};

TEST_F(end_entry_test, each_dead_reason_enters_its_end_state_and_other_values_are_refused) {
    ASSERT_NO_FATAL_FAILURE(open_in_play());
    // Set beforehand so that the check for 0 sees the refusal overwrite a reason, not merely the
    // value the run began with.
    run().set_dead_reason(enums::DEAD_REASON_WALL);
    EXPECT_FALSE(screen()->set_game_end(6));
    EXPECT_EQ(0u, run().dead_reason()) << "the refused reason is put back to 0";
    EXPECT_EQ("play", now());

    struct route {
        std::uint32_t reason;
        const char* entered;
        bool lunge;
    };
    for (const route& each : {route{enums::DEAD_REASON_MONSTER, "end", false},
                              route{enums::DEAD_REASON_CHASER, "end chaser appear", true},
                              route{enums::DEAD_REASON_WALL, "end chaser appear", true},
                              route{enums::DEAD_REASON_HP, "end chaser appear", true}}) {
        SCOPED_TRACE(each.reason);
        ASSERT_TRUE(screen()->set_game_end(each.reason));
        EXPECT_EQ(each.entered, now());
        EXPECT_EQ(each.reason, run().dead_reason());
        // A monster hit skips the lunge and enters the end at once, so end mode is already on here
        // for that route alone.
        EXPECT_EQ(!each.lunge, screen()->brain().is_end_mode()) << "the lunge is no end mode yet";
        if (each.lunge) {
            // The call plays the state out as well as counting its frames: 90 at 60 a second are
            // 1.5 s. The check for the next state relies on that.
            EXPECT_NEAR(90, frames_in_state(), 1) << "the lunge lasts 1.5 s";
            EXPECT_EQ("end", now());
        }
        back_to_play();
    }

    // The runaway of a chase stage got away: it leaves the screen and the
    // chase-fail word says so.
    screen()->runaway_list()->show();
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_OUT_OF_SIGHT_RUNAWAY));
    EXPECT_EQ("end chaser appear", now());
    // The runaway was shown just before this end was forced, so its being hidden is the work of
    // entering the lunge.
    EXPECT_FALSE(screen()->runaway_list()->visible());
    EXPECT_TRUE(screen()->ui_scene()->chase_fail()->visible());
    EXPECT_TRUE(heroine().visible()) << "reason 3 leaves her in view";
    frames_in_state();
    EXPECT_EQ("end", now());
    EXPECT_TRUE(heroine().visible());
    back_to_play();

    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_NONE));
    EXPECT_EQ("carpet", now());
    EXPECT_FALSE(screen()->brain().is_end_mode());
    EXPECT_FALSE(screen()->brain().is_dont_show_pause_popup_mode());
}

TEST_F(end_entry_test, the_chaser_lunges_at_her_and_the_death_sound_comes_once_on_the_first_frame_past_0_3_s) {
    ASSERT_NO_FATAL_FAILURE(open_in_play());
    // Taken before the end is forced, since the chaser's resting place is worked out from where
    // she stood at that moment.
    const double hero_x = heroine().x();
    const double hero_y = heroine().y();
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_CHASER));
    EXPECT_TRUE(front_shows()) << "she turns round, surprised";
    EXPECT_TRUE(heroine().bubble_help()->visible()) << "her oops";

    auto& lunge = end_state::state_end_chaser_appear::getInstance();
    std::vector<int> sound_frames;
    bool was_played = false;
    for (int frame = 1; frame <= 60; ++frame) {
        phone_.frame();
        // Notes only the change from not played to played. A flag that fell and rose again would
        // add a second entry and break the check for one.
        if (lunge.is_played_death_sound() && !was_played) sound_frames.push_back(frame);
        was_played = lunge.is_played_death_sound();
    }
    // 18 frames make 0.3 s, give or take the rounding of their sum.
    ASSERT_EQ(1u, sound_frames.size()) << "once";
    EXPECT_NEAR(19, sound_frames.front(), 1);
    EXPECT_FALSE(screen()->hud_top()->visible()) << "the HUD has slid away";
    auto* chaser = screen()->chaser();
    // The place is cut to whole units towards zero: a hero x of 360.5 would give -289.5 and so
    // -289, where rounding down would give -290.
    EXPECT_DOUBLE_EQ(std::trunc(hero_x - 650), chaser->x());
    EXPECT_DOUBLE_EQ(std::trunc(hero_y - 300), chaser->y());
    EXPECT_DOUBLE_EQ(2, chaser->scale_x());
    EXPECT_DOUBLE_EQ(1, chaser->alpha());
    // The loop has already used 60 of the lunge's 90 frames.
    EXPECT_NEAR(30, frames_in_state(), 1);
    EXPECT_EQ("end", now());

    // However long the frame, the sound comes on the first one past 0.3 s.
    back_to_play();
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_CHASER));
    // Steps the state by hand to choose the frame lengths. Exactly 0.3 s is not yet past the mark;
    // 1.1 more makes 1.4, past it but short of the lunge's 1.5; the last 0.1 reaches the end. The
    // first check also shows that the flag raised by the earlier lunge was cleared on entry.
    lunge.execute(*screen(), 0.3);
    EXPECT_FALSE(lunge.is_played_death_sound());
    lunge.execute(*screen(), 1.1);
    EXPECT_TRUE(lunge.is_played_death_sound());
    EXPECT_EQ("end chaser appear", now());
    lunge.execute(*screen(), 0.1);
    EXPECT_EQ("end", now());
}

TEST_F(end_entry_test, a_monster_hit_blows_her_away_from_her_column_and_the_failed_banner_stays_until_the_decision) {
    ASSERT_NO_FATAL_FAILURE(open_in_play());
    // Her column picks the side she is thrown to. The middle one, 3 of 0 to 6, still goes right
    // and 2 goes left, so the two cases sit on either side of the switch.
    ASSERT_EQ(3, heroine().current_tile_x());
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_MONSTER));
    EXPECT_EQ(0u, run().game_end_data().star_count());
    auto* banner = screen()->fail();
    EXPECT_TRUE(banner->visible()) << "no star: the failed banner";
    EXPECT_NEAR(90, frames_in_state(), 1);
    EXPECT_DOUBLE_EQ(1500, heroine().x()) << "from column 3 to the right";
    EXPECT_DOUBLE_EQ(1500, heroine().y());
    EXPECT_FALSE(heroine().visible());
    EXPECT_EQ("result", now());
    EXPECT_TRUE(banner->is_fading()) << "it fades out as the decision starts";
    frames(40);
    EXPECT_FALSE(banner->visible());

    back_to_play();
    ASSERT_TRUE(heroine().set_move_target(2));
    // The walk takes several frames. The cap of 120 lets a heroine who never arrives fail the
    // assertion below instead of hanging the test.
    for (int i = 0; i < 120 && 2 != heroine().current_tile_x(); ++i) phone_.frame();
    ASSERT_EQ(2, heroine().current_tile_x());
    ASSERT_TRUE(screen()->set_game_end(enums::DEAD_REASON_MONSTER));
    frames_in_state();
    EXPECT_DOUBLE_EQ(-1500, heroine().x()) << "from column 2 to the left";

    // Caught by the chaser or stopped by a wall she is gone the moment the end begins.
    for (std::uint32_t reason : {enums::DEAD_REASON_CHASER, enums::DEAD_REASON_WALL}) {
        back_to_play();
        ASSERT_TRUE(screen()->set_game_end(reason));
        // Plays out the lunge only, so the checks that follow look at the end state just as it
        // begins.
        frames_in_state();
        ASSERT_EQ("end", now());
        EXPECT_FALSE(heroine().visible()) << reason;
        // Her front view is a clip of its own, turned on for the lunge, so it is checked apart
        // from her own visibility.
        EXPECT_FALSE(front_shows()) << reason;
    }
}

}  // namespace
