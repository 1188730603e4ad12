// The pieces of worlds 2 to 4 on the real world map: world 2's gold box
// and world 4's watch until their world is cleared, world 3's bridge and
// the rabbit with her gold box by the world-3 story and the stars, and
// world 4's lock button with its sound and, once the last stage holds a
// star, the chapter-end popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common_lib/layer/gpu/layer_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "runtime/audio/audio_mixer.h"
#include "sound/SoundManager.h"
#include "sound/sound_fixture.h"
#include "stages/world/worldmap/map/bridge.h"
#include "stages/world/worldmap/map/map_clips_fixture.h"
#include "stages/world/worldmap/map/world2.h"
#include "stages/world/worldmap/map/world3.h"
#include "stages/world/worldmap/map/world4.h"
#include "stages/world/worldmap/map/zizi_goldbox.h"
#include "support/http_test_server.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/tween/tween_button_manager.h"

namespace world_test {
namespace {

using stages::world::worldmap::map::world2;
using stages::world::worldmap::map::world3;
using stages::world::worldmap::map::world4;
using ui::popup::gpu::popup_enums;

struct world_pieces_test : map_clips_fixture {
    // The chapter-end popup is taken off after each test, so that chapter_end_up() starts out
    // false in the next one.
    world_pieces_test() : map_clips_fixture({popup_enums::POPUP_CHAPTER_END}) {}

    // Goes from level to table index to row. The row is dereferenced directly, so in_level must
    // name a world of the loaded tables.
    static const logic::world::data::world_data& row_of(std::uint32_t in_level) {
        const std::int32_t index = logic::world::info::world_info_manager::getInstance().get_index(in_level);
        return *logic::world::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(index));
    }
    // Writes one star into the stage's record and nothing more. The tests follow it with look_at()
    // or refresh_screen() before they read the screen again.
    static void star_on(const logic::world::connection_data* in_stage) {
        logic::stage_data::info::stage_info_manager::getInstance().get_data(static_cast<std::uint32_t>(in_stage->index()))->set_info(100, 1);
    }
    static void seen_world3_story() {
        logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_STORY_WORLD3_START, false, false);
    }
    template <class T>
    static T* world(int in_level) {
        // Gives null when the world's map is of another class, which is why tests that keep the
        // pointer assert it first.
        return dynamic_cast<T*>(map()->get_map_using_world_level(in_level));
    }
    // The view inside that world's map, which then shows its objects.
    static void look_at(int in_level) {
        const auto* shown = map()->get_map_using_world_level(in_level);
        // Brings the point 40% down the world's map to y 0 of the view. With top_y -2000 and
        // height 1000 that point is -1600, so the map's y becomes 1600.
        map()->set_y(-(shown->top_y() + shown->height() * 0.4));
        map()->force_culling();
    }
    static void refresh_screen() {
        // Asks for the refresh over the game bus, so the test also covers the screen's listening
        // to this event.
        logic::game::game_bus::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_WORLDMAP);
    }
};

TEST_F(world_pieces_test, world_two_s_gold_box_and_world_four_s_watch_wait_until_their_world_is_cleared) {
    open();
    look_at(2);
    EXPECT_TRUE(world<world2>(2)->is_gold_box_visible());
    look_at(4);
    EXPECT_TRUE(world<world4>(4)->is_watch_visible());
    // World 4 is in view now, so the box is hidden by culling although world 2 is not yet cleared.
    // The later checks therefore look at each world again before reading its piece.
    EXPECT_FALSE(world<world2>(2)->is_gold_box_visible()) << "hidden with its map's objects";

    // A star on the boss stage alone makes the world count as cleared. The other stages need none.
    star_on(row_of(2).boss_stage());
    star_on(row_of(4).boss_stage());
    // No refresh is sent here: bringing the world back into view is enough for its piece to be
    // decided anew.
    look_at(2);
    EXPECT_FALSE(world<world2>(2)->is_gold_box_visible());
    look_at(4);
    EXPECT_FALSE(world<world4>(4)->is_watch_visible());
}

TEST_F(world_pieces_test, before_the_world_three_story_the_bridge_waits_for_the_first_star_and_the_rabbit_hides) {
    open();
    world3* third = world<world3>(3);
    ASSERT_NE(third, nullptr);
    look_at(3);
    EXPECT_FALSE(third->get_bridge()->visible()) << "no story seen, no star on world 3's first stage";
    EXPECT_FALSE(third->get_zizi()->visible()) << "the rabbit waits for the story";

    // The first stage is used, not the boss stage: one star there brings the bridge, while the
    // world remains uncleared.
    star_on(row_of(3).root_stage());
    refresh_screen();
    EXPECT_TRUE(third->get_bridge()->visible());
    // No frame runs between the refresh and this line, so a bridge that faded in would not yet
    // have full alpha.
    EXPECT_DOUBLE_EQ(third->get_bridge()->alpha(), 1) << "shown at once, without the fade";
    // Culling runs once more with world 3 in view, giving the rabbit a chance to appear. The star
    // alone must not bring her.
    look_at(3);
    EXPECT_FALSE(third->get_zizi()->visible());
}

TEST_F(world_pieces_test, after_the_world_three_story_the_bridge_stands_and_the_rabbit_keeps_her_box_until_the_world_is_cleared) {
    // The story is recorded before open(), so the bridge already stands when the screen is first
    // looked at, with no star set.
    seen_world3_story();
    open();
    world3* third = world<world3>(3);
    ASSERT_NE(third, nullptr);
    look_at(3);
    EXPECT_TRUE(third->get_bridge()->visible()) << "the story built it, stars or not";
    EXPECT_TRUE(third->get_zizi()->visible());
    // Leaving the world hides the rabbit but not the bridge, so the bridge's visibility does not
    // follow culling.
    look_at(1);
    EXPECT_FALSE(third->get_zizi()->visible()) << "hidden with its map's objects";
    EXPECT_TRUE(third->get_bridge()->visible()) << "the bridge stays as it was";

    star_on(row_of(3).boss_stage());
    // Back in view, so the rabbit's absence comes from the cleared world and not from culling as
    // above.
    look_at(3);
    EXPECT_FALSE(third->get_zizi()->visible()) << "world 3 is cleared";
    EXPECT_TRUE(third->get_bridge()->visible());
}

struct world_four_lock_test : world_pieces_test {
    void SetUp() override {
        world_pieces_test::SetUp();
        // Skipping in SetUp keeps the test body from running, so a machine without audio reports a
        // skip instead of a failed sound count.
        if (!rt::audio_mixer::current() || !rt::audio_mixer::current()->has_device())
            GTEST_SKIP() << "no audio device, not even the dummy driver";
        // The press bounce moves by the measured frame time.
        logic::game::game_manager::getInstance().init_frame_calculator();
        // The button sound, as a long tone, so each press is still sounding when counted.
        const auto tone = test_sound::tone_wav(20000);
        const auto file = dirs_.cache() / "sound/effect/ui/touch_button.mp3";
        // An output stream does not create missing folders, so they are made first.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the whole tone is
        // on disk before the effects are loaded.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size()));
        sounds().loadGameEffect();
        // Effects load in the background. A press before they are ready might make no sound, and
        // the counts below would be wrong.
        ASSERT_TRUE(kolu_test::pump_until(rt::loop::current(), [] { return 0 == sounds().pending_effect_loads(); }));
    }
    static sound::SoundManager& sounds() { return sound::SoundManager::getInstance(); }
    static bool chapter_end_up() { return ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_CHAPTER_END); }

    // Puts the lock in view and taps it once its press bounce is over.
    void press_lock(world4& in_world) {
        const rt::rect in_map = in_world.lock_button()->bounds_in(map());
        map()->set_y(-(in_map.y - 500));
        map()->force_culling();
        // Waits for both the loading cover to go and the tween manager to be empty. With an
        // earlier bounce still running, the count of 1 after the tap would prove nothing.
        ASSERT_TRUE(frames_until([] {
            return common_lib::layer::gpu::layer_manager::getInstance()->lower_touchable() &&
                   0 == ui::tween::tween_button_manager::getInstance().size();
        }));
        // Measured after the wait, when the map has moved and no bounce is changing the button. No
        // frame follows the tap, so callers can count the new bounce straight away.
        const rt::rect box = in_world.lock_button()->bounds_in(nullptr);
        phone_.app().tap_px(box.x + box.width / 2, box.y + box.height / 2);
    }
};

TEST_F(world_four_lock_test, the_lock_always_bounces_and_sounds_and_opens_the_chapter_end_only_once_the_last_stage_holds_a_star) {
    open();
    world4* fourth = world<world4>(4);
    ASSERT_NE(fourth, nullptr);
    ASSERT_NE(fourth->lock_button(), nullptr);
    auto& records = logic::stage_data::info::stage_info_manager::getInstance();
    // The first half of the test depends on this: were the last stage already cleared, the popup
    // would be right to open.
    ASSERT_FALSE(records.is_clear_stage(records.last_level(), 0));

    press_lock(*fourth);
    EXPECT_EQ(ui::tween::tween_button_manager::getInstance().size(), 1u) << "the press bounce";
    ASSERT_TRUE(kolu_test::pump_until(rt::loop::current(), [] { return 1 == sounds().playing_effect_count(); }));
    // Gives the popup 40 frames in which it could wrongly appear, since its absence cannot be
    // waited for.
    frames(40);
    EXPECT_FALSE(chapter_end_up()) << "the last stage holds no star";

    records.get_data_using_level(records.last_level(), 0)->set_info(100, 1);
    press_lock(*fourth);
    EXPECT_EQ(ui::tween::tween_button_manager::getInstance().size(), 1u);
    // The first press's long tone is still sounding, so the second press brings the count to 2. A
    // shorter sound could end in between and leave it at 1.
    ASSERT_TRUE(kolu_test::pump_until(rt::loop::current(), [] { return 2 == sounds().playing_effect_count(); }));
    EXPECT_TRUE(frames_until(chapter_end_up));
}

}  // namespace
}  // namespace world_test
