#pragma once
// A sound file held decoded in memory, ready to be played any number of
// times at once. Loading reads and decodes the file off the loop, paced by
// the mixer (audio_mixer::decode_file); it answers in a later loop turn,
// exactly once, with "complete" or "io_error" (a missing or undecodable
// file).
#include <filesystem>
#include <memory>

#include "runtime/audio/audio_mixer.h"
#include "runtime/core/loop.h"
#include "runtime/events/event_dispatcher.h"

struct Mix_Chunk;

namespace rt {

class sound_channel;

namespace sound_events {
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* IO_ERROR = "io_error";  // data: {text} why the load failed
}  // namespace sound_events

class sound : public event_dispatcher {
public:
    // Starts loading; a load still under way is dropped unanswered.
    void load(const std::filesystem::path& in_path);
    bool loaded() const { return loaded_; }
    // Forgets the decoded sound and drops a load under way unanswered;
    // plays already sounding keep what they read to their end.
    void unload();
    // Length of the decoded sound; 0 before it loads, or when there is no
    // sound device to decode for.
    double length_ms() const { return length_ms_; }

    // Starts a play in_start_ms into the sound at in_volume (0..1). Null
    // when the sound is not loaded or no mixing channel is free. Sounds are
    // always centred, so in_pan is accepted and not applied.
    std::shared_ptr<sound_channel> play(double in_start_ms = 0, double in_volume = 1, double in_pan = 0);

private:
    // Polled each turn while a load is under way: answers in its turn.
    void poll();

    std::shared_ptr<Mix_Chunk> chunk_;
    double length_ms_ = 0;
    bool loaded_ = false;
    std::filesystem::path loading_path_;
    audio_mixer::pending_decode pending_;
    hook_handle poll_;
};

}  // namespace rt
