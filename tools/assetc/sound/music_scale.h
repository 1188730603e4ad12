// The key a track is written in: its scale, the notes of a scale degree in
// any octave, and the triads named by roman numerals ("I", "vi", "IV"), so
// every note the music plays belongs to the key.
#pragma once
#include <array>
#include <string_view>

namespace assetc::sound {

class music_scale {
public:
    // in_key is a tonic name such as "C", "F#" or "Bb".
    static bool parse(std::string_view in_key, bool in_minor, music_scale& out_scale);

    // MIDI note of a scale degree (0 = tonic, 7 = tonic an octave up,
    // negative below) counted from the tonic in in_octave.
    int note(int in_degree, int in_octave) const;
    // The degree 0..6 a roman numeral names; false when it is not one.
    static bool chord_degree(std::string_view in_numeral, int& out_degree);
    // The three degrees of the triad on in_root: root, third, fifth.
    static std::array<int, 3> triad(int in_root) { return {in_root, in_root + 2, in_root + 4}; }
    bool contains(int in_midi) const;
    int tonic() const { return tonic_; }

private:
    int tonic_ = 0;
    bool minor_ = false;
};

}
