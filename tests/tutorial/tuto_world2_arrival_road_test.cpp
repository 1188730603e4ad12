// World 2's arrival in the whole program, offline: a new player through
// the prologue to the map, world 1 behind her and world 2 unlocked; her
// walk to stage 21 starts the arrival story, a tap on the mask takes each
// line on, and the story ends on stage 21's start info with its help flag
// kept. Closing the program in the middle of the story marks nothing: the
// next arrival plays it whole. Once told, a restart tells it no more.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/connection_data.h"
#include "logic/world/data/world_data.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/io/file_roots.h"
#include "stages/login/stage_login.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/app/first_start_road.h"
#include "support/app/program_restart.h"
#include "support/app/whole_program.h"
#include "support/game_settings.h"
#include "support/recorded_story.h"
#include "support/resource_dirs.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/tutorial.h"
#include "ui/popups/start_info/start_info.h"

namespace {

using common_lib::stage::stage_enum;
using tutorial::logic::tutorial_enum;
using kolu_test::whole_program;

struct tuto_world2_arrival_road_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings shipped;
    std::unique_ptr<whole_program> program = std::make_unique<whole_program>();

    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        program->start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program->frames(2);
    }
    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    static bool told() {
        return logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_WORLD2_START);
    }
    // World 1 cleared and world 2 unlocked, as its boss's first win leaves them.
    void reach_world_2() {
        // The heroine stands on the map first (her first placement walks not).
        program->run_until([] {
            auto world = whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
            auto* map = world ? world->get_worldmap() : nullptr;
            return map && map->get_character() && 0 != map->get_character()->y();
        });
        auto& records = logic::stage_data::info::stage_info_manager::getInstance();
        std::set<const logic::world::connection_data*> seen;
        for (auto* node = kolu_test::world_of_level(1).root_stage(); node && seen.insert(node).second;
             node = node->first_next())
            records.get_data(static_cast<std::uint32_t>(node->index()))->set_info(100, 1);
        logic::world::info::world_info_manager::getInstance().set_unlock(2, true, false);
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_UNLOCK_WORLD);
    }
    // Taps the story on until it ends or reaches that step; the last step seen.
    std::uint32_t play_until(std::uint32_t in_stop_step = 1000) {
        std::uint32_t last = 0;
        program->run_until(
            [&] {
                if (!lessons().is_playing()) return true;
                last = lessons().current_step();
                if (last >= in_stop_step) return true;
                auto* overlay = lessons().tutorial();
                if (overlay && overlay->is_loaded() && overlay->listens_to_mask()) {
                    program->app().pointer_down(300, 300);
                    program->app().pointer_up(300, 300);
                }
                return false;
            },
            60 * 60);
        return last;
    }
    // The login screen's start, for a player whose prologue is behind her.
    bool back_to_the_map() {
        auto login = [] { return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN); };
        if (!program->run_until([&] { return login() && login()->start_button() && login()->start_button()->visible(); }))
            return false;
        program->tap(*login()->start_button());
        return kolu_test::first_start_road(*program).map_shown();
    }
    static std::shared_ptr<ui::popups::start_info::start_info> start_info() {
        return whole_program::on_layer<ui::popups::start_info::start_info>(common_lib::layer::layer_enum::LAYER_POPUP);
    }
};

TEST_F(tuto_world2_arrival_road_test, the_walk_to_world_2_tells_its_arrival_into_stage_21s_start_info_once) {
    kolu_test::first_start_road road(*program);
    ASSERT_TRUE(road.to_world_map());
    reach_world_2();
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD2_START));
    EXPECT_LE(9u, play_until(9));
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD2_START));

    // Closed in the middle of the ghost's talk.
    kolu_test::restart_program(program);
    ASSERT_TRUE(back_to_the_map());
    EXPECT_FALSE(told());
    reach_world_2();
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD2_START)) << "told again";
    EXPECT_EQ(0u, lessons().current_step()) << "from its first step";
    EXPECT_EQ(17u, play_until());
    EXPECT_TRUE(told());
    ASSERT_TRUE(program->run_until([] { return whole_program::popped_in<ui::popups::start_info::start_info>(
                                            common_lib::layer::layer_enum::LAYER_POPUP); }));
    EXPECT_EQ(kolu_test::world_of_level(2).root_stage()->index(), start_info()->stage_index());
    EXPECT_EQ(tutorial_enum::STAGE_DRAG_MODE, logic::stage_data::info::stage_info_manager::getInstance().get_level(
                                                  static_cast<std::uint32_t>(start_info()->stage_index())));

    // Told: after a restart, world 2 reached again tells nothing.
    kolu_test::restart_program(program);
    ASSERT_TRUE(back_to_the_map());
    EXPECT_TRUE(told()) << "the help store kept it";
    reach_world_2();
    program->frames(10);
    EXPECT_FALSE(lessons().is_playing());
}

}  // namespace
