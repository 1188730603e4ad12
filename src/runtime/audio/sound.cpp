#include "runtime/audio/sound.h"

#include <memory>
#include <string>

#include "runtime/audio/sound_channel.h"

namespace rt {

namespace {
payload failure_data(std::string in_reason) {
    payload data;
    data.set("text", std::move(in_reason));
    return data;
}
}  // namespace

void sound::load(const std::filesystem::path& in_path) {
    unload();
    pending_ = audio_mixer::decode_file(in_path);
    loading_path_ = in_path;
    // The hook is a member, so the answer never reaches a destroyed sound.
    poll_ = loop::current().add_service([this] { poll(); });
}

void sound::poll() {
    if (loop::current().turn() < pending_.due_turn) return;
    audio_mixer::decoded_file done = pending_.work.take();
    poll_.remove();
    if (!done.read) {
        dispatch_event(sound_events::IO_ERROR, failure_data(std::move(done.error)));
        return;
    }
    // Without a device the bytes cannot be decoded; the sound counts as
    // loaded so the game goes on, and every play answers "no channel".
    audio_mixer* mixer = audio_mixer::current();
    if (mixer && mixer->has_device()) {
        if (!done.chunk) {
            dispatch_event(sound_events::IO_ERROR, failure_data(done.error + ": " + loading_path_.string()));
            return;
        }
        chunk_ = std::move(done.chunk);
        length_ms_ = mixer->length_ms(*chunk_);
    }
    loaded_ = true;
    dispatch_event(sound_events::COMPLETE);
}

void sound::unload() {
    poll_.remove();
    pending_ = {};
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
