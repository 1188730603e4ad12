#include "runtime/audio/sound.h"

#include <string>

#include "runtime/audio/audio_mixer.h"
#include "runtime/audio/sound_channel.h"
#include "runtime/io/file_loader.h"

namespace rt {

namespace {
payload failure_data(std::string in_reason) {
    payload data;
    data.set("text", std::move(in_reason));
    return data;
}
}  // namespace

void sound::load(const std::filesystem::path& in_path) {
    chunk_.reset();
    length_ms_ = 0;
    loaded_ = false;
    // The handle is a member, so the answer never reaches a destroyed sound.
    load_ = file_loader::load(in_path, load_kind::bytes, {[this, path = in_path](load_result in_result) {
        if (!in_result.ok) {
            dispatch_event(sound_events::IO_ERROR, failure_data(std::move(in_result.error)));
            return;
        }
        audio_mixer* mixer = audio_mixer::current();
        if (mixer && mixer->has_device()) {
            std::string error;
            chunk_ = mixer->decode(in_result.bytes, error);
            if (!chunk_) {
                dispatch_event(sound_events::IO_ERROR, failure_data(error + ": " + path.string()));
                return;
            }
            length_ms_ = mixer->length_ms(*chunk_);
        }
        // Without a device the bytes cannot be decoded; the sound counts as
        // loaded so the game goes on, and every play answers "no channel".
        loaded_ = true;
        dispatch_event(sound_events::COMPLETE);
    }, {}});
}

void sound::unload() {
    load_ = {};
    chunk_.reset();
    length_ms_ = 0;
    loaded_ = false;
}

std::shared_ptr<sound_channel> sound::play(double in_start_ms, double in_volume, double /*in_pan*/) {
    audio_mixer* mixer = audio_mixer::current();
    if (!loaded_ || !mixer || !chunk_) return nullptr;
    return mixer->play(chunk_, in_start_ms, in_volume);
}

}  // namespace rt
