/*
 * Starts the mixer with a named driver, with the default one and on first use, and checks what a
 * caller then sees: a device or none, the text on stderr, and what sounds and channels still do.
 * The tests reset the loop to stepped mode before they build a mixer. Tests of the default driver
 * steer it through SDL_AUDIODRIVER, which a guard object restores, and read stderr through one
 * shared helper. Where not even a fallback device opens, the tests that need one are skipped.
 */
#include "runtime/audio/audio_mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "audio_fixture.h"

namespace {

TEST(audio_mixer_without_device, sounds_still_load_and_every_play_answers_no_channel) {
    rt::loop& loop = rt::loop::reset(rt::clock::mode::stepped);
    // A driver named in the constructor gets no fallback, unlike the default one in the tests
    // below, so this mixer stays without a device.
    rt::audio_mixer mixer("no-such-driver");
    EXPECT_FALSE(mixer.has_device());
    EXPECT_FALSE(mixer.open_error().empty());

    rt::sound tone;
    test_audio::load_recorder answers(tone);
    tone.load(test_audio::tone_mp3());
    // Waiting for either answer lets a failed load show up at once in the next check instead of
    // running into the pump's limit.
    ASSERT_TRUE(kolu_test::pump_until(loop, [&] { return answers.answers() > 0; }));
    EXPECT_EQ(1, answers.completes);
    EXPECT_TRUE(tone.loaded());
    EXPECT_EQ(nullptr, tone.play());
    EXPECT_EQ(0, mixer.playing_count());
}

TEST(audio_mixer_start_up, with_no_driver_named_it_falls_back_to_one_that_opens) {
    rt::loop::reset(rt::clock::mode::stepped);
    rt::audio_mixer mixer;
    if (!mixer.has_device()) GTEST_SKIP() << "not even the dummy driver opens: " << mixer.open_error();
    EXPECT_FALSE(mixer.driver().empty());
    EXPECT_TRUE(mixer.open_error().empty());
    EXPECT_EQ(&mixer, rt::audio_mixer::current());
    // The first mixer is still alive and current here, and a second one beside it is refused with
    // an exception.
    EXPECT_THROW(rt::audio_mixer second, std::logic_error);
}

// SDL_AUDIODRIVER set for one test and put back after it.
class audio_driver_setting {
public:
    explicit audio_driver_setting(const char* in_driver) {
        // The value is copied before setenv, which may invalidate the pointer getenv returned. An
        // unset variable leaves was_ empty, so the destructor can tell it from one set to an empty
        // text.
        if (const char* was = std::getenv("SDL_AUDIODRIVER")) was_ = was;
        setenv("SDL_AUDIODRIVER", in_driver, 1);
    }
    ~audio_driver_setting() {
        if (was_) setenv("SDL_AUDIODRIVER", was_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> was_;
};

// What the start of a mixer on the default driver writes to stderr.
std::string start_up_output(bool& out_has_device, std::string& out_driver) {
    rt::loop::reset(rt::clock::mode::stepped);
    testing::internal::CaptureStderr();
    {
        // The inner scope destroys the mixer before the capture is read, so anything written while
        // it closes counts as well.
        rt::audio_mixer mixer;
        out_has_device = mixer.has_device();
        out_driver = mixer.driver();
    }
    return testing::internal::GetCapturedStderr();
}

TEST(audio_mixer_start_up, a_default_device_that_cannot_open_falls_back_to_silence_in_one_line) {
    audio_driver_setting setting("no-such-driver");
    bool has_device = false;
    std::string driver;
    const std::string output = start_up_output(has_device, driver);
    if (!has_device) GTEST_SKIP() << "not even the dummy driver opens";
    EXPECT_EQ(driver, "dummy");
    ASSERT_FALSE(output.empty());
    // The first line break must be the last character: "ab\n" has it at 2, which is 3 - 1. Output
    // without a break fails too, as find then gives npos.
    EXPECT_EQ(output.find('\n'), output.size() - 1) << "one line: " << output;
    EXPECT_EQ(output.rfind("kolu sound: no sound device (", 0), 0u) << output;
}

TEST(audio_mixer_start_up, alsa_without_a_card_says_nothing_of_its_own) {
    audio_driver_setting setting("alsa");
    bool has_device = false;
    std::string driver;
    const std::string output = start_up_output(has_device, driver);
    if ("alsa" == driver) GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(output.find("ALSA lib"), std::string::npos) << output;
    EXPECT_EQ(output.find('\n'), output.size() - 1) << "one line: " << output;
}

TEST(audio_mixer_start_up, a_default_device_that_opens_writes_nothing) {
    audio_driver_setting setting("dummy");
    bool has_device = false;
    std::string driver;
    const std::string output = start_up_output(has_device, driver);
    if (!has_device) GTEST_SKIP() << "not even the dummy driver opens";
    EXPECT_EQ(output, "");
}

TEST(audio_mixer_start_up, sounds_and_channels_outliving_the_mixer_do_nothing) {
    rt::loop& loop = rt::loop::reset(rt::clock::mode::stepped);
    // Held by pointer so that the mixer can go first, while the sound, the channel and the
    // listener live on.
    auto mixer = std::make_unique<rt::audio_mixer>();
    if (!mixer->has_device()) GTEST_SKIP() << "not even the dummy driver opens: " << mixer->open_error();
    rt::sound tone;
    test_audio::load_recorder answers(tone);
    tone.load(test_audio::tone_mp3());
    ASSERT_TRUE(kolu_test::pump_until(loop, [&] { return answers.answers() > 0; }));
    auto channel = tone.play();
    ASSERT_NE(nullptr, channel);
    int ends = 0;
    auto on_end = channel->add_listener(rt::sound_channel_events::END, [&](rt::event&) { ++ends; });

    mixer.reset();
    EXPECT_EQ(nullptr, rt::audio_mixer::current());
    EXPECT_FALSE(channel->playing());
    channel->set_volume(0.5);
    channel->stop();
    EXPECT_EQ(nullptr, tone.play());
    // A stray END would be delivered by a loop turn, so a few turns pass before the count is
    // checked.
    for (int i = 0; i < 5; ++i) loop.run_turn();
    EXPECT_EQ(0, ends);
}

TEST(audio_mixer_start_up, a_mixer_opened_on_first_use_leaves_the_device_alone_until_a_sound_needs_it) {
    rt::loop& loop = rt::loop::reset(rt::clock::mode::stepped);
    rt::audio_mixer mixer({}, rt::audio_mixer::opening::on_first_use);
    // SDL_WasInit answers 0 while the audio subsystem is down; the same call after the load must
    // answer otherwise.
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_AUDIO));
    EXPECT_EQ(&mixer, rt::audio_mixer::current());
    rt::sound tone;
    test_audio::load_recorder answers(tone);
    tone.load(test_audio::tone_mp3());
    ASSERT_TRUE(kolu_test::pump_until(loop, [&] { return answers.answers() > 0; }));
    EXPECT_EQ(1, answers.completes);
    if (!mixer.has_device()) GTEST_SKIP() << "not even the dummy driver opens: " << mixer.open_error();
    EXPECT_NE(0u, SDL_WasInit(SDL_INIT_AUDIO));
    EXPECT_GT(tone.length_ms(), 0);
    EXPECT_NE(nullptr, tone.play());
}

}  // namespace
