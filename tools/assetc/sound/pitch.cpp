/*
 * Turns note names into MIDI numbers and those into equal-tempered frequencies; json_frequency
 * accepts either a name or a plain number.
 */
#include "pitch.h"

#include <cmath>

namespace assetc::sound {

// An accidental may cross the octave: "B#4" gives (4 + 1) * 12 + 12 = 72, the same as "C5".
// out_number is written only on success.
bool note_number(std::string_view in_name, int& out_number) {
    static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (in_name.size() < 2) return false;
    char letter = in_name[0];
    if (letter < 'A' || letter > 'G') return false;
    int semitone = STEPS[letter - 'A'];
    size_t i = 1;
    if (in_name[i] == '#') {
        ++semitone;
        ++i;
    } else if (in_name[i] == 'b') {
        --semitone;
        ++i;
    }
    // Exactly one digit must be left, which also rejects "C#", where i already stands at the end.
    if (i + 1 != in_name.size() || in_name[i] < '0' || in_name[i] > '9') return false;
    out_number = (in_name[i] - '0' + 1) * 12 + semitone;
    return true;
}

// Number 69 is A4 and twelve semitones double the frequency, so 81 gives 880 Hz.
double note_frequency(int in_number) {
    return 440.0 * std::pow(2.0, (in_number - 69) / 12.0);
}

bool json_frequency(const nlohmann::ordered_json& in_value, double& out_hz) {
    if (in_value.is_number()) {
        out_hz = in_value.get<double>();
        return out_hz >= 20 && out_hz <= 20000;
    }
    int number = 0;
    if (!in_value.is_string() || !note_number(in_value.get<std::string>(), number)) return false;
    out_hz = note_frequency(number);
    return true;
}

}
