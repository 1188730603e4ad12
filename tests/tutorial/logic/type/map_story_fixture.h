#pragma once
// A world's opening story on the real world map: the shipped tables, a
// record whose next stage to play is the first stage of the world of a
// level (every stage below it cleared, that world open), the tutorial
// art and the game's scripts; showing the map starts the story as it does
// for a player, and a player taps on through it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "logic/game/game_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "stages/world/world_fixture.h"
#include "support/tutorial_art.h"
#include "tutorial/logic/tutorial_entries.h"
#include "tutorial/logic/tutorial_manager.h"
#include "story_player.h"

namespace tutorial_test {

class map_story_fixture : public world_test::world_fixture {
public:
    static constexpr std::uint32_t STAGES_PER_WORLD = 20;

    void SetUp() override {
        world_fixture::SetUp();
        if (HasFatalFailure()) return;
        logic::game::game_manager::getInstance().init_frame_calculator();
        ASSERT_EQ("", kolu_test::unpack_tutorial_art(dirs_.cache()));
        common_lib::layer::gpu::layer_manager::getInstance()->init_layer();
        tutorial::logic::tutorial_entries::install();
        ASSERT_TRUE(load_tables());
    }
    // The popups the screens ask for from here on, by kind (the popups
    // themselves are their own business).
    void record_popups() {
        logic::game::game_manager::getInstance().set_popup_show([this](unsigned in_kind, rt::payload in_argument) {
            popups_asked.emplace_back(in_kind, std::move(in_argument));
            return true;
        });
    }
    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }

    // Every stage of the worlds below in_level cleared and in_level open.
    static void reach_world(std::uint32_t in_level) {
        auto& records = logic::stage_data::info::stage_info_manager::getInstance();
        for (std::uint32_t level = 1; level <= (in_level - 1) * STAGES_PER_WORLD; ++level)
            records.get_data_using_level(level, 0)->set_info(100, 3);
        auto& worlds = logic::world::info::world_info_manager::getInstance();
        for (std::uint32_t world = 2; world <= in_level; ++world) worlds.set_unlock(world, true, false);
    }

    // Taps through the running story as a player does; every step is kept.
    bool play_through(const std::function<void(std::uint32_t)>& in_on_step = {}) {
        return play_story(phone_, steps, in_on_step);
    }
    void tap(double in_x, double in_y) { tutorial_test::tap(phone_, in_x, in_y); }

    // The arguments of the popups of that kind asked for.
    std::vector<rt::payload> popups_of(unsigned in_kind) const {
        std::vector<rt::payload> found;
        for (const auto& [kind, argument] : popups_asked)
            if (kind == in_kind) found.push_back(argument);
        return found;
    }

    std::vector<std::uint32_t> steps;
    std::vector<std::pair<unsigned, rt::payload>> popups_asked;
};

}  // namespace tutorial_test
