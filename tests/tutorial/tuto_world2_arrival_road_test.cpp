// World 2's arrival in the whole program, offline: a new player through
// the prologue to the map, world 1 behind her and world 2 unlocked; her
// walk to stage 21 starts the arrival story, a tap on the mask takes each
// line on, and the story ends on stage 21's start info with its help flag
// kept. Closing the program in the middle of the story marks nothing: the
// next arrival plays it whole. Once told, a restart tells it no more.
#include <gtest/gtest.h>

#include <cstdint>

#include "arrival_road_fixture.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/connection_data.h"
#include "logic/world/data/world_data.h"
#include "support/app/first_start_road.h"
#include "support/app/program_restart.h"
#include "support/recorded_story.h"
#include "tutorial/logic/tutorial_enum.h"

namespace {

using tutorial::logic::tutorial_enum;

struct tuto_world2_arrival_road_test : kolu_test::arrival_road_fixture {
    static bool told() {
        return logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_WORLD2_START);
    }
};

TEST_F(tuto_world2_arrival_road_test, the_walk_to_world_2_tells_its_arrival_into_stage_21s_start_info_once) {
    kolu_test::first_start_road road(*program);
    ASSERT_TRUE(road.to_world_map());
    arrive_at(2);
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD2_START));
    EXPECT_LE(9u, play_until(9));
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD2_START));

    // Closed in the middle of the ghost's talk.
    kolu_test::restart_program(program);
    ASSERT_TRUE(back_to_the_map());
    EXPECT_FALSE(told());
    arrive_at(2);
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD2_START)) << "told again";
    EXPECT_EQ(0u, lessons().current_step()) << "from its first step";
    EXPECT_EQ(17u, play_until());
    EXPECT_TRUE(told());
    ASSERT_TRUE(start_info_shown());
    EXPECT_EQ(kolu_test::world_of_level(2).root_stage()->index(), start_info()->stage_index());
    EXPECT_EQ(tutorial_enum::STAGE_DRAG_MODE, logic::stage_data::info::stage_info_manager::getInstance().get_level(
                                                  static_cast<std::uint32_t>(start_info()->stage_index())));

    // Told: after a restart, world 2 reached again tells nothing.
    kolu_test::restart_program(program);
    ASSERT_TRUE(back_to_the_map());
    EXPECT_TRUE(told()) << "the help store kept it";
    arrive_at(2);
    program->frames(10);
    EXPECT_FALSE(lessons().is_playing());
}

}  // namespace
