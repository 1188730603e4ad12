// A mono float track that tones are mixed into, turned into 16-bit PCM at
// the end. A looping track wraps: whatever rings past its end sounds at its
// start, so the loop point is as smooth as any other moment of the music.
#pragma once
#include "envelope.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace assetc::sound {

enum class wave { sine, square, triangle, saw, noise };

bool parse_wave(std::string_view in_name, wave& out_wave);

struct tone {
    double start = 0;
    double length = 0.1;
    // Pitch glides from the first to the second frequency; for noise they are
    // the cut-off of its low-pass filter, which makes whooshes and drums.
    double from_hz = 440;
    double to_hz = 440;
    wave shape = wave::sine;
    envelope env;
    double volume = 1;
};

class mix_buffer {
public:
    static constexpr int RATE = 44100;

    mix_buffer(size_t in_frames, bool in_wrap);

    void add(const tone& in_tone);
    // Mixes another track in, scaled (used for the echo send).
    void add_track(const mix_buffer& in_other, double in_gain);
    // A feedback echo; on a wrapping track it runs round the loop.
    void apply_echo(double in_delay_seconds, double in_feedback);

    // Fades the last in_seconds down to silence, so a track that does not
    // loop ends quietly however much still rings.
    void fade_out(double in_seconds);

    size_t frames() const { return samples_.size(); }
    const std::vector<float>& samples() const { return samples_; }

    // Scales the track so its loudest sample sits at in_peak (0..1) of full
    // scale, so nothing clips; a silent track stays silent.
    std::vector<int16_t> to_pcm16(double in_peak) const;

private:
    std::vector<float> samples_;
    bool wrap_;
    uint32_t noise_seed_ = 0x9E3779B9u;
};

}
