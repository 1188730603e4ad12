/*
 * Reaches one play through the live mixer by its generation number, and answers from its own
 * stored values once the mixer or that play is gone. It never touches a mixing channel directly.
 */
#include "runtime/audio/sound_channel.h"

#include <algorithm>

#include "runtime/audio/audio_mixer.h"

namespace rt {

sound_channel::sound_channel(std::uint64_t in_generation, double in_volume)
    : generation_(in_generation), volume_(in_volume) {}

void sound_channel::set_volume(double in_volume) {
    // The comparison is false for NaN too, so NaN becomes 0; 1.5 becomes 1.
    volume_ = in_volume >= 0 ? std::min(in_volume, 1.0) : 0.0;
    if (auto* mixer = audio_mixer::current()) mixer->set_volume(generation_, volume_);
}

void sound_channel::stop() {
    auto* mixer = audio_mixer::current();
    if (!mixer || !mixer->playing(generation_)) return;
    // Read before stopping, because afterwards position_ms() answers from this field. A second
    // stop() returns above and keeps it.
    final_position_ms_ = mixer->position_ms(generation_);
    mixer->stop(generation_);
}

bool sound_channel::playing() const {
    auto* mixer = audio_mixer::current();
    return mixer && mixer->playing(generation_);
}

double sound_channel::position_ms() const {
    auto* mixer = audio_mixer::current();
    if (mixer && mixer->playing(generation_)) return mixer->position_ms(generation_);
    return final_position_ms_;
}

void sound_channel::finish(double in_length_ms) {
    final_position_ms_ = in_length_ms;
    // Last: a listener may drop the handle.
    dispatch_event(sound_channel_events::END);
}

}  // namespace rt
