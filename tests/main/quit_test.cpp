// The program quit while a lesson or a story stands over the screen, or
// while a run's build waits on the repair popup: it must end with exit
// code 0, its lesson overlays, masks and loading screens ending before the
// process's static destruction. Each case runs the whole program in a
// process of its own and ends it as the program's main does: the
// application goes, then the game's end, then the return from main.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/world/info/world_info_data.h"
#include "logic/world/info/world_info_manager.h"
#include "main.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/app/first_start_road.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/whole_program.h"
#include "support/child_test.h"
#include "support/game_settings.h"
#include "support/recorded_story.h"
#include "support/resource_dirs.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/tutorial.h"
#include "ui/popups/common/common_popup.h"

namespace {

using kolu_test::whole_program;
using tutorial::logic::tutorial_enum;

constexpr const char* CHILD_MOMENT = "KOLU_QUIT_MOMENT";
constexpr const char* CHILD_TEST = "quit_test.DISABLED_child_quits_at_the_moment";

tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }

// True once that story plays with its overlay built.
bool overlay_up(std::uint32_t in_type) {
    return lessons().is_playing(in_type) && lessons().tutorial() && lessons().tutorial()->is_loaded();
}

// Brings the program to the moment; false when it does not get there.
bool reach(whole_program& io_program, const std::string& in_moment) {
    kolu_test::first_start_road road(io_program);
    if ("intro on the map" == in_moment)
        return road.to_first_map_visit() && io_program.run_until([] { return overlay_up(tutorial_enum::TYPE_INTRO); });
    if (!road.to_world_map()) return false;
    if ("stage 1 just started" == in_moment) return 1 == road.start_current_stage();
    if ("world 2's arrival" == in_moment) {
        // The heroine stands on the map before the world opens.
        io_program.run_until([] {
            auto world = whole_program::screen<stages::world::stage_world>(common_lib::stage::stage_enum::ID_WORLD);
            auto* map = world ? world->get_worldmap() : nullptr;
            return map && map->get_character() && 0 != map->get_character()->y();
        });
        kolu_test::reach_world(2);
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_UNLOCK_WORLD);
        return io_program.run_until([] { return overlay_up(tutorial_enum::TYPE_WORLD2_START); }, 60 * 30);
    }
    if ("the card lesson on the map" == in_moment) {
        // World 1 cleared to its boss at stage 20: the map's compose lesson
        // at the next start.
        {
            rt::local_store::group seed;
            auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
            for (std::uint32_t level = 1; level <= 20; ++level) stages.get_data_using_level(level, 0)->set_info(10000, 3);
            stages.set_last_level(20);
            logic::stage_data::save_data::getInstance().save();
            logic::world::info::world_info_manager::getInstance().get_data(0)->set_star(3 * 20);
            seed.commit();
        }
        kolu_test::restart_program(io_program);
        return kolu_test::run_hands(io_program).log_in_again() && kolu_test::first_start_road(io_program).map_shown() &&
               io_program.run_until([] { return overlay_up(tutorial_enum::TYPE_CARD_COMPOSE); }, 600);
    }
    if ("the repair popup" == in_moment) {
        // The board's sheet gone from the cache: the run's build stops on the repair popup.
        std::filesystem::remove(rt::file_roots::current().cache_dir() /
                                (conf::is_mobile() ? "images/atf/tile.atf" : "images/atlas/tile.png"));
        if (1 != road.start_current_stage()) return false;
        return io_program.run_until([] {
            auto message = kolu_test::run_hands::top_popup<ui::popups::common::common_popup>();
            return message && message->visible() && 0 == message->tween_state();
        });
    }
    return false;
}

// Run by the test below in a process of its own.
TEST(quit_test, DISABLED_child_quits_at_the_moment) {
    const char* moment = std::getenv(CHILD_MOMENT);
    ASSERT_TRUE(moment);
    auto dirs = std::make_unique<kolu_test::resource_dirs>();
    auto shipped = std::make_unique<kolu_test::game_settings>();
    rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
    // As the program's main: the start-up check first, then the application.
    ASSERT_EQ("", main::start_problem());
    {
        whole_program program;
        program.start();
        ASSERT_TRUE(reach(program, moment)) << moment;
        program.stop();
    }
    main::end_game();
    shipped.reset();
    dirs.reset();
    std::exit(0);
}

// One moment a case, each a process of the game's own.
class quit_at : public ::testing::TestWithParam<const char*> {};

TEST_P(quit_at, ends_the_program_with_0) {
    const int status = kolu_test::run_child_test(CHILD_TEST, CHILD_MOMENT, GetParam());
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(0, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

INSTANTIATE_TEST_SUITE_P(quit_test, quit_at,
                         ::testing::Values("intro on the map", "stage 1 just started", "world 2's arrival",
                                           "the card lesson on the map", "the repair popup"),
                         [](const ::testing::TestParamInfo<const char*>& in_info) {
                             std::string name = in_info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
