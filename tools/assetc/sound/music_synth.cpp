/*
 * Turns a music recipe into PCM by placing tones on mix buffers. read_arrangement first checks the
 * recipe and resolves it into one arrangement, with a chord root for every bar, which the add_
 * functions then only read. The lead is built on a track of its own so that its echo leaves the
 * pad, bass and drums alone, and is then mixed with them. Positions are kept in seconds derived
 * from the tempo; only the track length is counted in frames.
 */
#include "music_synth.h"

#include "melody_writer.h"
#include "mix_buffer.h"
#include "music_scale.h"
#include "pitch.h"

#include <cmath>

namespace assetc::sound {
namespace {

constexpr int BEATS_PER_BAR = 4;
constexpr double PEAK = 0.85;
// Without a loop the last notes and echoes ring out after the last bar.
constexpr double TAIL_SECONDS = 2;

struct arrangement {
    double tempo = 100;
    int bars = 16;
    bool loop = true;
    bool lively = false;
    bool beat = true;
    uint32_t seed = 1;
    wave lead = wave::square;
    wave bass = wave::triangle;
    music_scale scale;
    std::vector<int> chord_roots;

    // Half a beat in seconds: 60 / tempo / 2, so 0.3 at a tempo of 100.
    double eighth() const { return 30.0 / tempo; }
    double bar_start(int in_bar) const { return in_bar * BEATS_PER_BAR * 60.0 / tempo; }
};

// A missing key is no error and keeps the default already in io_wave. Noise is a valid wave name
// but is refused here, because its frequencies only set a filter and could not carry a tune.
bool read_wave_key(const nlohmann::ordered_json& in_recipe, const char* in_key, wave& io_wave, std::string& out_error) {
    if (!in_recipe.contains(in_key)) return true;
    const auto& value = in_recipe[in_key];
    if (!value.is_string() || !parse_wave(value.get<std::string>(), io_wave) || io_wave == wave::noise) {
        out_error = std::string("\"") + in_key + "\" must be sine, square, triangle or saw, not " + value.dump();
        return false;
    }
    return true;
}

bool read_bool(const nlohmann::ordered_json& in_recipe, const char* in_key, bool& io_value, std::string& out_error) {
    if (!in_recipe.contains(in_key)) return true;
    if (!in_recipe[in_key].is_boolean()) {
        out_error = std::string("\"") + in_key + "\" must be true or false";
        return false;
    }
    io_value = in_recipe[in_key].get<bool>();
    return true;
}

bool read_text(const nlohmann::ordered_json& in_recipe, const char* in_key, std::string& io_value,
               std::string& out_error) {
    if (!in_recipe.contains(in_key)) return true;
    if (!in_recipe[in_key].is_string()) {
        out_error = std::string("\"") + in_key + "\" must be a text";
        return false;
    }
    io_value = in_recipe[in_key].get<std::string>();
    return true;
}

// Stops at the first bad value, so out may be half filled when this returns false. It appends to
// chord_roots, so out must arrive with that list empty.
bool read_arrangement(const nlohmann::ordered_json& in_recipe, arrangement& out, std::string& out_error) {
    // A missing key becomes a null value, which is not a number, so absent and mistyped tempos
    // share one error. The conditional yields a temporary, which the reference keeps alive to the
    // end of the function.
    const auto& tempo = in_recipe.contains("tempo") ? in_recipe["tempo"] : nlohmann::ordered_json();
    if (!tempo.is_number() || tempo.get<double>() < 40 || tempo.get<double>() > 220) {
        out_error = "music needs a \"tempo\" from 40 to 220 beats a minute";
        return false;
    }
    out.tempo = tempo.get<double>();
    const auto& bars = in_recipe.contains("bars") ? in_recipe["bars"] : nlohmann::ordered_json();
    if (!bars.is_number_integer() || bars.get<int>() < 1 || bars.get<int>() > 128) {
        out_error = "music needs a whole number of \"bars\" from 1 to 128";
        return false;
    }
    out.bars = bars.get<int>();
    std::string style = "calm", mode = "major", key = "C";
    if (!read_bool(in_recipe, "loop", out.loop, out_error) || !read_bool(in_recipe, "beat", out.beat, out_error) ||
        !read_text(in_recipe, "style", style, out_error) || !read_text(in_recipe, "mode", mode, out_error) ||
        !read_text(in_recipe, "key", key, out_error))
        return false;
    if (in_recipe.contains("seed")) {
        if (!in_recipe["seed"].is_number_unsigned()) {
            out_error = "\"seed\" must be a whole number of 0 or more";
            return false;
        }
        out.seed = in_recipe["seed"].get<uint32_t>();
    }
    if (style != "calm" && style != "lively") {
        out_error = "\"style\" must be calm or lively, not \"" + style + "\"";
        return false;
    }
    out.lively = style == "lively";
    if ((mode != "major" && mode != "minor") || !music_scale::parse(key, mode == "minor", out.scale)) {
        out_error = "\"key\" must be a tonic such as C, F# or Bb and \"mode\" major or minor";
        return false;
    }
    if (!read_wave_key(in_recipe, "lead", out.lead, out_error) ||
        !read_wave_key(in_recipe, "bass", out.bass, out_error))
        return false;

    const nlohmann::ordered_json progression = in_recipe.contains("progression")
                                                   ? in_recipe["progression"]
                                                   : nlohmann::ordered_json::array({"I", "V", "vi", "IV"});
    if (!progression.is_array() || progression.empty()) {
        out_error = "\"progression\" must be a list of roman numerals";
        return false;
    }
    std::vector<int> cycle;
    for (const auto& numeral : progression) {
        int degree = 0;
        if (!numeral.is_string() || !music_scale::chord_degree(numeral.get<std::string>(), degree)) {
            out_error = "not a chord numeral: " + numeral.dump();
            return false;
        }
        cycle.push_back(degree);
    }
    // Bars beyond the end of the progression start it again: with the default four chords, bar 5
    // takes entry 5 % 4 = 1, the V. The list ends up exactly bars long, which add_harmony relies
    // on when it indexes by bar.
    for (int bar = 0; bar < out.bars; ++bar) out.chord_roots.push_back(cycle[static_cast<size_t>(bar) % cycle.size()]);
    return true;
}

// The lead sits around the fifth octave, dropping one for high tonics so
// the tune stays in the same register in every key.
int lead_octave(const music_scale& in_scale) {
    // Tonics 0 to 4 start at MIDI 72 to 76 and tonics 5 to 11 at 65 to 71, so the lead's tonic
    // stays between 65 and 76 in every key.
    return in_scale.tonic() >= 5 ? 4 : 5;
}

// Start and end frequency are made equal, so the tone holds its pitch instead of gliding.
tone pitched(int in_midi, double in_start, double in_length, wave in_shape, const envelope& in_env, double in_volume) {
    tone t;
    t.start = in_start;
    t.length = in_length;
    t.from_hz = t.to_hz = note_frequency(in_midi);
    t.shape = in_shape;
    t.env = in_env;
    t.volume = in_volume;
    return t;
}

// Notes arrive as a bar plus a start and length in eighths, and are turned into seconds here. The
// echo works on what the track already holds, so it has to follow the last add. Tones are cut to
// 92% of their written length, which helps to set repeated pitches apart.
void add_lead(mix_buffer& out_track, const arrangement& in_song) {
    melody_writer writer(in_song.lively, in_song.seed);
    const envelope env{0.01, 0.12, 0.55, 0.06};
    for (const melody_note& note : writer.write(in_song.chord_roots)) {
        double start = in_song.bar_start(note.bar) + note.start * in_song.eighth();
        int midi = in_song.scale.note(note.degree, lead_octave(in_song.scale));
        out_track.add(pitched(midi, start, note.length * in_song.eighth() * 0.92, in_song.lead, env, 0.3));
    }
    // A dotted-eighth echo fills the gaps between notes.
    out_track.apply_echo(in_song.eighth() * 3, 0.28);
}

void add_harmony(mix_buffer& out_track, const arrangement& in_song) {
    const envelope pad_env{0.12, 0.3, 0.7, 0.2};
    const envelope bass_env{0.005, 0.15, 0.6, 0.05};
    const double beat = in_song.eighth() * 2;
    // The pad sits an octave under the tune and the bass one lower still, so
    // the three never crowd the same notes.
    const int pad_octave = lead_octave(in_song.scale) - 1, bass_octave = lead_octave(in_song.scale) - 2;
    for (int bar = 0; bar < in_song.bars; ++bar) {
        int root = in_song.chord_roots[static_cast<size_t>(bar)];
        double start = in_song.bar_start(bar);
        // Degrees above 6 roll into the next octave, so a triad is always stacked upwards: the vi
        // in C major is degrees 5, 7 and 9, or MIDI 69, 72 and 76.
        for (int degree : music_scale::triad(root)) {
            int midi = in_song.scale.note(degree, pad_octave);
            out_track.add(
                pitched(midi, start, beat * BEATS_PER_BAR, wave::triangle, pad_env, in_song.lively ? 0.07 : 0.1));
        }
        // Root and fifth: halves when calm, walking quarters when lively.
        int bass_root = in_song.scale.note(root, bass_octave), fifth = in_song.scale.note(root + 4, bass_octave);
        if (in_song.lively) {
            int line[BEATS_PER_BAR] = {bass_root, fifth, bass_root + 12, fifth};
            for (int b = 0; b < BEATS_PER_BAR; ++b)
                out_track.add(pitched(line[b], start + b * beat, beat * 0.85, in_song.bass, bass_env, 0.4));
        } else {
            out_track.add(pitched(bass_root, start, beat * 2 * 0.95, in_song.bass, bass_env, 0.42));
            out_track.add(pitched(fifth, start + beat * 2, beat * 2 * 0.95, in_song.bass, bass_env, 0.38));
        }
    }
}

void add_beat(mix_buffer& out_track, const arrangement& in_song) {
    const double beat = in_song.eighth() * 2;
    const double level = in_song.lively ? 1.0 : 0.6;
    // The three drums are set up once and reused; only their start changes from hit to hit. The
    // kick's fall from 140 to 48 Hz gives the thump, and the noise drums use their frequencies as
    // filter cut-offs.
    tone kick;
    kick.shape = wave::sine;
    kick.from_hz = 140;
    kick.to_hz = 48;
    kick.length = 0.16;
    kick.env = {0.002, 0.12, 0.0, 0.03};
    kick.volume = 0.55 * level;
    tone snare;
    snare.shape = wave::noise;
    snare.from_hz = 7000;
    snare.to_hz = 2500;
    snare.length = 0.14;
    snare.env = {0.001, 0.09, 0.1, 0.04};
    snare.volume = 0.5 * level;
    tone hat;
    hat.shape = wave::noise;
    hat.from_hz = hat.to_hz = 14000;
    hat.length = 0.035;
    hat.env = {0.001, 0.025, 0.0, 0.01};
    hat.volume = 0.12 * level;
    for (int bar = 0; bar < in_song.bars; ++bar) {
        for (int b = 0; b < BEATS_PER_BAR; ++b) {
            double at = in_song.bar_start(bar) + b * beat;
            // Beats count from 0, so the kick falls on the first and third beat of a bar and the
            // snare, in lively songs only, on the second and fourth.
            if (b % 2 == 0) {
                kick.start = at;
                out_track.add(kick);
            } else if (in_song.lively) {
                snare.start = at;
                out_track.add(snare);
            }
            // Calm tracks keep only the off-beat ticks; lively ones tick eighths.
            hat.start = at + beat / 2;
            out_track.add(hat);
            if (in_song.lively) {
                hat.start = at;
                out_track.add(hat);
            }
        }
    }
}

}

// Rounds to the nearest frame: 16 bars at tempo 96 are 64 beats or 40 seconds, which makes 1764000
// frames. in_tempo must not be zero; render_music passes one already checked to be 40 to 220.
size_t music_frames(double in_tempo, int in_bars) {
    return static_cast<size_t>(std::llround(in_bars * BEATS_PER_BAR * 60.0 / in_tempo * mix_buffer::RATE));
}

bool render_music(const nlohmann::ordered_json& in_recipe, std::vector<int16_t>& out_pcm, std::string& out_error) {
    arrangement song;
    if (!read_arrangement(in_recipe, song, out_error)) return false;
    size_t frames = music_frames(song.tempo, song.bars);
    if (!song.loop) frames += static_cast<size_t>(TAIL_SECONDS * mix_buffer::RATE);

    // Both tracks share one length and one wrap setting, so a lead note that rings past the loop
    // point lands at the same place in the mix.
    mix_buffer mix(frames, song.loop);
    mix_buffer lead(frames, song.loop);
    add_lead(lead, song);
    mix.add_track(lead, 1.0);
    add_harmony(mix, song);
    if (song.beat) add_beat(mix, song);
    // The fade comes after every layer is in, so it takes them all down together. It covers the
    // last second of the two-second tail, leaving the first to ring at full level.
    if (!song.loop) mix.fade_out(TAIL_SECONDS / 2);
    out_pcm = mix.to_pcm16(PEAK);
    return true;
}

}
