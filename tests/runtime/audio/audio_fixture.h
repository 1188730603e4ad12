#pragma once
// A stepped loop with the mixer open on SDL's dummy driver (the test
// environment sets SDL_AUDIODRIVER=dummy), the committed MP3 fixture, and
// helpers that pump the loop while the mixer thread really plays.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/audio/audio_mixer.h"
#include "runtime/audio/sound.h"
#include "runtime/audio/sound_channel.h"
#include "runtime/core/loop.h"
#include "support/http_test_server.h"

namespace test_audio {

// 300 ms of a 440 Hz tone at 22.05 kHz mono, encoded with lame at 32 kbit/s
// (the decoded length includes the encoder's padding).
inline std::filesystem::path tone_mp3() {
    return std::filesystem::path(KOLU_SOURCE_DIR) / "tests/runtime/audio/data/tone.mp3";
}

// A 16-bit mono PCM WAV file of in_ms of a quiet tone.
inline std::vector<std::uint8_t> tone_wav(int in_rate, int in_ms) {
    std::uint32_t frames = static_cast<std::uint32_t>(in_rate) * static_cast<std::uint32_t>(in_ms) / 1000;
    std::uint32_t data_bytes = frames * 2;
    std::vector<std::uint8_t> wav;
    auto put = [&wav](std::uint32_t in_value, int in_bytes) {
        for (int i = 0; i < in_bytes; ++i) wav.push_back(static_cast<std::uint8_t>(in_value >> (8 * i)));
    };
    auto tag = [&wav](const char* in_tag) { wav.insert(wav.end(), in_tag, in_tag + 4); };
    tag("RIFF");
    put(36 + data_bytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(in_rate), 4);
    put(static_cast<std::uint32_t>(in_rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(data_bytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        double sample = 4000 * std::sin(2 * M_PI * 440.0 * i / in_rate);
        put(static_cast<std::uint32_t>(static_cast<std::int16_t>(sample)) & 0xffff, 2);
    }
    return wav;
}

inline void write_file(const std::filesystem::path& in_path, const std::vector<std::uint8_t>& in_bytes) {
    std::ofstream(in_path, std::ios::binary)
        .write(reinterpret_cast<const char*>(in_bytes.data()), static_cast<std::streamsize>(in_bytes.size()));
}

// Counts the answers of one sound's load.
struct load_recorder {
    int completes = 0;
    int errors = 0;
    std::string error_text;
    rt::subscription on_complete;
    rt::subscription on_error;

    explicit load_recorder(rt::sound& in_sound)
        : on_complete(in_sound.add_listener(rt::sound_events::COMPLETE, [this](rt::event&) { ++completes; })),
          on_error(in_sound.add_listener(rt::sound_events::IO_ERROR, [this](rt::event& in_event) {
              ++errors;
              error_text = in_event.data["text"].as_text();
          })) {}
    int answers() const { return completes + errors; }
};

class audio_test : public ::testing::Test {
protected:
    void SetUp() override {
        if (!mixer_.has_device()) GTEST_SKIP() << "no audio device, not even the dummy driver: " << mixer_.open_error();
    }

    // Loads a sound and pumps the loop until it answers.
    void load(rt::sound& in_sound, const std::filesystem::path& in_path) {
        load_recorder answers(in_sound);
        in_sound.load(in_path);
        ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return answers.answers() > 0; }));
        ASSERT_EQ(1, answers.completes) << answers.error_text;
    }

    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    rt::audio_mixer mixer_;
};

}  // namespace test_audio
