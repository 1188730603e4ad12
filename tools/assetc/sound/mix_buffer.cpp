/*
 * Generates tones sample by sample and adds them into one buffer of floats, which can then be
 * mixed, echoed, faded and converted to 16-bit samples. Adding does not limit the level, so the
 * sum may go beyond 1 until to_pcm16 scales it. The wrap flag makes the buffer a loop: tones and
 * echoes that run past its end continue at its start.
 */
#include "mix_buffer.h"

#include <algorithm>
#include <cmath>

namespace assetc::sound {
namespace {

// Band-limits the steps of square and saw waves, which would otherwise alias
// into a harsh whistle at high notes.
double poly_blep(double in_phase, double in_step) {
    // The correction reaches one step to either side of the wrap. It falls towards 0 after the
    // wrap and climbs from 0 to 1 before it, which rounds off the jump.
    if (in_phase < in_step) {
        double t = in_phase / in_step;
        return t + t - t * t - 1;
    }
    if (in_phase > 1 - in_step) {
        double t = (in_phase - 1) / in_step;
        return t * t + t + t + 1;
    }
    return 0;
}

double oscillate(wave in_shape, double in_phase, double in_step) {
    switch (in_shape) {
        case wave::sine:
            return std::sin(2 * M_PI * in_phase);
        case wave::square: {
            double value = in_phase < 0.5 ? 1 : -1;
            // A square wave jumps up at phase 0 and down at 0.5, so it needs two corrections, the
            // second shifted by half a cycle. At phase 0 the value is 1 - 1 = 0, midway through
            // the jump.
            value += poly_blep(in_phase, in_step);
            value -= poly_blep(std::fmod(in_phase + 0.5, 1.0), in_step);
            return value * 0.6;
        }
        case wave::triangle:
            // This runs from -1 at phase 0 to 1 at 0.5 and back. It has corners but no jumps, so
            // it takes no step correction.
            return in_phase < 0.5 ? 4 * in_phase - 1 : 3 - 4 * in_phase;
        case wave::saw:
            return (2 * in_phase - 1 - poly_blep(in_phase, in_step)) * 0.6;
        // Noise has no phase; add makes it itself and does not call this function for it.
        case wave::noise:
            return 0;
    }
    return 0;
}

}

// Names must match exactly, including case, and out_wave keeps its value when none does.
bool parse_wave(std::string_view in_name, wave& out_wave) {
    static constexpr std::pair<std::string_view, wave> NAMES[] = {
        {"sine", wave::sine}, {"square", wave::square}, {"triangle", wave::triangle},
        {"saw", wave::saw},   {"noise", wave::noise},
    };
    for (const auto& [name, shape] : NAMES) {
        if (name == in_name) {
            out_wave = shape;
            return true;
        }
    }
    return false;
}

mix_buffer::mix_buffer(size_t in_frames, bool in_wrap) : samples_(in_frames, 0.0f), wrap_(in_wrap) {}

void mix_buffer::add(const tone& in_tone) {
    // An empty buffer must stop here, since the wrapping below takes a remainder by its size.
    if (samples_.empty() || in_tone.length <= 0) return;
    const long long first = std::llround(in_tone.start * RATE);
    const long long count = std::llround(in_tone.length * RATE);
    const long long size = static_cast<long long>(samples_.size());
    // The glide is exponential, so it sounds even across octaves.
    const double glide = std::pow(in_tone.to_hz / in_tone.from_hz, 1.0 / static_cast<double>(std::max(1LL, count)));
    // The seed moves on for each tone of any shape, so noise tones in one buffer differ, while the
    // same tones in the same order give the same sound.
    uint32_t noise = noise_seed_ += 0x6D2B79F5u;
    // The shift and xor steps below would turn 0 into 0 forever.
    if (noise == 0) noise = 1;
    double phase = 0, filtered = 0, hz = in_tone.from_hz, smoothing = 0;
    for (long long i = 0; i < count; ++i) {
        long long at = first + i;
        bool heard = true;
        if (wrap_) {
            at %= size;
            // A remainder keeps the sign of a negative position: in a buffer of 100, -30 stays -30
            // and becomes 70 here.
            if (at < 0) at += size;
        } else if (at >= size) {
            break;
        } else {
            // Samples before the start are not stored, but the loop still runs for them so that
            // phase, pitch and filter are right when the tone enters the buffer.
            heard = at >= 0;
        }
        double t = static_cast<double>(i) / RATE;
        double value;
        if (in_tone.shape == wave::noise) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            double white = noise / 2147483648.0 - 1;
            // The cut-off moves slowly; its filter factor is refreshed now and then.
            if (i % 32 == 0) smoothing = 1 - std::exp(-2 * M_PI * std::min(hz, RATE * 0.45) / RATE);
            // For noise the frequency acts as the cut-off of this low-pass filter, so a glide
            // makes the noise brighter or duller.
            filtered += smoothing * (white - filtered);
            value = filtered;
        } else {
            double step = hz / RATE;
            value = oscillate(in_tone.shape, phase, step);
            phase = std::fmod(phase + step, 1.0);
        }
        if (heard)
            samples_[static_cast<size_t>(at)] +=
                static_cast<float>(value * in_tone.env.gain(t, in_tone.length) * in_tone.volume);
        // One multiplication per sample gives equal ratios in equal times: halfway through a glide
        // from 440 to 880 Hz the pitch is about 622 Hz.
        hz *= glide;
    }
}

void mix_buffer::add_track(const mix_buffer& in_other, double in_gain) {
    size_t count = std::min(samples_.size(), in_other.samples_.size());
    for (size_t i = 0; i < count; ++i) samples_[i] += static_cast<float>(in_other.samples_[i] * in_gain);
}

void mix_buffer::apply_echo(double in_delay_seconds, double in_feedback) {
    const size_t size = samples_.size();
    const size_t delay = static_cast<size_t>(std::llround(in_delay_seconds * RATE));
    if (delay == 0 || delay >= size) return;
    // The unechoed copy lets the second lap recompute a sample instead of adding its echo twice.
    const std::vector<float> dry = samples_;
    // Round a loop twice: the second lap feeds the end's echoes into the
    // start, which is what the listener hears when the track repeats.
    const size_t laps = wrap_ ? 2 : 1;
    for (size_t n = delay; n < size * laps; ++n) {
        size_t i = n % size;
        // The delayed sample already holds its own echoes, so they repeat: a feedback of 0.5 gives
        // 0.5, then 0.25. In a loop of 10 with a delay of 3, sample 0 takes its echo from sample
        // 7.
        samples_[i] = dry[i] + static_cast<float>(in_feedback) * samples_[(n - delay) % size];
    }
}

void mix_buffer::fade_out(double in_seconds) {
    const size_t size = samples_.size();
    const size_t count = std::min(size, static_cast<size_t>(std::llround(in_seconds * RATE)));
    // Counting back from the end, the last sample is multiplied by 0; a fade of four samples uses
    // 0.75, 0.5, 0.25 and 0.
    for (size_t i = 0; i < count; ++i) samples_[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

std::vector<int16_t> mix_buffer::to_pcm16(double in_peak) const {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    // Quiet mixes are raised as well as loud ones lowered, and pure silence gets gain 0 instead of
    // a division by zero. A loudest sample of 2 with a peak of 0.9 gives a gain of 0.45, and that
    // sample becomes 29490.
    double gain = loudest > 0 ? std::clamp(in_peak, 0.0, 1.0) / loudest : 0;
    std::vector<int16_t> pcm(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples_[i] * gain, -1.0, 1.0) * 32767));
    return pcm;
}

}
