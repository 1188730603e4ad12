// World 3's opening on the real map: shown with world 3's first stage to
// play, the map tells the story through all 28 steps with its own states
// (Zizi takes the box and runs off, the bridge is laid, the group walks up
// to the first stage), names the world, opens the stage's start info and
// marks the story told once; a story left half way plays again from its
// start.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../map_story_fixture.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/world/connection_data.h"
#include "logic/world/data/world_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/world/world_manager.h"
#include "obj/character/runaway/zizi.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/map/bridge.h"
#include "stages/world/worldmap/map/world3.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/world3/type_world3_start.h"
#include "ui/popup/gpu/popup_enums.h"

namespace tutorial_test {
namespace {

using tutorial::logic::tutorial_enum;
using tutorial::logic::type::world3::type_world3_start;

struct type_world3_start_test : map_story_fixture {
    void SetUp() override {
        map_story_fixture::SetUp();
        if (HasFatalFailure()) return;
        reach_world(3);
    }
    static bool told() {
        return logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_WORLD3_START);
    }
    static stages::world::worldmap::map::world3* world3_map() {
        return dynamic_cast<stages::world::worldmap::map::world3*>(map()->get_map_using_world_level(3));
    }
    static double first_button_y() {
        const auto* world = logic::world::local_data::getInstance().get_data_using_index(
            static_cast<std::uint32_t>(world3_map()->world_index()));
        return world3_map()->get_stage_btn(world->root_stage()->index())->world_pos().y;
    }
};

TEST_F(type_world3_start_test, the_map_tells_it_through_zizis_theft_the_bridge_and_the_walk_to_the_first_stage) {
    open();
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD3_START));
    ASSERT_NE(world3_map(), nullptr);
    record_popups();
    auto* hero = map()->get_character();
    double gate_y = 0, walk_from = 0, walk_to = 0;
    bool zizi_took_the_box = false, zizi_gone = false, bridge_laid = false;
    ASSERT_TRUE(play_through([&](std::uint32_t in_step) {
        if (1 == in_step) {
            gate_y = hero->y();
            // World 3's opening with Zizi, to look at.
            frames(40);
            save_shot("tuto_world3_opening.png");
        }
        if (type_world3_start::STEP_ZIZI_WALK + 1 == in_step)
            zizi_took_the_box = !hero->holds_object() && map()->zizi() && map()->zizi()->gold_box()->visible();
        if (type_world3_start::STEP_ZIZI_WALK_OUT + 1 == in_step) zizi_gone = nullptr == map()->zizi();
        if (type_world3_start::STEP_USE_ITEM_BRIDGE + 1 == in_step) bridge_laid = world3_map()->get_bridge()->visible();
        if (type_world3_start::STEP_KOLU_WALK == in_step) walk_from = hero->y();
        if (type_world3_start::STEP_LAST_NARRATION == in_step) {
            walk_to = hero->y();
            // Over the bridge to the first stage, the world named.
            frames(60);
            save_shot("tuto_world3_first_stage.png");
        }
    }));
    std::vector<std::uint32_t> all;
    for (std::uint32_t i = 0; i < type_world3_start::STEP_END; ++i)
        if (type_world3_start::STEP_LAST_NARRATION_END != i) all.push_back(i);
    EXPECT_EQ(all, steps) << "every step once, in order";
    EXPECT_DOUBLE_EQ(map()->world3_gate_pos_y(), gate_y) << "she arrives before the gate";
    EXPECT_TRUE(zizi_took_the_box);
    EXPECT_TRUE(zizi_gone);
    EXPECT_TRUE(bridge_laid);
    // On our map the first stage stands above the bridge: the group walks
    // up to it, past the bridge, and stops just under its button.
    EXPECT_GT(gate_y - first_button_y(), 300) << "the first stage lies above the place before the gate";
    EXPECT_NEAR(gate_y, walk_from, 500.0 / 60) << "the walk starts where she arrived";
    EXPECT_LT(walk_to, world3_map()->get_bridge()->y() + world3_map()->get_bridge()->parent()->y());
    EXPECT_LE(walk_to, first_button_y() - 30);
    EXPECT_GT(walk_to, first_button_y() - 30 - 500.0 / 60);

    // Told once: its flag, the first stage's start info, the map back in
    // the player's hands.
    EXPECT_TRUE(told());
    const auto start_infos = popups_of(ui::popup::gpu::popup_enums::POPUP_START_INFO);
    ASSERT_EQ(1u, start_infos.size());
    EXPECT_EQ(map()->current_challenge_stage_index(), start_infos[0]["stage_index"].as_int(-1));
    EXPECT_TRUE(map()->touchable());
    screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
    frames(2);
    open();
    EXPECT_FALSE(lessons().is_playing()) << "a later visit tells it no more";
}

// Opened from the book at the closed gate, world 3 starts its story at
// once: she stays before the gate instead of walking to the first stage.
TEST_F(type_world3_start_test, unlocked_on_the_map_it_starts_at_once_where_she_waits) {
    logic::world::info::world_info_manager::getInstance().set_unlock(3, false, false);
    open();
    ASSERT_FALSE(lessons().is_playing());
    auto* hero = map()->get_character();
    ASSERT_TRUE(frames_until([hero] { return !hero->is_moving(); }));
    EXPECT_DOUBLE_EQ(map()->world3_gate_pos_y(), hero->y()) << "she waits before the closed gate";
    ASSERT_TRUE(logic::world::world_manager::getInstance().unlock_success(3));
    EXPECT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD3_START));
    EXPECT_FALSE(hero->is_moving()) << "no walk to the first stage";
    frames(150);
    EXPECT_DOUBLE_EQ(map()->world3_gate_pos_y(), hero->y());
}

TEST_F(type_world3_start_test, a_story_left_half_way_plays_again_from_its_start) {
    open();
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD3_START));
    ASSERT_TRUE(play_through([&](std::uint32_t in_step) {
        if (type_world3_start::STEP_ZIZI_WALK_OUT == in_step) lessons().end();
    }));
    EXPECT_FALSE(told()) << "nothing kept of a story not finished";
    screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
    frames(2);
    open();
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD3_START));
    EXPECT_EQ(0u, lessons().current_step());
}

}  // namespace
}  // namespace tutorial_test
