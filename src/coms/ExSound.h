#pragma once
// One sound file below the resource root that loads itself, may be asked to
// play before its file has arrived (it then loads again and plays once the
// load succeeds), and reports the end of each load and each play as events:
// "load_sound_complete" (also after a failed load) and "play_sound" with
// the playing channel under "channel" (none when no channel was free).
#include <memory>
#include <string>

#include "runtime/audio/sound.h"
#include "runtime/audio/sound_channel.h"
#include "runtime/events/event_dispatcher.h"

namespace coms {

class ExSound : public rt::event_dispatcher {
public:
    static constexpr const char* EVENT_LOAD_SOUND_COMPLETE = "load_sound_complete";
    static constexpr const char* EVENT_PLAY_SOUND = "play_sound";
    static constexpr const char* KEY_CHANNEL = "channel";

    explicit ExSound(std::string in_relative_path);

    // Starts loading the file at the resource root followed by the path.
    void load();
    // Forgets the decoded sound and a play waiting for it; the next play
    // loads the file again.
    void unload();
    // False when the file has not loaded yet: the play then waits for a new
    // load. In_volume 1 is the file's own volume.
    bool play(double in_start_ms = 0, double in_volume = 1);
    // Milliseconds once loaded, else 0.
    double getLength() const;

    bool loaded() const { return loaded_; }
    const std::string& path() const { return path_; }

    // The channel of a "play_sound" event, or null.
    static std::shared_ptr<rt::sound_channel> channel_of(const rt::event& in_event);

private:
    void on_complete();
    void on_error();
    void start(double in_start_ms, double in_volume);

    std::string path_;
    rt::sound sound_;
    bool loaded_ = false;
    bool play_after_load_ = false;
    double wanted_volume_ = 1;
    rt::subscription on_complete_;
    rt::subscription on_error_;
};

}  // namespace coms
