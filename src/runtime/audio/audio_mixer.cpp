#include "runtime/audio/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "runtime/audio/sound_channel.h"
#include "runtime/io/file_read.h"

namespace rt {

namespace {

audio_mixer* live_mixer = nullptr;

// Plays are numbered across the whole process, so a channel handle kept
// from an earlier mixer never matches a play of a later one.
std::uint64_t next_generation = 1;

struct chunk_deleter {
    void operator()(Mix_Chunk* in_chunk) const { Mix_FreeChunk(in_chunk); }
};

// A mixing effect that only counts what its channel has mixed.
void SDLCALL count_mixed(int, void*, int in_length, void* in_counter) {
    static_cast<std::atomic<std::uint64_t>*>(in_counter)->fetch_add(static_cast<std::uint64_t>(in_length),
                                                                     std::memory_order_relaxed);
}

double clamp_volume(double in_volume) {
    if (!(in_volume >= 0)) return 0;  // also NaN
    return std::min(in_volume, 1.0);
}

// ALSA writes a page of errors of its own to stderr when it finds no card.
// While the default device is tried its messages are dropped (a failure is
// told in one line of ours); its own handler is back afterwards. SDL loads
// the same library, so a handler set here is the one SDL's ALSA meets.
class quiet_alsa {
public:
    quiet_alsa() {
        library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!library_) return;
        set_handler_ = reinterpret_cast<set_handler_fn>(dlsym(library_, "snd_lib_error_set_handler"));
        if (set_handler_) set_handler_(&drop);
    }
    ~quiet_alsa() {
        if (set_handler_) set_handler_(nullptr);
        if (library_) dlclose(library_);
    }
    quiet_alsa(const quiet_alsa&) = delete;
    quiet_alsa& operator=(const quiet_alsa&) = delete;

private:
    using handler_fn = void (*)(const char*, int, const char*, int, const char*, ...);
    using set_handler_fn = int (*)(handler_fn);
    static void drop(const char*, int, const char*, int, const char*, ...) {}

    void* library_ = nullptr;
    set_handler_fn set_handler_ = nullptr;
};

}  // namespace

audio_mixer::audio_mixer(const std::string& in_driver, opening in_opening) : requested_driver_(in_driver) {
    if (live_mixer) throw std::logic_error("audio_mixer: a mixer is already open");
    live_mixer = this;
    waiting_ = true;
    if (in_opening == opening::now) open_device();
    service_ = loop::current().add_service([this] { deliver_ends(); });
}

void audio_mixer::open_device() {
    waiting_ = false;
    const std::string& d = requested_driver_;
    bool opened = d.empty() ? open_default() : try_open(d.c_str());
    if (!opened) return;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &output_channels_);
    bytes_per_sample_ = SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(CHANNELS);
    driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    open_ = true;
    {
        std::lock_guard<std::mutex> lock(gate_->mutex);
        gate_->open = true;
        gate_->frame_bytes = frame_bytes();
    }
    Mix_ChannelFinished(&audio_mixer::on_channel_finished);
}

audio_mixer::~audio_mixer() {
    alive_.end();
    if (open_) {
        // Once this returns the audio thread can no longer be inside the callback.
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
    }
    plays_.clear();
    live_mixer = nullptr;
    if (open_) {
        // A decode under way on another thread ends first; later ones find no device.
        std::lock_guard<std::mutex> lock(gate_->mutex);
        gate_->open = false;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

audio_mixer* audio_mixer::current() { return live_mixer; }

bool audio_mixer::open_default() {
    bool opened = false;
    {
        quiet_alsa quiet;
        opened = try_open(nullptr);
    }
    if (opened) return true;
    // No device: the game goes on silently on the dummy driver, and says so once.
    const std::string reason = open_error_;
    opened = try_open("dummy");
    if (opened) std::fprintf(stderr, "kolu sound: no sound device (%s); playing without sound\n", reason.c_str());
    else std::fprintf(stderr, "kolu sound: no sound output at all (%s)\n", open_error_.c_str());
    return opened;
}

bool audio_mixer::try_open(const char* in_driver) {
    if (in_driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, in_driver, SDL_HINT_OVERRIDE);
    bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (in_driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    bool opened = started && Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, BUFFER_FRAMES) == 0;
    if (opened) {
        open_error_.clear();
        return true;
    }
    // Every attempt's reason is kept: the first one usually says what is missing.
    if (!open_error_.empty()) open_error_ += "; ";
    open_error_ += std::string(in_driver ? in_driver : "default driver") + ": " + SDL_GetError();
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

std::shared_ptr<Mix_Chunk> audio_mixer::decode(decode_gate& io_gate, const std::vector<std::uint8_t>& in_bytes,
                                               std::string& out_error) {
    std::lock_guard<std::mutex> lock(io_gate.mutex);
    if (!io_gate.open) {
        out_error = "no sound device";
        return nullptr;
    }
    if (in_bytes.empty()) {
        out_error = "the file is empty";
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(in_bytes.data(), static_cast<int>(in_bytes.size()));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        out_error = std::string("cannot decode the sound: ") + Mix_GetError();
        return nullptr;
    }
    std::shared_ptr<Mix_Chunk> owned(chunk, chunk_deleter{});
    if (chunk->alen < io_gate.frame_bytes) {
        out_error = "the sound holds no samples";
        return nullptr;
    }
    return owned;
}

audio_mixer::pending_decode audio_mixer::decode_file(const std::filesystem::path& in_path) {
    audio_mixer* mixer = live_mixer;
    std::shared_ptr<decode_gate> gate = mixer && mixer->has_device() ? mixer->gate_ : nullptr;
    const std::uint64_t now = loop::current().turn();
    std::uint64_t due = now + 1;
    if (gate) {
        std::error_code unknown;
        const std::uintmax_t bytes = std::filesystem::file_size(in_path, unknown);
        std::uint64_t& end = mixer->decodes_end_;
        end = std::max(end, now * DECODE_BYTES_PER_TURN) + (unknown ? 0 : bytes);
        due = std::max(due, (end + DECODE_BYTES_PER_TURN - 1) / DECODE_BYTES_PER_TURN);
    }
    return {off_loop<decoded_file>([path = in_path, gate] {
                decoded_file out;
                std::optional<std::vector<std::uint8_t>> bytes = read_file(path);
                if (!bytes) {
                    out.error = "cannot read the sound file " + path.string();
                    return out;
                }
                out.read = true;
                if (gate) out.chunk = decode(*gate, *bytes, out.error);
                return out;
            }, off_loop<decoded_file>::taken::later),
            due};
}

std::uint32_t audio_mixer::frame_bytes() const {
    return static_cast<std::uint32_t>(output_channels_ * bytes_per_sample_);
}

double audio_mixer::length_ms(const Mix_Chunk& in_chunk) const {
    if (!open_) return 0;
    return in_chunk.alen * 1000.0 / (static_cast<double>(frequency_) * frame_bytes());
}

std::shared_ptr<sound_channel> audio_mixer::play(const std::shared_ptr<Mix_Chunk>& in_chunk, double in_start_ms,
                                                 double in_volume) {
    if (!has_device() || !in_chunk || in_chunk->alen < frame_bytes()) return nullptr;
    int channel = free_channel();
    if (channel < 0) return nullptr;

    // Skip whole frames. A start at or past the end still plays the last
    // frame, so the caller gets the same end it would get from any play.
    std::uint32_t frames = in_chunk->alen / frame_bytes();
    double start_frame = in_start_ms > 0 ? std::floor(in_start_ms * frequency_ / 1000.0) : 0;
    std::uint32_t skipped = static_cast<std::uint32_t>(std::min<double>(start_frame, frames - 1));
    std::uint32_t offset = skipped * frame_bytes();

    // The view reads the sound's own samples; it keeps the sound alive.
    Mix_Chunk* view = Mix_QuickLoad_RAW(in_chunk->abuf + offset, in_chunk->alen - offset);
    if (!view) return nullptr;
    std::shared_ptr<Mix_Chunk> played(view, [source = in_chunk](Mix_Chunk* in_view) { Mix_FreeChunk(in_view); });

    double volume = clamp_volume(in_volume);
    std::uint64_t generation = next_generation++;
    // Everything is set on the idle channel before it starts, so the audio
    // thread sees the right generation and counts from the first frame,
    // however short the play.
    channel_generation_[channel].store(generation);
    mixed_bytes_[channel].store(0, std::memory_order_relaxed);
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    Mix_RegisterEffect(channel, &count_mixed, nullptr, &mixed_bytes_[channel]);
    if (Mix_PlayChannel(channel, view, 0) != channel) {
        channel_generation_[channel].store(0);
        Mix_UnregisterAllEffects(channel);
        return nullptr;
    }

    auto handle = std::make_shared<sound_channel>(generation, volume);
    play_record record;
    record.generation = generation;
    record.channel = channel;
    record.turn = loop::current().turn();
    record.chunk = std::move(played);
    record.owner = handle;
    record.start_ms = skipped * 1000.0 / frequency_;
    record.length_ms = length_ms(*in_chunk);
    plays_.push_back(std::move(record));
    return handle;
}

const audio_mixer::play_record* audio_mixer::find(std::uint64_t in_generation) const {
    auto it = std::find_if(plays_.begin(), plays_.end(),
                           [in_generation](const play_record& in_play) { return in_play.generation == in_generation; });
    return it == plays_.end() ? nullptr : &*it;
}

int audio_mixer::free_channel() const {
    // A channel stays taken until its play's end has been delivered or it
    // was stopped, so a late report of an old play never meets a new one.
    for (int channel = 0; channel < CHANNELS; ++channel) {
        bool taken = std::any_of(plays_.begin(), plays_.end(),
                                 [channel](const play_record& in_play) { return in_play.channel == channel; });
        if (!taken && !Mix_Playing(channel)) return channel;
    }
    return -1;
}

void audio_mixer::set_volume(std::uint64_t in_generation, double in_volume) {
    if (const play_record* play = find(in_generation))
        Mix_Volume(play->channel, static_cast<int>(std::lround(clamp_volume(in_volume) * MIX_MAX_VOLUME)));
}

void audio_mixer::stop(std::uint64_t in_generation) {
    const play_record* play = find(in_generation);
    if (!play) return;
    // The halt reports the channel as finished; generation 0 marks that
    // report as belonging to no play. A natural end racing the halt still
    // carries this play's generation and finds no record, so no end is raised.
    channel_generation_[play->channel].store(0);
    Mix_HaltChannel(play->channel);
    plays_.erase(plays_.begin() + (play - plays_.data()));
}

bool audio_mixer::playing(std::uint64_t in_generation) const { return find(in_generation) != nullptr; }

double audio_mixer::position_ms(std::uint64_t in_generation) const {
    const play_record* play = find(in_generation);
    if (!play) return 0;
    double mixed_ms = mixed_bytes_[play->channel].load(std::memory_order_relaxed) * 1000.0 /
                      (static_cast<double>(frequency_) * frame_bytes());
    return std::min(play->start_ms + mixed_ms, play->length_ms);
}

void SDLCALL audio_mixer::on_channel_finished(int in_channel) {
    // Audio thread, or the loop thread inside a halt.
    audio_mixer* mixer = live_mixer;
    if (!mixer || in_channel < 0 || in_channel >= CHANNELS) return;
    mixer->ends_.push({in_channel, mixer->channel_generation_[in_channel].load()});
}

void audio_mixer::deliver_ends() {
    std::vector<channel_end> ends = std::move(waiting_ends_);
    waiting_ends_.clear();
    std::vector<channel_end> fresh = ends_.take_all();
    ends.insert(ends.end(), fresh.begin(), fresh.end());

    std::uint64_t turn = loop::current().turn();
    liveness_watch alive = alive_.watch();
    for (const channel_end& end : ends) {
        auto it = std::find_if(plays_.begin(), plays_.end(), [&end](const play_record& in_play) {
            return in_play.generation == end.generation && in_play.channel == end.channel;
        });
        if (it == plays_.end()) continue;  // stopped, or a halt's report
        if (it->turn == turn) {
            // Ended in the turn it began: the end belongs to a later turn.
            waiting_ends_.push_back(end);
            continue;
        }
        std::shared_ptr<sound_channel> owner = it->owner.lock();
        double length = it->length_ms;
        plays_.erase(it);
        if (!owner) continue;
        // Listeners may play, stop or even close the mixer.
        owner->finish(length);
        if (!alive) return;
    }
}

}  // namespace rt
