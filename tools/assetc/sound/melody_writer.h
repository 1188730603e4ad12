// Writes the lead line of a track, one bar per chord: chord tones on the
// strong beats, steps of the scale between them, and phrases of four bars
// in the form A A' B A, so the tune has something to remember.
#pragma once
#include <cstdint>
#include <vector>

namespace assetc::sound {

struct melody_note {
    int bar = 0;
    // Position and length in eighth notes from the start of its bar.
    int start = 0;
    int length = 1;
    // Scale degree from the tonic of the lead's octave.
    int degree = 0;
};

class melody_writer {
public:
    // in_lively picks busier rhythms; in_seed makes each track its own tune.
    melody_writer(bool in_lively, uint32_t in_seed);

    // One chord root (scale degree 0..6) per bar.
    std::vector<melody_note> write(const std::vector<int>& in_chord_roots);

private:
    std::vector<melody_note> write_bar(int in_root, char in_letter, int in_bar_in_phrase, bool in_phrase_end);
    int pick_chord_tone(int in_root, double in_target);
    uint32_t next(uint32_t in_range);

    bool lively_;
    uint32_t state_;
    int previous_ = 2;
};

}
