#pragma once
// The sound manager on a headless phone with the mixer open on SDL's dummy
// driver, and a resource root in a temporary directory holding long quiet
// tones as both music tracks and the button effect (the other effects'
// files are missing, which the manager must survive).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "conf.h"
#include "runtime/audio/audio_mixer.h"
#include "sound/SoundManager.h"
#include "support/app/stepped_app.h"
#include "support/http_test_server.h"

namespace test_sound {

// A 16-bit mono PCM WAV of in_ms of a quiet tone; the mixer reads it by its
// contents whatever the file is called.
inline std::vector<std::uint8_t> tone_wav(int in_ms, int in_rate = 8000) {
    const std::uint32_t frames = static_cast<std::uint32_t>(in_rate) * static_cast<std::uint32_t>(in_ms) / 1000;
    std::vector<std::uint8_t> wav;
    auto put = [&wav](std::uint32_t in_value, int in_bytes) {
        for (int i = 0; i < in_bytes; ++i) wav.push_back(static_cast<std::uint8_t>(in_value >> (8 * i)));
    };
    auto tag = [&wav](const char* in_tag) { wav.insert(wav.end(), in_tag, in_tag + 4); };
    tag("RIFF");
    put(36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(static_cast<std::uint32_t>(in_rate), 4);
    put(static_cast<std::uint32_t>(in_rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(800 * std::sin(2 * M_PI * 440.0 * i / in_rate))), 2);
    return wav;
}

class sound_test : public ::testing::Test {
protected:
    void SetUp() override {
        if (!rt::audio_mixer::current() || !rt::audio_mixer::current()->has_device())
            GTEST_SKIP() << "no audio device, not even the dummy driver";
        root_ = std::filesystem::temp_directory_path() / ("kolu_sound_" + std::to_string(rt::random::entropy_u64()));
        conf::set_cdnurl(root_.string() + "/");
        const std::vector<std::uint8_t> long_tone = tone_wav(20000);
        for (const char* file : {"sound/bgm/outgame.mp3", "sound/bgm/game_type1.mp3", "sound/effect/ui/touch_button.mp3"})
            write(file, long_tone);
    }
    void TearDown() override {
        if (!root_.empty()) std::filesystem::remove_all(root_);
    }

    void write(const std::string& in_relative, const std::vector<std::uint8_t>& in_bytes) {
        const auto path = root_ / in_relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(in_bytes.data()),
                                                    static_cast<std::streamsize>(in_bytes.size()));
    }

    sound::SoundManager& sounds() { return sound::SoundManager::getInstance(); }
    // Loop turns until the condition holds, bounded in wall time: files
    // are read and decoded outside the stepped clock.
    bool pump_until(const std::function<bool()>& in_done) {
        return kolu_test::pump_until(rt::loop::current(), in_done);
    }
    void load_everything() {
        sounds().initBGM();
        sounds().loadGameEffect();
        ASSERT_TRUE(pump_until([&] { return 0 == sounds().pending_effect_loads(); }));
    }
    // Starts a track and waits for its play to be reported.
    void start_track(unsigned in_index, bool in_fade = true) {
        ASSERT_TRUE(sounds().play_bgm(in_index, 0, in_fade));
        ASSERT_TRUE(pump_until([&] { return nullptr != sounds().current_channel(); }));
    }

    kolu_test::stepped_app phone_;
    std::filesystem::path root_;
};

}  // namespace test_sound
