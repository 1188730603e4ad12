/*
 * Plays the tone fixture on a real mixer thread and checks the channel handle that play returns:
 * its position, volume, stop and END event. Sound runs in wall time on that thread, while ends are
 * reported by loop turns, so the tests pump the loop until something is heard. They compare the
 * handle's answers with SDL_mixer's own state, where a lone play sits on mixing channel 0. Ends
 * are counted through a subscription that a test holds for as long as it listens.
 */
#include "runtime/audio/sound_channel.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "audio_fixture.h"

namespace {

class sound_channel_test : public test_audio::audio_test {
protected:
    void SetUp() override {
        audio_test::SetUp();
        // GTEST_SKIP returns only from the base SetUp, so without this check the load would still
        // run with no device.
        if (IsSkipped()) return;
        load(tone_, test_audio::tone_mp3());
    }

    // Counts a channel's ends.
    rt::subscription count_ends(rt::sound_channel& in_channel, int& out_ends) {
        // The listener writes to out_ends by reference, so the tests declare the counter before
        // the subscription and it is destroyed after it.
        return in_channel.add_listener(rt::sound_channel_events::END, [&out_ends](rt::event&) { ++out_ends; });
    }

    // A volume of -1 makes Mix_Volume report the current value and change nothing.
    static int mixer_volume(int in_channel) { return Mix_Volume(in_channel, -1); }

    rt::sound tone_;
};

TEST_F(sound_channel_test, a_play_sounds_to_its_end_and_says_so_once_in_a_later_turn) {
    // Taken before the play, so that the measured time cannot come out shorter than the playing
    // itself.
    auto started = std::chrono::steady_clock::now();
    auto channel = tone_.play();
    ASSERT_NE(nullptr, channel);
    int ends = 0;
    auto on_end = count_ends(*channel, ends);
    EXPECT_TRUE(channel->playing());
    EXPECT_EQ(1, mixer_.playing_count());
    EXPECT_EQ(1, Mix_Playing(-1));

    // The position follows what the mixer has played.
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return channel->position_ms() > 0 || ends > 0; }));
    // The pump also stops on an END, so an end that came before the position ever moved fails
    // here.
    EXPECT_EQ(0, ends);
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return ends > 0; }));
    double waited_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // The mixer thread plays in real time, even on the dummy driver.
    EXPECT_GE(waited_ms, tone_.length_ms() * 0.5);
    // Further turns give a repeated END the chance to show itself.
    for (int i = 0; i < 5; ++i) loop_.run_turn();
    EXPECT_EQ(1, ends);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(0, mixer_.playing_count());
    EXPECT_DOUBLE_EQ(tone_.length_ms(), channel->position_ms());
}

TEST_F(sound_channel_test, volume_is_clamped_and_reaches_the_mixing_channel_while_playing) {
    auto channel = tone_.play(0, 0.5);
    ASSERT_NE(nullptr, channel);
    // SDL_mixer's scale ends at MIX_MAX_VOLUME, which is 128, so 0.5 becomes 64.
    EXPECT_EQ(64, mixer_volume(0));

    // The volume asked for, the one the handle then reports, and the one on SDL_mixer's scale.
    // Asking 2.0 keeps 1.0 and mixes at 128; NaN, which no plain comparison would clamp, has to
    // end as 0.
    struct volume_case {
        double asked;
        double kept;
        int mixed;
    };
    for (const volume_case& c : {volume_case{0.25, 0.25, 32}, volume_case{1.0, 1.0, MIX_MAX_VOLUME},
                                 volume_case{2.0, 1.0, MIX_MAX_VOLUME}, volume_case{-1.0, 0.0, 0},
                                 volume_case{std::nan(""), 0.0, 0}}) {
        SCOPED_TRACE(c.asked);
        channel->set_volume(c.asked);
        EXPECT_EQ(c.kept, channel->volume());
        EXPECT_EQ(c.mixed, mixer_volume(0));
    }
    // A play starts at its own volume, not the channel's last one.
    channel->stop();
    // The last case left channel 0 at volume 0, so 96, which is 0.75 * 128, can only come from the
    // new play.
    auto next = tone_.play(0, 0.75);
    ASSERT_NE(nullptr, next);
    EXPECT_EQ(96, mixer_volume(0));
}

TEST_F(sound_channel_test, a_stopped_play_stays_silent_and_raises_no_end) {
    auto channel = tone_.play(100);
    ASSERT_NE(nullptr, channel);
    int ends = 0;
    auto on_end = count_ends(*channel, ends);
    // The position counts from the start of the sound, not of the play, so it includes the offset
    // of 100 ms.
    EXPECT_GE(channel->position_ms(), 100.0);
    loop_.run_turn();

    channel->stop();
    // Kept to show at the end of the test that a stopped position no longer moves, neither with
    // time nor by a second stop.
    double stopped_at = channel->position_ms();
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(0, mixer_.playing_count());
    EXPECT_EQ(0, Mix_Playing(-1));
    EXPECT_GE(stopped_at, 100.0);
    EXPECT_LE(stopped_at, tone_.length_ms());

    // Well past the sound's length: still no end, and stopping again is harmless.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(tone_.length_ms()));
    kolu_test::pump_until(loop_, [&] { return std::chrono::steady_clock::now() >= until; });
    channel->stop();
    EXPECT_EQ(0, ends);
    EXPECT_EQ(stopped_at, channel->position_ms());
}

TEST_F(sound_channel_test, the_start_offset_skips_into_the_sound) {
    double length = tone_.length_ms();
    auto late = tone_.play(length - 30);
    ASSERT_NE(nullptr, late);
    // The extra 0.1 ms leaves room for rounding the offset.
    EXPECT_GE(late->position_ms(), length - 30.1);
    int ends = 0;
    auto on_end = count_ends(*late, ends);
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return ends > 0; }));
    double waited_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // About 30 ms were left to play, so waiting as long as the whole sound would mean that the
    // offset was ignored.
    EXPECT_LT(waited_ms, length);

    // At or past the end there is nothing left but the last frame: the play
    // ends at once, in a later turn, like any other.
    auto past = tone_.play(length + 1000);
    ASSERT_NE(nullptr, past);
    int past_ends = 0;
    auto on_past_end = count_ends(*past, past_ends);
    EXPECT_EQ(0, past_ends);
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return past_ends > 0; }));
    EXPECT_EQ(1, past_ends);
}

TEST_F(sound_channel_test, a_play_that_ends_within_its_own_turn_says_so_in_the_next) {
    // These live outside the posted function because the handle and its listener must last beyond
    // the turn that makes them.
    std::shared_ptr<rt::sound_channel> channel;
    int ends = 0;
    rt::subscription on_end;
    loop_.post([&] {
        channel = tone_.play(tone_.length_ms());  // only the last frame is left
        // A failed ASSERT leaves only this lambda, which is why the handle is checked again after
        // the turn.
        ASSERT_NE(nullptr, channel);
        on_end = count_ends(*channel, ends);
        // Hold the turn until the mixer thread has played it out.
        auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (Mix_Playing(0) && std::chrono::steady_clock::now() < bound) std::this_thread::yield();
    });
    loop_.run_turn();  // the play, and the services of the same turn
    ASSERT_NE(nullptr, channel);
    EXPECT_EQ(0, ends);
    // The mixer thread is done by now, but the handle counts as playing until a later turn reports
    // the end.
    EXPECT_TRUE(channel->playing());
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return ends > 0; }));
    EXPECT_EQ(1, ends);
}

TEST_F(sound_channel_test, an_old_handle_cannot_reach_the_next_play_on_its_channel) {
    // Ended by itself, and stopped: either way the channel goes to a new play.
    auto ended = tone_.play(tone_.length_ms() - 5);
    ASSERT_NE(nullptr, ended);
    int ends = 0;
    auto on_end = count_ends(*ended, ends);
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return ends > 0; }));
    auto stopped = tone_.play();
    ASSERT_NE(nullptr, stopped);
    stopped->stop();

    auto current = tone_.play(0, 0.5);
    ASSERT_NE(nullptr, current);
    ASSERT_EQ(1, Mix_Playing(0));  // the lowest idle channel again: the one both old plays used
    // Neither call may touch the new play: if set_volume(0) got through, channel 0 would no longer
    // read 64, and if stop did, it would be silent.
    for (auto* old : {ended.get(), stopped.get()}) {
        old->set_volume(0);
        old->stop();
        EXPECT_FALSE(old->playing());
    }
    EXPECT_TRUE(current->playing());
    EXPECT_EQ(1, Mix_Playing(0));
    EXPECT_EQ(64, mixer_volume(0));
    EXPECT_EQ(0.5, current->volume());
}

TEST_F(sound_channel_test, every_mixing_channel_busy_means_no_channel_and_the_count_says_how_many_play) {
    std::vector<std::shared_ptr<rt::sound_channel>> plays;
    for (int i = 0; i < rt::audio_mixer::CHANNELS; ++i) {
        // No turn runs in this test, so the ends of these silent plays stay unreported while the
        // channels fill up.
        plays.push_back(tone_.play(0, 0));
        ASSERT_NE(nullptr, plays.back()) << i;
        EXPECT_EQ(i + 1, mixer_.playing_count());
    }
    EXPECT_EQ(nullptr, tone_.play());

    // Stopping gives the channel back at once, without waiting for a turn.
    plays[3]->stop();
    EXPECT_EQ(rt::audio_mixer::CHANNELS - 1, mixer_.playing_count());
    // The returned handle is dropped right here, yet the play still counts in the next check.
    EXPECT_NE(nullptr, tone_.play(0, 0));
    EXPECT_EQ(rt::audio_mixer::CHANNELS, mixer_.playing_count());
}

TEST_F(sound_channel_test, a_dropped_handle_or_sound_lets_the_play_run_to_its_end) {
    auto sound = std::make_unique<rt::sound>();
    load(*sound, test_audio::tone_mp3());
    {
        auto forgotten = sound->play();
        ASSERT_NE(nullptr, forgotten);
    }
    sound.reset();
    EXPECT_EQ(1, mixer_.playing_count());
    EXPECT_EQ(1, Mix_Playing(-1));
    // The samples stay alive until the mixer is done with them.
    EXPECT_TRUE(kolu_test::pump_until(loop_, [&] { return mixer_.playing_count() == 0; }));
}

TEST_F(sound_channel_test, an_end_listener_may_play_again_or_drop_its_channel) {
    auto channel = tone_.play(tone_.length_ms() - 5);
    ASSERT_NE(nullptr, channel);
    std::shared_ptr<rt::sound_channel> again;
    // The listener drops the test's handle while that channel's own END is being delivered, then
    // starts a new play from inside the event. Both have to work without disturbing the delivery.
    auto on_end = channel->add_listener(rt::sound_channel_events::END, [&](rt::event&) {
        channel.reset();
        again = tone_.play(tone_.length_ms() - 5);
    });
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return again != nullptr; }));
    EXPECT_TRUE(again->playing());
    // One, not two: the ended play has already left the count when the new one is in it.
    EXPECT_EQ(1, mixer_.playing_count());
}

}  // namespace
