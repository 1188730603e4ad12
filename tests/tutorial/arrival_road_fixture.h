#pragma once
// A world's arrival story in the whole program, offline: the program
// started from the build's application directory, the heroine brought to
// a world's gate with the worlds before it behind her, the story tapped on
// line by line, and the way back to the map after a restart.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "runtime/io/file_roots.h"
#include "stages/login/stage_login.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/app/first_start_road.h"
#include "support/app/whole_program.h"
#include "support/game_settings.h"
#include "support/recorded_story.h"
#include "support/resource_dirs.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/tutorial.h"
#include "ui/popups/start_info/start_info.h"

namespace kolu_test {

struct arrival_road_fixture : ::testing::Test {
    resource_dirs dirs;
    game_settings shipped;
    std::unique_ptr<whole_program> program = std::make_unique<whole_program>();

    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        program->start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
        program->frames(2);
    }
    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    // The worlds before in_level cleared and in_level unlocked, as the
    // first win over the last boss before it leaves them.
    void arrive_at(std::int32_t in_level) {
        // The heroine stands on the map first (her first placement walks not).
        program->run_until([] {
            auto world = whole_program::screen<stages::world::stage_world>(common_lib::stage::stage_enum::ID_WORLD);
            auto* map = world ? world->get_worldmap() : nullptr;
            return map && map->get_character() && 0 != map->get_character()->y();
        });
        reach_world(in_level);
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
        auto login = [] {
            return whole_program::screen<stages::login::stage_login>(common_lib::stage::stage_enum::ID_LOGIN);
        };
        if (!program->run_until([&] { return login() && login()->start_button() && login()->start_button()->visible(); }))
            return false;
        program->tap(*login()->start_button());
        return first_start_road(*program).map_shown();
    }
    bool start_info_shown() {
        return program->run_until([] {
            return whole_program::popped_in<ui::popups::start_info::start_info>(common_lib::layer::layer_enum::LAYER_POPUP);
        });
    }
    static std::shared_ptr<ui::popups::start_info::start_info> start_info() {
        return whole_program::on_layer<ui::popups::start_info::start_info>(common_lib::layer::layer_enum::LAYER_POPUP);
    }
};

}  // namespace kolu_test
