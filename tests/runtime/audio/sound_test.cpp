#include "runtime/audio/sound.h"

#include <gtest/gtest.h>

#include <memory>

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
    EXPECT_NEAR(250.0, tone.length_ms(), 0.1);
}

TEST_F(audio_test, a_missing_garbage_or_empty_file_answers_one_io_error) {
    test_io::temp_dir dir;
    std::vector<std::uint8_t> garbage(3000);
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    test_audio::write_file(dir / "garbage.mp3", garbage);
    test_audio::write_file(dir / "empty.mp3", {});

    for (const char* name : {"missing.mp3", "garbage.mp3", "empty.mp3"}) {
        SCOPED_TRACE(name);
        rt::sound broken;
        test_audio::load_recorder answers(broken);
        broken.load(dir / name);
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

TEST_F(audio_test, a_sound_destroyed_while_loading_is_left_alone) {
    auto tone = std::make_unique<rt::sound>();
    tone->load(test_audio::tone_mp3());
    tone.reset();
    // The sanitizers fail this test if the answer reaches the freed sound.
    for (int i = 0; i < 5; ++i) loop_.run_turn();
}

TEST_F(audio_test, loading_again_drops_the_first_load_and_answers_once) {
    rt::sound tone;
    test_audio::load_recorder answers(tone);
    tone.load("/no/such/file.mp3");
    tone.load(test_audio::tone_mp3());
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return answers.answers() > 0; }));
    for (int i = 0; i < 5; ++i) loop_.run_turn();
    EXPECT_EQ(1, answers.completes);
    EXPECT_EQ(0, answers.errors);
}

}  // namespace
