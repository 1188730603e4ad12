#pragma once
// One play of a sound: the game's hold on it to change its volume (fades
// tween it), stop it, ask whether it still sounds and how far it got, and
// hear its "end" when it runs out by itself. Dropping the handle does not
// stop the sound. A handle only ever controls its own play: once that play
// is over, a newer sound on the same mixing channel is out of its reach.
#include <cstdint>

#include "runtime/events/event_dispatcher.h"

namespace rt {

namespace sound_channel_events {
// Raised in a later loop turn when the sound has played to its end; never
// after stop().
inline constexpr const char* END = "end";
}  // namespace sound_channel_events

class sound_channel : public event_dispatcher {
public:
    // Made by audio_mixer::play for the play numbered in_generation.
    sound_channel(std::uint64_t in_generation, double in_volume);

    double volume() const { return volume_; }
    // 0..1, applied at once to the sounding play.
    void set_volume(double in_volume);
    void stop();
    bool playing() const;
    // Milliseconds into the sound, start offset included; where it stopped
    // or the sound's length once the play is over.
    double position_ms() const;

private:
    friend class audio_mixer;
    // The mixer delivering the end of this play.
    void finish(double in_length_ms);

    std::uint64_t generation_;
    double volume_;
    double final_position_ms_ = 0;
};

}  // namespace rt
