// The opening of a chase stage on the real game screen: Zizi stands, is
// startled and runs off, the heroine runs in after her with the chaser
// behind, and the common chain leads into play; a run started again skips
// Zizi's standing and surprise; a Zizi whose running view cannot load does
// not hold the run back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "obj/character/runaway/zizi.h"
#include "stages/game/game_data.h"
#include "stages/game/state/play_fixture.h"

namespace {

using play_test::name_of;
using strings = std::vector<std::string>;
namespace chase = stages::game::state::ready::chase;
using stages::game::state::state_play;

class chase_opening_test : public play_test::play_fixture {
protected:
    static constexpr std::uint32_t BASE_TYPE_CHASE = 4;
};

TEST_F(chase_opening_test, zizi_stands_is_startled_and_runs_off_before_the_heroine_runs_in_after_her) {
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(BASE_TYPE_CHASE, OPEN_ROAD)));
    ASSERT_EQ("zizi idle", name_of(current()));
    auto* zizi = screen()->zizi();
    ASSERT_NE(nullptr, zizi);
    EXPECT_DOUBLE_EQ(294, zizi->x());
    EXPECT_DOUBLE_EQ(logic::enums::hero_start_pos_y(), zizi->y());
    EXPECT_FALSE(screen()->hero()->visible()) << "the heroine comes in later";

    // The timed states end on the frame at which their summed frame times
    // reach 1.5 s and 0.5 s.
    EXPECT_NEAR(90, frames_in_state(), 1);
    ASSERT_EQ("zizi surprise", name_of(current()));
    EXPECT_NEAR(30, frames_in_state(), 1);
    ASSERT_EQ("zizi run", name_of(current()));
    // She runs once her animations are in, up to 600.
    frames_in_state();
    ASSERT_EQ("kolu run", name_of(current()));
    EXPECT_LE(zizi->y(), chase::state_ready_chase_zizi_run::DEST_Y);
    auto* hero = screen()->hero();
    EXPECT_TRUE(hero->visible());
    EXPECT_GT(hero->y(), logic::enums::hero_start_pos_y()) << "from the bottom edge";
    frames(1);
    auto* chaser = screen()->chaser();
    // The chaser's place is cut to whole numbers.
    EXPECT_NEAR(hero->x() - 300, chaser->x(), 1);
    EXPECT_NEAR(hero->y() + obj::character::chaser::chaser::OFFSET_Y, chaser->y(), 1) << "close behind her";
    EXPECT_EQ(logic::help::to_number(logic::help::help_enum::TYPE_ZIZI), run().reserved_help_type())
        << "Zizi's tip waits for the end of the opening";

    EXPECT_EQ((strings{"kolu run", "run", "backstep", "start", "play"}), states_until(&state_play::getInstance()));
    EXPECT_EQ(nullptr, screen()->zizi()) << "in play the chase is the runaway's";
    EXPECT_TRUE(run().is_pause()) << "Zizi's tip is up";
}

TEST_F(chase_opening_test, a_chase_started_again_on_the_shown_screen_has_zizi_run_in_from_the_bottom) {
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(BASE_TYPE_CHASE, OPEN_ROAD)));
    ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START);
    ASSERT_TRUE(frames_until([] { return &state_play::getInstance() != current(); }));
    EXPECT_EQ((strings{"chase running appear", "kolu run", "run", "backstep", "start", "play"}),
              states_until(&state_play::getInstance()));
}

TEST_F(chase_opening_test, a_zizi_whose_back_view_cannot_load_still_lets_the_run_start) {
    ASSERT_TRUE(std::filesystem::remove(dirs_.cache() / "images" /
                                        (std::string(obj::character::runaway::zizi::FILE_BACK) + ".pack")));
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(BASE_TYPE_CHASE, OPEN_ROAD)));
    EXPECT_EQ((strings{"zizi idle", "zizi surprise", "zizi run", "kolu run", "run", "backstep", "start", "play"}),
              states_until(&state_play::getInstance(), 900));
}

}  // namespace
