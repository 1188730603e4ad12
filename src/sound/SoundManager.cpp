/*
 * Runs the music one track at a time and keeps count of the effects that are sounding. A music
 * request goes through play_bgm, which starts the track silent or reserves it behind a fade-out;
 * on_track_played then takes the channel and raises its volume. current_index_ names the track
 * asked for, while current_channel_ is filled only once it sounds, so the two differ while a file
 * loads. Effects wait in loading_effects_ until their first load ends, then move to effects_, the
 * list playEffect and stopEffect search.
 */
#include "sound/SoundManager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/game/save_data.h"
#include "logic/log/log.h"
#include "runtime/anim/juggler.h"
#include "runtime/app/app.h"
#include "runtime/core/loop.h"

namespace sound {

SoundManager::SoundManager(guard) {
    // The tracks are heard from the start, so a track asked for before
    // initBGM still becomes the current music when its file arrives.
    for (unsigned i = 0; i < sound_enum::TRACK_COUNT; ++i) {
        tracks_[i] = std::make_unique<coms::ExSound>(std::string(basic_path) + std::string(sound_enum::TRACK_FILES[i]));
        // The index is captured by value, so each report names its own track.
        on_track_played_[i] = tracks_[i]->add_listener(
            EVENT_PLAY_SOUND, [this, i](rt::event& in_event) { on_track_played(i, in_event); });
    }
}

SoundManager::~SoundManager() {
    // The fades' callbacks capture this, so both are stopped before the volumes and channels they
    // use go.
    fade_in_->stop();
    fade_out_->stop();
}

SoundManager& SoundManager::getInstance() {
    return common_lib::owner::application().get<SoundManager>(
        [] { return std::unique_ptr<SoundManager>(new SoundManager(guard{})); });
}

bool SoundManager::sound_allowed() {
    if (!conf::is_mobile() && conf::is_debug()) return false;
    // Having no current app counts as not rendering.
    const rt::app* app = rt::app::current();
    return app && app->rendering();
}

void SoundManager::initBGM() {
    // Once per process: a later login must not load the tracks again.
    if (tracks_loading_) return;
    tracks_loading_ = true;
    for (const std::unique_ptr<coms::ExSound>& track : tracks_) track->load();
}

void SoundManager::load_track(unsigned in_index) {
    // The range check also keeps BGM_NONE (99) from indexing the two-entry array.
    if (in_index < sound_enum::TRACK_COUNT && !tracks_[in_index]->loaded()) tracks_[in_index]->load();
}

void SoundManager::release_track(unsigned in_index) {
    if (in_index < sound_enum::TRACK_COUNT) tracks_[in_index]->unload();
}

bool SoundManager::track_loaded(unsigned in_index) const {
    return in_index < sound_enum::TRACK_COUNT && tracks_[in_index]->loaded();
}

void SoundManager::loadGameEffect() {
    // Once per process, so each id keeps exactly one registered effect.
    if (effects_loading_) return;
    effects_loading_ = true;
    for (const sound_enum::effect_file& file : sound_enum::EFFECT_FILES) {
        try {
            // Raised before the item is built, because its constructor already starts the load; if
            // that throws, the catch takes the count back and the loop goes on with the next file.
            ++effect_loads_pending_;
            auto item = std::make_unique<SoundItem>(file.id, std::string(basic_path) + std::string(file.path));
            // The owner and the place in loading_effects_ must both be set before the load ends:
            // without an owner the item reports nothing, and effectLoadComplete looks for it in
            // that list.
            item->set_owner(this);
            loading_effects_.push_back(std::move(item));
        } catch (const std::exception& in_error) {
            --effect_loads_pending_;
            logic::log::log::getInstance().print_trace("SoundManager", std::string("loadEffect error : ") + in_error.what());
        }
    }
}

void SoundManager::effectLoadComplete(SoundItem& in_item) {
    const auto found = std::find_if(loading_effects_.begin(), loading_effects_.end(),
                                    [&](const std::unique_ptr<SoundItem>& in_entry) { return in_entry.get() == &in_item; });
    // The item is found by address. One that has already moved to effects_ is ignored, so it is
    // not counted or registered twice.
    if (loading_effects_.end() == found) return;
    effect_loads_pending_ = std::max(0, effect_loads_pending_ - 1);
    // Moving the unique_ptr leaves the SoundItem at its address, so in_item stays valid below.
    // effects_ follows the order in which loads end, not the table's.
    effects_.push_back(std::move(*found));
    loading_effects_.erase(found);
    on_effect_played_.push_back(in_item.get_sound().add_listener(
        EVENT_PLAY_SOUND, [this](rt::event& in_event) { on_effect_played(in_event); }));
}

bool SoundManager::play_bgm(unsigned in_index, double in_start_ms, bool in_fade) {
    if (!conf::is_mobile() && conf::is_debug()) return false;
    if (sound_enum::BGM_NONE == in_index) return false;
    // Also true for a track still waiting for its file, so asking again does not start it twice.
    if (in_index == current_index_) return false;
    if (!logic::game::save_data::getInstance().use_bgm()) return false;
    if (sound_enum::TRACK_COUNT <= in_index) return false;
    if (!sound_allowed()) return false;

    // Drops an earlier reservation. If a fade-out is still running, the new track starts at once
    // beside it, and the fade's end finds nothing reserved.
    reserved_index_ = sound_enum::BGM_NONE;
    if (current_channel_) {
        // With track 0 sounding and 1 asked for, 0 fades out over FADE_DURATION_QUICK, then 1
        // starts from 0 ms with a fade-in; in_start_ms and in_fade are not kept for that later
        // start.
        stop_bgm(true, FADE_DURATION_QUICK);
        reserved_index_ = in_index;
        return true;
    }
    current_index_ = in_index;
    start_fade_ = in_fade;
    // Silent at first: the play report sets the volume or starts the fade.
    tracks_[in_index]->play(in_start_ms, 0);
    return true;
}

void SoundManager::on_track_played(unsigned in_index, const rt::event& in_event) {
    std::shared_ptr<rt::sound_channel> channel = coms::ExSound::channel_of(in_event);
    if (!channel) return;
    if (in_index != current_index_) {
        // A start that waited for its file and was overtaken by another
        // track or a stop; left alone it would sound untracked for ever.
        channel->stop();
        return;
    }
    current_channel_ = channel;
    on_current_end_ = channel->add_listener(rt::sound_channel_events::END, [this](rt::event&) { on_track_end(); });
    if (!start_fade_) {
        // An earlier track's fade-in may still be running and would overwrite the full volume.
        fade_in_->stop();
        current_bgm_volumn_ = 1;
        channel->set_volume(1);
        return;
    }
    current_bgm_volumn_ = 0;
    channel->set_volume(0);
    fade_in_->reset(this, alive_.watch(), FADE_DURATION);
    fade_in_->animate({[this] { return current_bgm_volumn_; }, [this](double in_v) { current_bgm_volumn_ = in_v; }}, 1)
        .on_update([this] {
            // stop_bgm does not stop the fade-in, so it can still tick when no track is current.
            if (current_channel_) current_channel_->set_volume(current_bgm_volumn_);
        })
        .on_complete([this] {
            current_bgm_volumn_ = 1;
            if (current_channel_) current_channel_->set_volume(1);
        });
    rt::juggler::main().add(fade_in_);
}

void SoundManager::on_track_end() {
    // The track loops: it starts again from the beginning at full volume.
    const unsigned index = current_index_;
    stop_bgm(false);
    play_bgm(index, 0, false);
}

bool SoundManager::stop_bgm(bool in_fade, double in_duration) {
    if (!current_channel_) return false;
    // There is room for one fading track only, so an older one is cut off at once.
    if (fading_channel_) {
        fade_out_->stop();
        fading_channel_->stop();
        fading_channel_.reset();
    }
    fading_channel_ = std::move(current_channel_);
    current_channel_.reset();
    // Without this, a track reaching its end during the fade would be started again by
    // on_track_end.
    on_current_end_.reset();
    current_index_ = sound_enum::BGM_NONE;
    if (!in_fade) {
        fading_channel_->stop();
        fading_channel_.reset();
        return true;
    }
    prev_bgm_volumn_ = 1;
    fade_out_->reset(this, alive_.watch(), in_duration);
    fade_out_->animate({[this] { return prev_bgm_volumn_; }, [this](double in_v) { prev_bgm_volumn_ = in_v; }}, 0)
        .on_update([this] {
            if (fading_channel_) fading_channel_->set_volume(prev_bgm_volumn_);
        })
        .on_complete([this] {
            if (fading_channel_) {
                fading_channel_->stop();
                fading_channel_.reset();
            }
            // After a plain stop BGM_NONE is passed and refused, so the music just ends; otherwise
            // the reserved track starts.
            play_bgm(reserved_index_, 0, true);
        });
    rt::juggler::main().add(fade_out_);
    return true;
}

// Null for an effect whose first load has not ended, as well as for a number with no file.
SoundItem* SoundManager::find_effect(sound_id in_id) const {
    const auto found = std::find_if(effects_.begin(), effects_.end(),
                                    [&](const std::unique_ptr<SoundItem>& in_item) { return in_item->index() == in_id; });
    return effects_.end() == found ? nullptr : found->get();
}

void SoundManager::playEffect(sound_id in_id) {
    if (!sound_allowed()) return;
    if (!logic::game::save_data::getInstance().use_effect()) return;
    // With the limit of 5, a play still starts at a count of 5 and is refused at 6.
    if (conf::is_low_spec() && MAX_PLAYING_EFFECT_COUNT < playing_effect_count_) return;
    if (SoundItem* item = find_effect(in_id)) item->play();
}

void SoundManager::on_effect_played(const rt::event& in_event) {
    std::shared_ptr<rt::sound_channel> channel = coms::ExSound::channel_of(in_event);
    if (!channel) return;
    // Plays that are over are let go here, never from inside their own end.
    std::erase_if(effect_plays_, [](const effect_play& in_play) { return in_play.over; });
    ++playing_effect_count_;
    effect_plays_.push_back({channel, {}, false});
    // Only compared, never followed. The entry in effect_plays_ owns the channel, so the address
    // cannot be reused while the entry exists; a reference to the entry would not do, since the
    // vector moves its elements.
    rt::sound_channel* key = channel.get();
    effect_plays_.back().on_end = channel->add_listener(rt::sound_channel_events::END, [this, key](rt::event&) {
        for (effect_play& play : effect_plays_)
            if (play.channel.get() == key && !play.over) end_effect_play(play);
    });
}

// Both callers check over first, so one play lowers the count once.
void SoundManager::end_effect_play(effect_play& in_play) {
    in_play.over = true;
    playing_effect_count_ = std::max(0, playing_effect_count_ - 1);
}

bool SoundManager::play_matching_efect(sound_id in_id) {
    // Handles of delays that have run are dropped here, so the list does not grow with each match.
    std::erase_if(matching_delays_, [](const rt::timer_handle& in_delay) { return !in_delay.active(); });
    rt::loop& loop = rt::loop::current();
    // A draw of 0.5 gives 20 + 0.5 * 80 = 60 ms.
    const double delay_ms =
        MATCHING_DELAY_MIN_MS + loop.rng().next() * (MATCHING_DELAY_MAX_MS - MATCHING_DELAY_MIN_MS);
    // Every check of playEffect runs when the delay ends, not now.
    matching_delays_.push_back(loop.call_after_ms(delay_ms, [this, in_id] { playEffect(in_id); }));
    return true;
}

bool SoundManager::stopEffect(sound_id in_id) {
    SoundItem* item = find_effect(in_id);
    if (!item) return false;
    // Copied before the stop, to find the matching entry in effect_plays_ afterwards.
    const std::shared_ptr<rt::sound_channel> channel = item->channel();
    if (!item->stop()) return false;
    // A stopped play never reports its end, so it leaves the count here.
    for (effect_play& play : effect_plays_)
        if (play.channel == channel && !play.over) end_effect_play(play);
    return true;
}

}  // namespace sound
