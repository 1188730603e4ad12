// Note names and frequencies: "A4" is 440 Hz, "C#5"/"Db5" sharps and flats,
// MIDI numbers for the music's scale arithmetic.
#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace assetc::sound {

// "C4" → 60. False when the text is not a note name with an octave 0..9.
bool note_number(std::string_view in_name, int& out_number);
double note_frequency(int in_number);
// A note name or a frequency in Hz (20..20000).
bool json_frequency(const nlohmann::ordered_json& in_value, double& out_hz);

}
