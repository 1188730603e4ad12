/*
 * Checks when a sound effect is loaded, played, counted, delayed or refused, by reading the sound
 * manager's counts beside the number of sounds the mixer plays. Tests load everything, request
 * effects by id, and then pump until a count is reached. Where nothing may play there is no event
 * to wait for, so they turn the loop a few times and expect zero.
 */
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include "logic/game/save_data.h"
#include "runtime/audio/audio_mixer.h"
#include "sound_fixture.h"

namespace {

using sound::sound_enum;
using sound::sound_id;
using test_sound::sound_test;

// Asks the current mixer on each call, which gives a second count to hold against the manager's
// own.
int mixer_plays() { return rt::audio_mixer::current()->playing_count(); }

TEST_F(sound_test, the_46_effects_register_once_however_often_they_are_asked_to_load) {
    load_everything();
    EXPECT_EQ(46u, sounds().effect_count());
    sounds().initBGM();
    sounds().loadGameEffect();
    // No pending load right after the repeated calls means that nothing was queued again; the loop
    // turns then give a late registration the chance to show up in the count.
    EXPECT_EQ(0, sounds().pending_effect_loads());
    for (int i = 0; i < 5; ++i) rt::loop::current().run_turn();
    EXPECT_EQ(46u, sounds().effect_count());
}

TEST_F(sound_test, an_effect_plays_once_per_request_and_is_counted_while_it_sounds) {
    load_everything();
    sounds().playEffect(sound_enum::SOUND_BUTTON);
    ASSERT_TRUE(pump_until([&] { return 1 == sounds().playing_effect_count(); }));
    EXPECT_EQ(1, mixer_plays());
    EXPECT_TRUE(sounds().stopEffect(sound_enum::SOUND_BUTTON));
    EXPECT_EQ(0, sounds().playing_effect_count());
    EXPECT_EQ(0, mixer_plays());
    EXPECT_FALSE(sounds().stopEffect(sound_enum::SOUND_BUTTON)) << "nothing of it sounds any more";
}

TEST_F(sound_test, effects_without_a_file_or_not_registered_play_nothing) {
    // This request must not be kept and played once loading is done, which the zero at the end
    // confirms.
    sounds().playEffect(sound_enum::SOUND_BUTTON);  // before loadGameEffect
    load_everything();
    for (unsigned id : {33u, 35u, 48u}) sounds().playEffect(sound_id{id});
    EXPECT_FALSE(sounds().stopEffect(sound_id{33}));
    for (int i = 0; i < 5; ++i) rt::loop::current().run_turn();
    EXPECT_EQ(0, mixer_plays());
}

TEST_F(sound_test, a_missing_file_is_loaded_again_and_played_when_asked_for) {
    load_everything();
    sounds().playEffect(sound_enum::SOUND_COIN);
    for (int i = 0; i < 5; ++i) rt::loop::current().run_turn();
    EXPECT_EQ(0, mixer_plays()) << "its file is still missing";
    // The file appears only after the first load failed, so the effect can sound only if the new
    // request loads it again.
    write("sound/effect/game/get_coin.mp3", test_sound::tone_wav(20000));
    sounds().playEffect(sound_enum::SOUND_COIN);
    ASSERT_TRUE(pump_until([&] { return 1 == mixer_plays(); }));
    EXPECT_EQ(1, sounds().playing_effect_count());
}

TEST_F(sound_test, with_effects_switched_off_nothing_plays) {
    load_everything();
    logic::game::save_data::getInstance().set_use_effect(false);
    sounds().playEffect(sound_enum::SOUND_BUTTON);
    for (int i = 0; i < 5; ++i) rt::loop::current().run_turn();
    EXPECT_EQ(0, mixer_plays());
    logic::game::save_data::getInstance().set_use_effect(true);
    // The same request plays without another load_everything, so it was the setting alone that
    // held it back.
    sounds().playEffect(sound_enum::SOUND_BUTTON);
    ASSERT_TRUE(pump_until([&] { return 1 == mixer_plays(); }));
}

TEST_F(sound_test, a_low_spec_device_drops_an_effect_while_more_than_five_play) {
    conf::set_is_low_spec(true);
    load_everything();
    for (int i = 0; i < 5; ++i) sounds().playEffect(sound_enum::SOUND_BUTTON);
    ASSERT_TRUE(pump_until([&] { return 5 == sounds().playing_effect_count(); }));
    // The limit looks at the count before the new sound: five is not more than five, so a sixth
    // starts, but six is, so the seventh is dropped. These requests are counted at once, without
    // pumping.
    sounds().playEffect(sound_enum::SOUND_BUTTON);
    EXPECT_EQ(6, sounds().playing_effect_count()) << "with five playing a sixth plays";
    sounds().playEffect(sound_enum::SOUND_BUTTON);
    EXPECT_EQ(6, sounds().playing_effect_count()) << "with six playing a seventh is dropped";
    EXPECT_EQ(6, mixer_plays());
    conf::set_is_low_spec(false);
    sounds().playEffect(sound_enum::SOUND_BUTTON);
    EXPECT_EQ(7, sounds().playing_effect_count()) << "other devices have no limit";
}

TEST_F(sound_test, a_matching_sound_waits_20_to_100_ms_and_is_checked_when_it_plays) {
    load_everything();
    EXPECT_TRUE(sounds().play_matching_efect(sound_enum::SOUND_BUTTON));
    EXPECT_EQ(0, mixer_plays());
    // The two steps add up to 117 ms, past the longest delay of 100, so the sound has started
    // whichever delay was picked.
    phone_.step_ms(17);
    phone_.step_ms(100);
    EXPECT_EQ(1, mixer_plays());

    // Deactivated in between: the delay ends while the display is stopped.
    EXPECT_TRUE(sounds().play_matching_efect(sound_enum::SOUND_BUTTON));
    phone_.app().stop_rendering();
    // 120 ms outlasts any delay, so the request has come due and been refused; the one sound still
    // counted is the earlier one.
    phone_.step_ms(120);
    EXPECT_EQ(1, mixer_plays());
    EXPECT_TRUE(sounds().play_matching_efect(sound_id{33})) << "true at once, even when the play is then refused";
}

TEST_F(sound_test, no_effect_plays_while_the_display_is_stopped) {
    load_everything();
    phone_.app().stop_rendering();
    sounds().playEffect(sound_enum::SOUND_BUTTON);
    // The turns show that the request was dropped and not merely put off to a later turn.
    for (int i = 0; i < 5; ++i) rt::loop::current().run_turn();
    EXPECT_EQ(0, mixer_plays());
}

}  // namespace
