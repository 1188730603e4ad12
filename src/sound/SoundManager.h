#pragma once
// The game's music and sound effects. One music track sounds at a time,
// with fades between tracks; effects play by number. Nothing sounds while
// the display is stopped, in a desktop debug build, or when the player's
// switches in the game settings turn music or effects off. The files load
// once per process, however often the login screen asks.
#include <array>
#include <memory>
#include <vector>

#include "coms/ExSound.h"
#include "runtime/anim/tween.h"
#include "runtime/audio/sound_channel.h"
#include "runtime/core/liveness.h"
#include "runtime/core/timers.h"
#include "sound/SoundItem.h"
#include "sound/sound_enum.h"

namespace sound {

class SoundManager {
    struct guard {};

public:
    static constexpr const char* EVENT_LOAD_SOUND_COMPLETE = coms::ExSound::EVENT_LOAD_SOUND_COMPLETE;
    static constexpr const char* EVENT_PLAY_SOUND = coms::ExSound::EVENT_PLAY_SOUND;
    static constexpr const char* basic_path = "sound/";
    static constexpr double FADE_DURATION = 2;
    static constexpr double FADE_DURATION_QUICK = 1;
    static constexpr int MAX_PLAYING_EFFECT_COUNT = 5;
    // The spread of the delay before a matching sound, in milliseconds.
    static constexpr double MATCHING_DELAY_MIN_MS = 20;
    static constexpr double MATCHING_DELAY_MAX_MS = 100;

    explicit SoundManager(guard);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    static SoundManager& getInstance();

    // Start loading both tracks / all 46 effects; later calls do nothing.
    void initBGM();
    void loadGameEffect();
    // A track only one screen plays is loaded in that screen's loading step
    // and let go when the screen goes (a play still sounding keeps its sound
    // to the end). Loading a track that is in does nothing.
    void load_track(unsigned in_index);
    void release_track(unsigned in_index);
    bool track_loaded(unsigned in_index) const;
    // An effect's first load has ended, with its file or without.
    void effectLoadComplete(SoundItem& in_item);

    // True when the track starts now, or once the current one has faded
    // out; false when refused.
    bool play_bgm(unsigned in_index, double in_start_ms = 0, bool in_fade = true);
    // False when no track is sounding.
    bool stop_bgm(bool in_fade = true, double in_duration = FADE_DURATION);
    // The in-game track: always the one game track.
    unsigned find_game_bgm() const { return sound_enum::BGM_GAME; }
    unsigned bgm_ingame_index() const { return bgm_ingame_index_; }

    void playEffect(sound_id in_id);
    // Plays the effect after a short random delay, so that several matches
    // in one frame do not sound at the same instant; true at once.
    bool play_matching_efect(sound_id in_id);
    // Stops the last play of the first registered effect with that id; false
    // when there is no such effect or no play of it still sounding.
    bool stopEffect(sound_id in_id);

    unsigned current_bgm_index() const { return current_index_; }
    unsigned reserved_bgm_index() const { return reserved_index_; }
    const std::shared_ptr<rt::sound_channel>& current_channel() const { return current_channel_; }
    const std::shared_ptr<rt::sound_channel>& fading_channel() const { return fading_channel_; }
    double prev_bgm_volumn() const { return prev_bgm_volumn_; }
    double current_bgm_volumn() const { return current_bgm_volumn_; }
    int playing_effect_count() const { return playing_effect_count_; }
    int pending_effect_loads() const { return effect_loads_pending_; }
    std::size_t effect_count() const { return effects_.size(); }

private:
    struct effect_play {
        std::shared_ptr<rt::sound_channel> channel;
        rt::subscription on_end;
        bool over = false;
    };

    // Sound is off while the display is stopped and in desktop debug builds.
    static bool sound_allowed();
    void on_track_played(unsigned in_index, const rt::event& in_event);
    void on_track_end();
    void on_effect_played(const rt::event& in_event);
    void end_effect_play(effect_play& in_play);
    SoundItem* find_effect(sound_id in_id) const;

    std::array<std::unique_ptr<coms::ExSound>, sound_enum::TRACK_COUNT> tracks_;
    std::array<rt::subscription, sound_enum::TRACK_COUNT> on_track_played_;
    bool tracks_loading_ = false;
    bool effects_loading_ = false;

    std::vector<std::unique_ptr<SoundItem>> loading_effects_;
    std::vector<std::unique_ptr<SoundItem>> effects_;
    std::vector<rt::subscription> on_effect_played_;
    int effect_loads_pending_ = 0;

    unsigned current_index_ = sound_enum::BGM_NONE;
    unsigned bgm_ingame_index_ = sound_enum::BGM_GAME;
    unsigned reserved_index_ = sound_enum::BGM_NONE;
    std::shared_ptr<rt::sound_channel> current_channel_;
    std::shared_ptr<rt::sound_channel> fading_channel_;
    rt::subscription on_current_end_;
    bool start_fade_ = false;
    double prev_bgm_volumn_ = 1;
    double current_bgm_volumn_ = 1;

    std::vector<effect_play> effect_plays_;
    int playing_effect_count_ = 0;
    std::vector<rt::timer_handle> matching_delays_;

    // The fades' liveness token: a fade never writes into a gone manager.
    rt::liveness alive_;
    std::shared_ptr<rt::tween> fade_in_ = std::make_shared<rt::tween>();
    std::shared_ptr<rt::tween> fade_out_ = std::make_shared<rt::tween>();
};

}  // namespace sound
