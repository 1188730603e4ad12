/*
 * Does the arithmetic of a major or natural minor key on MIDI numbers. parse fixes the tonic's
 * pitch class and the mode, and note and contains then add or remove that tonic around one table
 * of semitone steps.
 */
#include "music_scale.h"

#include "pitch.h"

#include <string>

namespace assetc::sound {
namespace {

constexpr std::array<int, 7> MAJOR{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MINOR{0, 2, 3, 5, 7, 8, 10};

// Rounds down where C++ division rounds towards zero, so degree -1 falls in the octave below: -((1
// + 6) / 7) = -1, which leaves step 6. in_b must be positive.
int floor_div(int in_a, int in_b) {
    return (in_a >= 0) ? in_a / in_b : -((-in_a + in_b - 1) / in_b);
}

}

bool music_scale::parse(std::string_view in_key, bool in_minor, music_scale& out_scale) {
    int number = 0;
    // note_number insists on an octave, so any digit will do here; the modulo below drops it
    // again.
    if (in_key.empty() || in_key.size() > 2 || !note_number(std::string(in_key) + "4", number)) return false;
    out_scale.tonic_ = ((number % 12) + 12) % 12;
    out_scale.minor_ = in_minor;
    return true;
}

// In C major, degree 9 in octave 4 splits into octave 1 and step 2, giving (4 + 1 + 1) * 12 + 0 +
// 4 = 76.
int music_scale::note(int in_degree, int in_octave) const {
    const auto& steps = minor_ ? MINOR : MAJOR;
    int octave = floor_div(in_degree, 7);
    int step = in_degree - octave * 7;
    return (in_octave + 1 + octave) * 12 + tonic_ + steps[static_cast<size_t>(step)];
}

bool music_scale::chord_degree(std::string_view in_numeral, int& out_degree) {
    static constexpr std::array<std::string_view, 7> NUMERALS{"i", "ii", "iii", "iv", "v", "vi", "vii"};
    std::string lower;
    for (char c : in_numeral) lower += static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    for (size_t i = 0; i < NUMERALS.size(); ++i) {
        if (NUMERALS[i] == lower) {
            out_degree = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool music_scale::contains(int in_midi) const {
    const auto& steps = minor_ ? MINOR : MAJOR;
    int pitch_class = ((in_midi - tonic_) % 12 + 12) % 12;
    for (int step : steps) {
        if (step == pitch_class) return true;
    }
    return false;
}

}
