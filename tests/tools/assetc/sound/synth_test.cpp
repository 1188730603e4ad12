/*
 * Renders JSON sound recipes into 16-bit samples and judges them by measurement, not against
 * stored recordings: length, peak, near-silence at the ends, and the step across a loop point.
 * Note and scale arithmetic is tested first, then effects and music in memory, then whole builds
 * that write an mp3 into a throwaway directory. A failing build has to return false, put a reason
 * in the error string and leave no target file. The tests share helpers but no state, so each can
 * run alone.
 */
#include "sound/synth.h"
#include "sound/effect_synth.h"
#include "sound/mix_buffer.h"
#include "sound/music_scale.h"
#include "sound/music_synth.h"
#include "sound/pitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using json = nlohmann::ordered_json;
namespace fs = std::filesystem;
namespace snd = assetc::sound;

// A file that cannot be opened reads as empty, and parse throws on empty input, so the calling
// test fails here and not later on a null recipe.
json read_json(const fs::path& in_path) {
    std::ifstream file(in_path);
    return json::parse(file);
}

// The cast to int lets -32768 become 32768, a value 16 bits cannot hold. An empty vector gives 0,
// the same as silence.
int peak(const std::vector<int16_t>& in_pcm) {
    int loudest = 0;
    for (int16_t s : in_pcm) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
}

// A fresh directory of the test's own, removed afterwards.
class temp_dir {
public:
    temp_dir() {
        // mkdtemp replaces the six X's in place, so it needs a writable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "kolu_synth_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~temp_dir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

TEST(synth, note_names_give_equal_tempered_frequencies) {
    struct named {
        const char* name;
        int number;
    };
    // The letter and octave fix the number before the accidental shifts it: C4 is 60, so Cb4 is 59
    // although B belongs to the octave below. C#5 (72 + 1) and Db5 (74 - 1) meet at 73.
    for (const named& n :
         {named{"A4", 69}, named{"C4", 60}, named{"C#5", 73}, named{"Db5", 73}, named{"B0", 23}, named{"Cb4", 59}}) {
        int number = 0;
        EXPECT_TRUE(snd::note_number(n.name, number)) << n.name;
        EXPECT_EQ(number, n.number) << n.name;
    }
    EXPECT_DOUBLE_EQ(snd::note_frequency(69), 440.0);
    // Twelve numbers make an octave and double the frequency: 69 + 12 = 81 gives 2 x 440.
    EXPECT_NEAR(snd::note_frequency(81), 880.0, 1e-9);
    // Each string breaks one rule: a letter from A to G in upper case, an octave digit present,
    // one digit only, no minus sign, nothing after the octave.
    for (const char* bad : {"", "H4", "C", "C#", "c4", "C10", "C-1", "C4x"}) {
        int number = 0;
        EXPECT_FALSE(snd::note_number(bad, number)) << bad;
    }
}

TEST(synth, chords_and_scales_stay_in_the_key) {
    snd::music_scale g_major, a_minor;
    ASSERT_TRUE(snd::music_scale::parse("G", false, g_major));
    ASSERT_TRUE(snd::music_scale::parse("A", true, a_minor));
    int five = 0;
    ASSERT_TRUE(snd::music_scale::chord_degree("V", five));
    // The tonic G4 is 67, and the fifth chord lies 7, 11 and 14 semitones above it: 74, 78, 81.
    // The last one passes the octave, so degrees beyond the scale's seven must carry on into the
    // next octave.
    std::vector<int> dominant;
    for (int degree : snd::music_scale::triad(five)) dominant.push_back(g_major.note(degree, 4));
    EXPECT_EQ(dominant, (std::vector<int>{74, 78, 81}));  // D5 F#5 A5
    // Degrees count from 0 at the tonic, so -1 is one scale step down (67 - 1 = 66) and 2 is the
    // third: 69 + 3 = 72.
    EXPECT_EQ(g_major.note(-1, 4), 66);                   // F#4 below the tonic G4
    EXPECT_EQ(a_minor.note(2, 4), 72);                    // C5, the minor third
    EXPECT_TRUE(g_major.contains(66));
    EXPECT_FALSE(g_major.contains(65));
    int degree = 0;
    EXPECT_FALSE(snd::music_scale::chord_degree("VIII", degree));
    EXPECT_FALSE(snd::music_scale::parse("H", false, g_major));
}

TEST(synth, an_effect_lasts_its_duration_never_clips_and_starts_and_ends_in_silence) {
    struct effect_case {
        double duration;
        const char* wave;
        json notes;
    };
    // Brace depth decides the JSON type: a list made up entirely of pairs that start with a string
    // becomes an object, and other lists become arrays. The noise case needs its extra pair of
    // braces to be an array holding one object.
    const std::vector<effect_case> cases{
        {0.1, "square", {"C6"}},
        {0.3, "saw", {"C3", "E3", "G3"}},
        {0.77, "noise", {{{"note", 400}, {"to", 6000}}}},
        // Loud overlapping chords and a note running past the end.
        {1.5,
         "triangle",
         {{{"note", "C4"}, {"at", 0}}, {{"note", "E4"}, {"at", 0}}, {{"note", "G4"}, {"at", 1.2}, {"length", 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wave);
        std::vector<int16_t> pcm;
        std::string error;
        // ASSERT stops the test on a failed render, because front() and back() below must not be
        // called on an empty vector.
        ASSERT_TRUE(snd::render_effect(
            {{"kind", "effect"}, {"duration", c.duration}, {"wave", c.wave}, {"notes", c.notes}}, pcm, error))
            << error;
        EXPECT_EQ(pcm.size(), static_cast<size_t>(std::llround(c.duration * snd::mix_buffer::RATE)));
        EXPECT_LT(peak(pcm), 32767);
        // The lower bound catches a render that avoids clipping merely by being too quiet.
        EXPECT_GT(peak(pcm), 20000);
        // 300 is just under 1% of full scale. In the last case a note starts at 1.2 with length 1
        // and would run to 2.2, so the cut at 1.5 must still come out near silence.
        EXPECT_LT(std::abs(pcm.front()), 300);
        EXPECT_LT(std::abs(pcm.back()), 300);
    }
}

TEST(synth, bad_sound_recipes_fail_with_a_reason) {
    struct bad_case {
        json recipe;
        // Text the error must contain: the key at fault, or the offending value itself.
        const char* named;
    };
    const std::vector<bad_case> cases{
        {{{"kind", "effect"}, {"notes", {"C4"}}}, "duration"},
        {{{"kind", "effect"}, {"duration", -1}, {"notes", {"C4"}}}, "duration"},
        {{{"kind", "effect"}, {"duration", 0.2}}, "notes"},
        {{{"kind", "effect"}, {"duration", 0.2}, {"notes", {"Z9"}}}, "Z9"},
        {{{"kind", "effect"}, {"duration", 0.2}, {"notes", {"C4"}}, {"wave", "organ"}}, "wave"},
        {{{"kind", "effect"}, {"duration", 0.2}, {"notes", {"C4"}}, {"envelope", {{"sustain", 3}}}}, "sustain"},
        {{{"kind", "music"}, {"bars", 4}}, "tempo"},
        {{{"kind", "music"}, {"tempo", 100}, {"bars", 2.5}}, "bars"},
        {{{"kind", "music"}, {"tempo", 100}, {"bars", 4}, {"key", "X"}}, "key"},
        {{{"kind", "music"}, {"tempo", 100}, {"bars", 4}, {"progression", {"I", "nine"}}}, "nine"},
        {{{"kind", "music"}, {"tempo", 100}, {"bars", 4}, {"loop", "yes"}}, "loop"},
        {{{"kind", "speech"}}, "speech"},
        {{{"duration", 1}}, "kind"},
    };
    temp_dir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe.dump());
        std::string error;
        const fs::path target = dir.path() / "bad.mp3";
        EXPECT_FALSE(assetc::build_sound(c.recipe, target.string(), error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        // Checked along with the return value, since a half-written target could pass for a
        // finished build.
        EXPECT_FALSE(fs::exists(target));
    }
}

// The step across the loop point compared with the steps inside the track:
// a click would be a jump far above the usual ones.
void expect_seamless_loop(const std::vector<int16_t>& in_pcm) {
    std::vector<int> steps;
    // Samples are widened to int before the subtraction, so a swing from -32768 to 32767 does not
    // overflow. At least two samples are needed, or steps stays empty and the lookup below has
    // nothing to read.
    for (size_t i = 1; i < in_pcm.size(); ++i) steps.push_back(std::abs(in_pcm[i] - in_pcm[i - 1]));
    std::sort(steps.begin(), steps.end());
    // The 99th percentile, not the maximum, so a few sharp note attacks cannot excuse a click.
    // With 1000 samples there are 999 steps, and index 989 leaves 9 larger ones above it.
    const int usual = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(in_pcm.front() - in_pcm.back()), usual);
}

// Cosine similarity, which ignores loudness: {1, 2} against {2, 4} gives 10 / sqrt(5 * 20) = 1.
// Both inputs must have the same length. All-zero input gives NaN, which fails the caller's
// EXPECT_GT.
double correlation(const std::vector<double>& in_a, const std::vector<double>& in_b) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < in_a.size(); ++i) {
        ab += in_a[i] * in_b[i];
        aa += in_a[i] * in_a[i];
        bb += in_b[i] * in_b[i];
    }
    return ab / std::sqrt(aa * bb);
}

TEST(synth, looping_music_is_a_whole_number_of_bars_and_meets_itself_smoothly) {
    for (const char* style : {"calm", "lively"}) {
        SCOPED_TRACE(style);
        json recipe{{"kind", "music"}, {"tempo", 132}, {"key", "Eb"}, {"bars", 4}, {"style", style}, {"loop", true}};
        std::vector<int16_t> looped, open;
        std::string error;
        ASSERT_TRUE(snd::render_music(recipe, looped, error)) << error;
        // Only the loop flag changes, so the two renders differ in how the ending is treated and
        // not in the notes asked for.
        recipe["loop"] = false;
        ASSERT_TRUE(snd::render_music(recipe, open, error)) << error;
        const size_t frames = snd::music_frames(132, 4);
        EXPECT_EQ(looped.size(), frames);
        EXPECT_LT(peak(looped), 32767);
        expect_seamless_loop(looped);

        // What rings on past the last bar of the open track (notes, echoes)
        // is heard over the first bar of the loop, as in endless playing.
        std::vector<double> start, continued;
        // Folds the tail by hand: with 1000 frames and an open track of 1200, samples 0 to 199 of
        // the loop are compared with open[i] + open[1000 + i]. The open track must be longer than
        // the bars, and its tail no longer than the loop.
        for (size_t i = 0; i < open.size() - frames; ++i) {
            start.push_back(looped[i]);
            continued.push_back(static_cast<double>(open[i]) + open[frames + i]);
        }
        // Correlation is used because the two tracks may be scaled to different peaks, which would
        // make sample-by-sample equality too strict.
        EXPECT_GT(correlation(start, continued), 0.999);
    }
}

TEST(synth, music_without_a_loop_rings_out_after_its_last_bar) {
    std::vector<int16_t> pcm;
    std::string error;
    ASSERT_TRUE(snd::render_music({{"kind", "music"}, {"tempo", 120}, {"bars", 2}, {"loop", false}}, pcm, error))
        << error;
    EXPECT_GT(pcm.size(), snd::music_frames(120, 2));
    EXPECT_LT(std::abs(pcm.back()), 50);
}

TEST(synth, the_example_recipes_have_the_lengths_the_game_needs) {
    const fs::path sounds = fs::path(KOLU_SOURCE_DIR) / "assets" / "sound";
    int effects = 0, tracks = 0;
    for (const auto& file : fs::recursive_directory_iterator(sounds)) {
        if (file.path().extension() != ".json") continue;
        SCOPED_TRACE(file.path().string());
        // Each recipe file needs a "kind": indexing a const json with an absent key is undefined
        // behaviour, not a null result.
        const json recipe = read_json(file.path());
        std::vector<int16_t> pcm;
        std::string error;
        const double seconds = [&] {
            bool music = recipe["kind"] == "music";
            EXPECT_TRUE(music ? snd::render_music(recipe, pcm, error) : snd::render_effect(recipe, pcm, error))
                << error;
            return static_cast<double>(pcm.size()) / snd::mix_buffer::RATE;
        }();
        if (recipe["kind"] == "music") {
            ++tracks;
            EXPECT_GE(seconds, 30);
            EXPECT_LE(seconds, 60);
            // An exact length, without a ringing tail, so a track stored here has to be a looping
            // one.
            EXPECT_EQ(pcm.size(), snd::music_frames(recipe["tempo"].get<double>(), recipe["bars"].get<int>()));
            expect_seamless_loop(pcm);
        } else {
            ++effects;
            EXPECT_GE(seconds, 0.1);
            EXPECT_LE(seconds, 1.5);
        }
        EXPECT_LT(peak(pcm), 32767);
    }
    EXPECT_GE(effects, 5);
    // An exact count: adding a music recipe under this folder means raising it, while effects only
    // have a minimum.
    EXPECT_EQ(tracks, 2);
    EXPECT_TRUE(fs::exists(sounds / "bgm" / "outgame.json"));
    EXPECT_TRUE(fs::exists(sounds / "bgm" / "game_type1.json"));
}

TEST(synth, build_sound_writes_an_mp3_file_through_lame) {
    temp_dir dir;
    // The leading dash makes the file name look like a command-line option, so the build has to
    // treat it as a path.
    const fs::path target = dir.path() / "-coin.mp3";
    std::string error;
    ASSERT_TRUE(assetc::build_sound(read_json(fs::path(KOLU_SOURCE_DIR) / "assets/sound/effect/coin.json"),
                                    target.string(), error))
        << error;
    std::ifstream file(target, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    // Either an ID3 tag or an MPEG frame sync starts the file.
    bool id3 = bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3';
    // A frame sync is eleven set bits: 0xFF, then the top three bits of the next byte. 0xFB & 0xE0
    // is 0xE0, so 0xFB passes.
    bool frame = bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
    EXPECT_TRUE(id3 || frame);
}

TEST(synth, a_failed_encoding_is_reported_and_leaves_no_file) {
    temp_dir dir;
    // The recipe is a good one and only the parent folders are absent, so the failure arises when
    // the output is written, and the message must name the encoder.
    const fs::path target = dir.path() / "missing" / "folder" / "coin.mp3";
    std::string error;
    EXPECT_FALSE(assetc::build_sound(read_json(fs::path(KOLU_SOURCE_DIR) / "assets/sound/effect/coin.json"),
                                     target.string(), error));
    EXPECT_NE(error.find("lame"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(target));
}

}
