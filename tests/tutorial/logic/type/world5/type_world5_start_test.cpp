// World 5's opening on the real map: shown with world 5's first stage to
// play, the map waits for the heroine's walk, tells Torung's talk with the
// companions beside her and the group's fright, opens the first stage's
// start info and marks the story told once. The waits go by time alone,
// and a story left half way plays again from its start.
#include <gtest/gtest.h>

#include "../map_story_fixture.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "stages/game/effect/pop_effect.h"
#include "stages/world/worldmap/character.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/world5/type_world5_start.h"
#include "tutorial/ui/tutorial.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/popup/gpu/popup_enums.h"

namespace tutorial_test {
namespace {

using ui::figure::friend_::friend_list;
using tutorial::logic::tutorial_enum;
using tutorial::logic::type::world5::type_world5_start;

struct type_world5_start_test : map_story_fixture {
    void SetUp() override {
        map_story_fixture::SetUp();
        if (HasFatalFailure()) return;
        reach_world(5);
    }
    static bool told() {
        return logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_WORLD5_START);
    }
    // Frames, with a tap every tenth of them, until the next line waits
    // for a touch; the step the story stands at is taken on by time alone.
    int taps_until_a_line_waits(int in_max = 300) {
        const std::uint32_t step = lessons().current_step();
        int count = 0;
        while (count < in_max && !lessons().tutorial()->listens_to_mask()) {
            EXPECT_EQ(step, lessons().current_step()) << "a tap took it on";
            if (0 == count % 10) tap(384, 600);
            phone_.frame();
            ++count;
        }
        return count;
    }
};

TEST_F(type_world5_start_test, the_map_tells_torungs_talk_with_the_companions_beside_her_and_opens_the_first_stage) {
    open();
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD5_START));
    record_popups();
    // Two seconds for her walk, whatever the player taps; then the first
    // narration waits for a touch.
    EXPECT_NEAR(120, taps_until_a_line_waits(), 2);
    ASSERT_EQ(type_world5_start::STEP_NARRATION, lessons().current_step());
    auto* hero = map()->get_character();
    EXPECT_TRUE(map()->friend_list()->visible());
    EXPECT_DOUBLE_EQ(hero->x(), map()->friend_list()->get_item(friend_list::TYPE_COOK)->x());
    EXPECT_DOUBLE_EQ(hero->y() + 130, map()->friend_list()->get_item(friend_list::TYPE_COOK)->y());
    EXPECT_DOUBLE_EQ(hero->y() + 220, map()->friend_list()->get_item(friend_list::TYPE_LOCK_KILLER)->y());

    int marks = 0;
    int fright_frames = 0;
    ASSERT_TRUE(play_through([&](std::uint32_t in_step) {
        if (type_world5_start::STEP_TORUNG_SAY == in_step) {
            frames(40);
            save_shot("tuto_world5_torung.png");
        }
        // The fright is on while the line after it waits to show.
        if (type_world5_start::STEP_KOLU_AND_FRIENDS_QUESTION + 1 == in_step) {
            marks = map()->pop_effect()->num_children();
            fright_frames = taps_until_a_line_waits();
        }
    }));
    EXPECT_NEAR(60, fright_frames, 2) << "a second of fright, whatever the player taps";
    EXPECT_EQ(3, marks) << "a question mark over each of the three";
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(type_world5_start::STEP_SHOW_START_INFO, steps.back());

    EXPECT_TRUE(told());
    const auto start_infos = popups_of(ui::popup::gpu::popup_enums::POPUP_START_INFO);
    ASSERT_EQ(1u, start_infos.size());
    EXPECT_EQ(map()->current_challenge_stage_index(), start_infos[0]["stage_index"].as_int(-1));
    EXPECT_FALSE(map()->friend_list()->visible()) << "the companions leave with the story";
    screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
    frames(2);
    open();
    EXPECT_FALSE(lessons().is_playing()) << "a later visit tells it no more";
}

TEST_F(type_world5_start_test, a_story_left_half_way_plays_again_from_its_start) {
    open();
    ASSERT_TRUE(play_through([&](std::uint32_t in_step) {
        if (type_world5_start::STEP_KOLU_AND_FRIENDS_QUESTION + 1 == in_step) lessons().end();
    }));
    EXPECT_FALSE(told());
    screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
    frames(2);
    open();
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD5_START));
    EXPECT_EQ(type_world5_start::STEP_NARRATION, lessons().current_step()) << "the walk's wait before the first line";
    EXPECT_FALSE(lessons().tutorial()->listens_to_mask());
}

}  // namespace
}  // namespace tutorial_test
