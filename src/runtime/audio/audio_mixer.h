#pragma once
// The process's sound output. Opens SDL_mixer with enough mixing channels
// for two music tracks fading over each other plus the effects, and keeps
// the loop thread's view of every play: which are sounding, how far they
// got, and the "end" of a play that ran out by itself, delivered in a later
// loop turn. Without any sound device (not even SDL's dummy driver) sounds
// still load and every play answers "no channel".
//
// One mixer lives at a time; make it after the loop it serves (its report
// of finished channels is a service of loop::current()). Sounds and
// channels find it through current() and do nothing when it is gone.
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/audio/channel_end_queue.h"
#include "runtime/core/liveness.h"
#include "runtime/core/loop.h"
#include "runtime/core/off_loop.h"

struct Mix_Chunk;

namespace rt {

class sound_channel;

class audio_mixer {
public:
    static constexpr int CHANNELS = 16;
    static constexpr int FREQUENCY = 44100;
    // Every sound of the game is mono (the asset compiler makes them so) and
    // nothing pans: mixed in one channel they sound the same, and a decoded
    // sound, which has the mix's format, holds half the samples (a music
    // track some 4.5 MB instead of 9). SDL spreads the mix over the speakers.
    static constexpr int OUTPUT_CHANNELS = 1;
    static constexpr int BUFFER_FRAMES = 1024;
    // The pace of decoding: file bytes a turn, what a slow phone decodes of
    // an MP3 in a fraction of a frame.
    static constexpr std::uint64_t DECODE_BYTES_PER_TURN = std::uint64_t{64} << 10;

    // When the device is opened: at once, or when first asked about or
    // used. Opening waits on SDL's audio thread (about 0.1 s), so the program
    // leaves it off the way to its first screen.
    enum class opening { now, on_first_use };

    // An empty in_driver lets SDL choose (SDL_AUDIODRIVER is respected) and
    // falls back to the dummy driver, telling so in one line on stderr; a
    // name tries that driver only.
    explicit audio_mixer(const std::string& in_driver = {}, opening in_opening = opening::now);
    ~audio_mixer();
    audio_mixer(const audio_mixer&) = delete;
    audio_mixer& operator=(const audio_mixer&) = delete;

    // The live mixer, or null.
    static audio_mixer* current();

    bool has_device() const {
        open_if_waiting();
        return open_;
    }
    // The audio driver in use ("" without a device) and why opening failed.
    const std::string& driver() const {
        open_if_waiting();
        return driver_;
    }
    const std::string& open_error() const {
        open_if_waiting();
        return open_error_;
    }

    // Plays that have neither ended nor been stopped, as the loop thread
    // sees them (an end counts once it has been delivered).
    int playing_count() const { return static_cast<int>(plays_.size()); }

private:
    friend class sound;
    friend class sound_channel;

    struct play_record {
        std::uint64_t generation = 0;
        int channel = -1;
        std::uint64_t turn = 0;                 // the loop turn the play began in
        std::shared_ptr<Mix_Chunk> chunk;       // what the channel reads; kept until the play is over
        std::weak_ptr<sound_channel> owner;     // the game may drop its handle and let the sound run
        double start_ms = 0;
        double length_ms = 0;
    };

    // Opens the device the first time it is needed (once, whatever the outcome).
    void open_if_waiting() const {
        if (waiting_) const_cast<audio_mixer*>(this)->open_device();
    }
    void open_device();
    bool open_default();
    bool try_open(const char* in_driver);

    // A sound file read and decoded off the loop, or why it could not be.
    struct decoded_file {
        std::shared_ptr<Mix_Chunk> chunk;
        bool read = false;  // the file could be read
        std::string error;
    };
    // A sound file's read and decode, and the turn it is answered in.
    struct pending_decode {
        off_loop<decoded_file> work;
        std::uint64_t due_turn = 0;
    };
    // Starts reading and decoding a sound file off the loop for the live
    // mixer (reading only, without a mixer or a device). Decodes run one
    // after another, and each is answered once the decodes asked for before
    // it and its own have had their turns at DECODE_BYTES_PER_TURN of file
    // (the next turn at the soonest): a music track's decode spreads over
    // the frames a slow phone needs for it, and when it is answered depends
    // on the files alone.
    static pending_decode decode_file(const std::filesystem::path& in_path);
    // What a decode needs of the open device, shared with the thread that
    // decodes: the mixer closes the device only once no decode runs, and a
    // decode after that finds no device.
    struct decode_gate {
        std::mutex mutex;
        bool open = false;
        std::uint32_t frame_bytes = 0;
    };
    // Decodes a whole file (MP3, WAV, ...) into the device's sample format,
    // on any thread.
    static std::shared_ptr<Mix_Chunk> decode(decode_gate& io_gate, const std::vector<std::uint8_t>& in_bytes,
                                             std::string& out_error);
    double length_ms(const Mix_Chunk& in_chunk) const;
    // Null when no channel is free (or there is no device).
    std::shared_ptr<sound_channel> play(const std::shared_ptr<Mix_Chunk>& in_chunk, double in_start_ms,
                                        double in_volume);
    void set_volume(std::uint64_t in_generation, double in_volume);
    void stop(std::uint64_t in_generation);
    bool playing(std::uint64_t in_generation) const;
    double position_ms(std::uint64_t in_generation) const;

    const play_record* find(std::uint64_t in_generation) const;
    // An idle channel no play record holds, or -1.
    int free_channel() const;
    std::uint32_t frame_bytes() const;
    void deliver_ends();

    static void on_channel_finished(int in_channel);

    bool waiting_ = false;
    std::string requested_driver_;
    bool open_ = false;
    std::string driver_;
    std::string open_error_;
    int frequency_ = 0;
    int output_channels_ = 0;
    int bytes_per_sample_ = 0;

    std::shared_ptr<decode_gate> gate_ = std::make_shared<decode_gate>();
    // Where the decodes asked for so far end, in file bytes on the scale of
    // turns (turn × DECODE_BYTES_PER_TURN).
    std::uint64_t decodes_end_ = 0;
    std::vector<play_record> plays_;
    std::vector<channel_end> waiting_ends_;   // reported in the turn their play began
    channel_end_queue ends_;

    // Shared with the audio thread: the play each channel carries, written
    // on the loop thread, read by the finished-channel callback.
    std::array<std::atomic<std::uint64_t>, CHANNELS> channel_generation_{};
    // Bytes each channel has mixed since its play began, counted by an
    // effect on the audio thread.
    std::array<std::atomic<std::uint64_t>, CHANNELS> mixed_bytes_{};

    liveness alive_;
    hook_handle service_;
};

}  // namespace rt
