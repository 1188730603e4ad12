#pragma once
// One effect of the sound manager's table: its number, its file and the
// channel of its last play. It tells its owner once when its first load has
// ended, whether the file arrived or not.
#include <memory>
#include <string>

#include "coms/ExSound.h"
#include "runtime/audio/sound_channel.h"
#include "sound/sound_enum.h"

namespace sound {

class SoundManager;

class SoundItem {
public:
    // Starts loading the file at once.
    SoundItem(sound_id in_index, std::string in_filename);
    SoundItem(const SoundItem&) = delete;
    SoundItem& operator=(const SoundItem&) = delete;

    void set_owner(SoundManager* in_owner) { owner_ = in_owner; }
    void play();
    // Stops the last play; false when there is none still sounding.
    bool stop();

    coms::ExSound& get_sound() { return sound_; }
    sound_id index() const { return index_; }
    const std::string& filename() const { return filename_; }
    const std::shared_ptr<rt::sound_channel>& channel() const { return channel_; }

private:
    sound_id index_;
    std::string filename_;
    coms::ExSound sound_;
    std::shared_ptr<rt::sound_channel> channel_;
    SoundManager* owner_ = nullptr;
    rt::subscription on_loaded_;
    rt::subscription on_played_;
};

}  // namespace sound
