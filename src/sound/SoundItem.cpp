/*
 * Wraps one effect sound; both listeners are attached before the load starts, so neither its end
 * nor a play can be missed.
 */
#include "sound/SoundItem.h"

#include "sound/SoundManager.h"

namespace sound {

SoundItem::SoundItem(sound_id in_index, std::string in_filename)
    : index_(in_index), filename_(std::move(in_filename)), sound_(filename_) {
    on_loaded_ = sound_.add_listener(coms::ExSound::EVENT_LOAD_SOUND_COMPLETE, [this](rt::event&) {
        // Only the first load registers the effect; later loads are replays.
        on_loaded_.reset();
        if (owner_) owner_->effectLoadComplete(*this);
    });
    on_played_ = sound_.add_listener(coms::ExSound::EVENT_PLAY_SOUND, [this](rt::event& in_event) {
        if (std::shared_ptr<rt::sound_channel> channel = coms::ExSound::channel_of(in_event)) channel_ = channel;
    });
    sound_.load();
}

void SoundItem::play() { sound_.play(); }

bool SoundItem::stop() {
    // An ended channel stays in channel_ until the next play, so playing() is asked too; null
    // means no play has reported a channel yet.
    if (!channel_ || !channel_->playing()) return false;
    channel_->stop();
    return true;
}

}  // namespace sound
