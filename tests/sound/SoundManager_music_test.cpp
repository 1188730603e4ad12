/*
 * Checks how music tracks start, fade, swap, stop and load again, driving the sound manager with
 * the app's stepped clock. Tests usually call load_everything first, then start_track, which asks
 * for a track and turns the loop until its channel is reported. Two kinds of waiting are mixed:
 * files are read and decoded in real time, so their arrival is awaited with pump_until, while
 * fades are measured with step_ms. Steps overshoot a fade's length a little, so an exact final
 * volume can be expected.
 */
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include "logic/game/save_data.h"
#include "sound_fixture.h"
#include "support/game_settings.h"

namespace {

using sound::sound_enum;
using test_sound::sound_test;

TEST_F(sound_test, a_track_fades_in_from_silence_over_two_seconds_and_lands_on_full_volume) {
    load_everything();
    start_track(sound_enum::BGM_OUTGAME);
    auto channel = sounds().current_channel();
    EXPECT_DOUBLE_EQ(0, channel->volume());
    // Half of the two-second fade, so the volume should be near the middle; the bounds are loose
    // and do not pin the curve. The next step makes 2100 ms in total, past the end.
    phone_.step_ms(1000);
    EXPECT_GT(channel->volume(), 0.3);
    EXPECT_LT(channel->volume(), 0.7);
    phone_.step_ms(1100);
    EXPECT_EQ(1.0, channel->volume());
    EXPECT_EQ(sound_enum::BGM_OUTGAME, sounds().current_bgm_index());
    EXPECT_FALSE(sounds().play_bgm(sound_enum::BGM_OUTGAME)) << "the sounding track does not restart";
    EXPECT_EQ(channel, sounds().current_channel());
}

TEST_F(sound_test, a_change_of_track_fades_the_old_one_out_in_a_second_then_the_new_one_in) {
    load_everything();
    start_track(sound_enum::BGM_OUTGAME, false);
    auto outgame = sounds().current_channel();
    EXPECT_EQ(1.0, outgame->volume()) << "without fade it sounds at once";

    // Calls play_bgm directly, because start_track would wait for the new channel and miss the
    // stage where the old track is fading and the new one is only reserved.
    ASSERT_TRUE(sounds().play_bgm(sound_enum::BGM_GAME));
    EXPECT_EQ(outgame, sounds().fading_channel());
    EXPECT_EQ(sound_enum::BGM_GAME, sounds().reserved_bgm_index());
    phone_.step_ms(500);
    EXPECT_GT(outgame->volume(), 0.2);
    EXPECT_LT(outgame->volume(), 0.8);
    // 500 + 550 = 1050 ms, just past the one-second fade-out of a change.
    phone_.step_ms(550);
    EXPECT_FALSE(outgame->playing());
    ASSERT_TRUE(pump_until([&] { return nullptr != sounds().current_channel(); }));
    auto game = sounds().current_channel();
    EXPECT_EQ(sound_enum::BGM_GAME, sounds().current_bgm_index());
    EXPECT_LT(game->volume(), 0.1) << "the fade-in has just begun";
    phone_.step_ms(2100);
    EXPECT_EQ(1.0, game->volume());
}

TEST_F(sound_test, a_track_asked_for_while_the_old_one_fades_out_starts_beside_it) {
    load_everything();
    start_track(sound_enum::BGM_OUTGAME, false);
    auto outgame = sounds().current_channel();
    // A plain stop empties the current channel at once although the old sound goes on fading. With
    // no current track left, the next request starts right away instead of being reserved as in a
    // change.
    ASSERT_TRUE(sounds().stop_bgm());
    EXPECT_EQ(nullptr, sounds().current_channel());
    start_track(sound_enum::BGM_GAME);
    EXPECT_TRUE(outgame->playing());
    EXPECT_TRUE(sounds().current_channel()->playing());
    // One step covers both two-second fades, the old track's out and the new one's in.
    phone_.step_ms(2100);
    EXPECT_FALSE(outgame->playing()) << "the plain stop's two-second fade ended";
    EXPECT_EQ(1.0, sounds().current_channel()->volume());
}

TEST_F(sound_test, a_stop_without_fade_is_immediate_and_nothing_to_stop_is_refused) {
    load_everything();
    EXPECT_FALSE(sounds().stop_bgm(false));
    start_track(sound_enum::BGM_OUTGAME);
    auto channel = sounds().current_channel();
    EXPECT_TRUE(sounds().stop_bgm(false));
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(sound_enum::BGM_NONE, sounds().current_bgm_index());
    EXPECT_FALSE(sounds().stop_bgm(false));
}

TEST_F(sound_test, refused_tracks) {
    load_everything();
    EXPECT_FALSE(sounds().play_bgm(sound_enum::BGM_NONE));
    EXPECT_FALSE(sounds().play_bgm(2));
    phone_.app().stop_rendering();
    EXPECT_FALSE(sounds().play_bgm(sound_enum::BGM_OUTGAME)) << "the display is stopped";
    phone_.app().start_rendering();
    EXPECT_EQ(1u, sounds().find_game_bgm());
}

TEST_F(sound_test, with_music_switched_off_no_track_plays_and_switching_on_starts_none) {
    load_everything();
    start_track(sound_enum::BGM_OUTGAME, false);
    auto channel = sounds().current_channel();
    logic::game::save_data& settings = logic::game::save_data::getInstance();
    // No stop_bgm is called here: changing the setting alone must reach the manager and begin the
    // fade.
    settings.set_use_bgm(false);
    EXPECT_EQ(channel, sounds().fading_channel()) << "switching off fades the music out";
    for (unsigned track : {sound_enum::BGM_OUTGAME, sound_enum::BGM_GAME}) EXPECT_FALSE(sounds().play_bgm(track));
    // Music is back on while the old channel is still fading. Neither that track nor the ones
    // refused meanwhile may return.
    settings.set_use_bgm(true);
    phone_.step_ms(2100);
    EXPECT_EQ(nullptr, sounds().current_channel());
    EXPECT_FALSE(channel->playing());
}

TEST_F(sound_test, a_track_asked_for_before_its_file_has_loaded_starts_when_it_arrives) {
    sounds().initBGM();
    // The loop has not been turned since initBGM, so the request comes before the file. The track
    // index is set at once, the channel only when the play starts.
    ASSERT_TRUE(sounds().play_bgm(sound_enum::BGM_OUTGAME));
    EXPECT_EQ(sound_enum::BGM_OUTGAME, sounds().current_bgm_index());
    ASSERT_TRUE(pump_until([&] { return nullptr != sounds().current_channel(); }));
    phone_.step_ms(2100);
    EXPECT_EQ(1.0, sounds().current_channel()->volume());
}

TEST_F(sound_test, a_released_track_sounds_to_its_end_and_loads_again_when_asked) {
    load_everything();
    // load_everything waits for the effects only, so the track needs a wait of its own.
    ASSERT_TRUE(pump_until([&] { return sounds().track_loaded(sound_enum::BGM_GAME); }));
    start_track(sound_enum::BGM_GAME, false);
    auto game = sounds().current_channel();
    sounds().release_track(sound_enum::BGM_GAME);
    EXPECT_FALSE(sounds().track_loaded(sound_enum::BGM_GAME));
    EXPECT_TRUE(sounds().track_loaded(sound_enum::BGM_OUTGAME)) << "the other track stays";
    phone_.step_ms(500);
    EXPECT_TRUE(game->playing()) << "the play already sounding keeps its sound";

    sounds().load_track(sound_enum::BGM_GAME);
    ASSERT_TRUE(pump_until([&] { return sounds().track_loaded(sound_enum::BGM_GAME); }));
    // The track must be stopped first, since play_bgm refuses the one that is already current.
    ASSERT_TRUE(sounds().stop_bgm(false));
    start_track(sound_enum::BGM_GAME, false);
    EXPECT_TRUE(sounds().current_channel()->playing());
}

TEST_F(sound_test, a_track_that_ends_starts_again_at_full_volume) {
    // Replaces the fixture's 20-second tone with one of 150 ms, and must do so before the files
    // are loaded.
    write("sound/bgm/outgame.mp3", test_sound::tone_wav(150));
    load_everything();
    start_track(sound_enum::BGM_OUTGAME);
    auto first = sounds().current_channel();
    // The channel may be empty between two plays, hence the null check before comparing.
    ASSERT_TRUE(pump_until([&] { return sounds().current_channel() && sounds().current_channel() != first; }));
    EXPECT_EQ(sound_enum::BGM_OUTGAME, sounds().current_bgm_index());
    // The first play was asked to fade in over two seconds; the repeat has full volume at once, so
    // it does not fade.
    EXPECT_EQ(1.0, sounds().current_channel()->volume());
}

TEST(sound_desktop_debug, a_desktop_debug_build_plays_no_music) {
    kolu_test::game_settings settings(R"({"build_mode": "local"})");
    kolu_test::stepped_app phone;
    ASSERT_FALSE(conf::is_mobile());
    ASSERT_TRUE(conf::is_debug());
    EXPECT_FALSE(sound::SoundManager::getInstance().play_bgm(sound_enum::BGM_OUTGAME));
}

}  // namespace
