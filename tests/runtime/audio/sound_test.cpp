/*
 * Loads sounds from files and checks when and how they answer, through COMPLETE or IO_ERROR, and
 * what length they then report. A load call itself only starts the work; its answer arrives in a
 * later loop turn, so the tests attach a recorder first, load, and then pump. Some tests run a few
 * more turns after the answer, to catch a second one. The fixture supplies the stepped loop and
 * the mixer.
 */
#include "runtime/audio/sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "audio_fixture.h"
#include "runtime/io/temp_dir.h"

namespace {

using test_audio::audio_test;

TEST_F(audio_test, an_mp3_loads_in_a_later_turn_exactly_once) {
    rt::sound tone;
    test_audio::load_recorder answers(tone);
    tone.load(test_audio::tone_mp3());
    EXPECT_EQ(0, answers.answers());
    EXPECT_FALSE(tone.loaded());
    // Until the load has answered, play gives no channel.
    EXPECT_EQ(nullptr, tone.play());

    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return answers.answers() > 0; }));
    for (int i = 0; i < 5; ++i) loop_.run_turn();
    EXPECT_EQ(1, answers.completes);
    EXPECT_EQ(0, answers.errors);
    EXPECT_TRUE(tone.loaded());
    // 300 ms of tone plus the encoder's padding of a few frames.
    EXPECT_GE(tone.length_ms(), 300.0);
    EXPECT_LE(tone.length_ms(), 400.0);
}

TEST_F(audio_test, the_length_comes_from_the_decoded_samples) {
    test_io::temp_dir dir;
    // Resampled to the device's rate and channels on decoding; the length stays.
    test_audio::write_file(dir / "tone.wav", test_audio::tone_wav(22050, 250));
    rt::sound tone;
    load(tone, dir / "tone.wav");
    // tone_wav cuts to whole frames: 22050 * 250 / 1000 gives 5512, which is 249.98 ms and so
    // within the 0.1 allowed.
    EXPECT_NEAR(250.0, tone.length_ms(), 0.1);
}

TEST_F(audio_test, a_missing_garbage_or_empty_file_answers_one_io_error) {
    test_io::temp_dir dir;
    std::vector<std::uint8_t> garbage(3000);
    // A fixed pattern, the same in each run. Its values stay within 0 to 250, so the byte 0xFF
    // that opens an MP3 frame never occurs.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    test_audio::write_file(dir / "garbage.mp3", garbage);
    test_audio::write_file(dir / "empty.mp3", {});

    for (const char* name : {"missing.mp3", "garbage.mp3", "empty.mp3"}) {
        SCOPED_TRACE(name);
        rt::sound broken;
        test_audio::load_recorder answers(broken);
        broken.load(dir / name);
        // Even a missing file is not reported from inside load; the error comes in a later turn
        // like a success.
        EXPECT_EQ(0, answers.answers());
        ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return answers.answers() > 0; }));
        for (int i = 0; i < 5; ++i) loop_.run_turn();
        EXPECT_EQ(1, answers.errors);
        EXPECT_EQ(0, answers.completes);
        EXPECT_FALSE(answers.error_text.empty());
        EXPECT_FALSE(broken.loaded());
        EXPECT_EQ(0.0, broken.length_ms());
        EXPECT_EQ(nullptr, broken.play());
    }
}

// Decoded off the loop, sounds answer at the decoding pace, each after those
// asked for before it, in the turns their files' sizes give: a music track
// takes several turns, and the same turns whatever the thread's speed.
TEST_F(audio_test, sounds_answer_at_the_decoding_pace_in_the_order_asked) {
    test_io::temp_dir dir;
    // Three seconds of 44.1 kHz mono: some 265 KB, five turns of decoding.
    const std::vector<std::uint8_t> track = test_audio::tone_wav(44100, 3000);
    test_audio::write_file(dir / "track.wav", track);
    const std::uint64_t pace = rt::audio_mixer::DECODE_BYTES_PER_TURN;
    // Division rounded up, as a partly used turn is still a turn: 250 bytes at 100 a turn give
    // (250 + 99) / 100 = 3.
    const std::uint64_t track_turns = (track.size() + pace - 1) / pace;
    // Should the pace be raised so far that the track fits in one or two turns, the test would
    // prove little, so it stops here.
    ASSERT_GE(track_turns, 3u);

    rt::sound first_alone, music, effect;
    test_audio::load_recorder alone(first_alone);
    first_alone.load(test_audio::tone_mp3());
    // This turn also finishes the small sound, so the track below starts with no earlier decode in
    // front of it.
    loop_.run_turn();
    EXPECT_EQ(1, alone.completes) << "a small sound asked alone answers in the next turn";

    test_audio::load_recorder music_answers(music), effect_answers(effect);
    std::vector<const char*> order;
    auto heard_music = music.add_listener(rt::sound_events::COMPLETE, [&](rt::event&) { order.push_back("music"); });
    auto heard_effect = effect.add_listener(rt::sound_events::COMPLETE, [&](rt::event&) { order.push_back("effect"); });
    music.load(dir / "track.wav");
    effect.load(test_audio::tone_mp3());
    // Runs all but the last of the track's turns: with five turns this makes four, and the single
    // turn after the check is the fifth.
    for (std::uint64_t turn = 1; turn < track_turns; ++turn) loop_.run_turn();
    EXPECT_EQ(0, music_answers.answers() + effect_answers.answers()) << "the track's decode still has turns to go";
    loop_.run_turn();
    EXPECT_EQ(1, music_answers.completes);
    EXPECT_EQ(1, effect_answers.completes) << "the small effect fits in the track's last turn";
    EXPECT_EQ((std::vector<const char*>{"music", "effect"}), order) << "the effect asked after it answers after it";
    EXPECT_NEAR(3000.0, music.length_ms(), 0.1);
}

TEST_F(audio_test, a_sound_destroyed_while_loading_is_left_alone) {
    // Held by pointer so that it can be destroyed between the load and the first turn, while the
    // answer is still due.
    auto tone = std::make_unique<rt::sound>();
    tone->load(test_audio::tone_mp3());
    tone.reset();
    // The sanitizers fail this test if the answer reaches the freed sound.
    for (int i = 0; i < 5; ++i) loop_.run_turn();
}

TEST_F(audio_test, loading_again_drops_the_first_load_and_answers_once) {
    rt::sound tone;
    test_audio::load_recorder answers(tone);
    // This path would answer with an IO_ERROR, so an error count of 0 shows that the second load
    // replaced it.
    tone.load("/no/such/file.mp3");
    tone.load(test_audio::tone_mp3());
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return answers.answers() > 0; }));
    for (int i = 0; i < 5; ++i) loop_.run_turn();
    EXPECT_EQ(1, answers.completes);
    EXPECT_EQ(0, answers.errors);
}

}  // namespace
