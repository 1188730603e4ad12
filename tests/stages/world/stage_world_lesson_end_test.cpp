// A lesson the map hid itself for that ends before it could show: the
// map's arrival story without the lessons' pictures, and the card-shop
// lesson whose shop cannot be built. Either way the lesson ends, told to
// no one, and the map is shown again and takes the player's touches.
#include <gtest/gtest.h>

#include <filesystem>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "stages/world/stage_world.h"
#include "stages/world/world_fixture.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/recorded_story.h"
#include "support/tutorial_art.h"
#include "tutorial/logic/tutorial_entries.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/card_shop/card_shop_popups.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace world_test {
namespace {

using tutorial::logic::tutorial_enum;

struct stage_world_lesson_end_test : world_fixture {
    void SetUp() override {
        world_fixture::SetUp();
        if (HasFatalFailure()) return;
        logic::game::game_manager::getInstance().init_frame_calculator();
        ASSERT_EQ("", kolu_test::unpack_tutorial_art(dirs_.cache()));
        tutorial::logic::tutorial_entries::install();
        logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_STORY_INTRO, false, false);
        ASSERT_TRUE(load_tables());
    }
    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    // The map after its show, once no lesson holds it.
    void expect_the_map_is_the_players() {
        EXPECT_TRUE(frames_until([] { return shown() && !lessons().is_playing(); })) << "the map shows";
        EXPECT_FALSE(lessons().is_playing());
        ASSERT_NE(map(), nullptr);
        EXPECT_TRUE(map()->touchable());
        EXPECT_TRUE(screen()->touchable());
    }
};

TEST_F(stage_world_lesson_end_test, without_the_lesson_art_world_2s_arrival_ends_and_the_map_shows) {
    std::filesystem::remove(dirs_.cache() / "images/tutorial/tutorial.xml");
    kolu_test::reach_world(2);
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_WORLD));
    expect_the_map_is_the_players();
    EXPECT_FALSE(logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_WORLD2_START))
        << "told at the next arrival";
}

TEST_F(stage_world_lesson_end_test, a_card_shop_that_cannot_be_built_ends_its_lesson_and_the_map_shows) {
    ui::card_shop::card_shop_popups::install();
    std::filesystem::remove(dirs_.cache() / "images/card_shop/card_shop.xml");
    // Back from stage 20's first clear, the lesson goes on on the map,
    // which opens the shop.
    ASSERT_TRUE(lessons().start(tutorial_enum::TYPE_CARD_SHOP));
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_WORLD));
    expect_the_map_is_the_players();
    EXPECT_FALSE(ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_CARD_SHOP));
}

}  // namespace
}  // namespace world_test
