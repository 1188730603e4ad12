/*
 * Plays one sound and loads it on demand. A play that comes before the load has finished notes the
 * wish and its volume, starts a load and returns false; the load's completion then starts the
 * sound. Both ways of starting pass through start, which reports the play as an event. A failed
 * load is traced and ends with the same event as a good one, so a listener waiting for the end is
 * not left hanging.
 */
#include "coms/ExSound.h"

#include "conf.h"
#include "logic/log/log.h"

namespace coms {

ExSound::ExSound(std::string in_relative_path) : path_(std::move(in_relative_path)) {
    on_complete_ = sound_.add_listener(rt::sound_events::COMPLETE, [this](rt::event&) { on_complete(); });
    on_error_ = sound_.add_listener(rt::sound_events::IO_ERROR, [this](rt::event&) { on_error(); });
}

void ExSound::load() { sound_.load(conf::cdnurl() + path_); }

void ExSound::unload() {
    sound_.unload();
    loaded_ = false;
    play_after_load_ = false;
}

void ExSound::on_complete() {
    loaded_ = true;
    if (play_after_load_) {
        // Cleared before start, because start dispatches an event whose listeners may call back
        // into this object.
        play_after_load_ = false;
        start(0, wanted_volume_);
    }
    dispatch_event(EVENT_LOAD_SOUND_COMPLETE);
}

void ExSound::on_error() {
    logic::log::log::getInstance().print_trace("sound", "failed loading sound : " + path_);
    dispatch_event(EVENT_LOAD_SOUND_COMPLETE);
}

bool ExSound::play(double in_start_ms, double in_volume) {
    if (!loaded_) {
        play_after_load_ = true;
        wanted_volume_ = in_volume;
        load();
        return false;
    }
    start(in_start_ms, in_volume);
    return true;
}

void ExSound::start(double in_start_ms, double in_volume) {
    std::shared_ptr<rt::sound_channel> channel = sound_.play(in_start_ms, in_volume);
    rt::payload data(rt::payload_record{});
    if (channel) data.set(KEY_CHANNEL, rt::payload::object(channel));
    dispatch_event(EVENT_PLAY_SOUND, data);
}

double ExSound::getLength() const { return loaded_ ? sound_.length_ms() : 0; }

std::shared_ptr<rt::sound_channel> ExSound::channel_of(const rt::event& in_event) {
    return in_event.data[KEY_CHANNEL].as_object<rt::sound_channel>();
}

}  // namespace coms
