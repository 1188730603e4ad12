// The loudness shape of one note: a rise, a fall to the held level, and a
// release that always ends at silence on the note's last sample, so notes
// never click when they stop.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace assetc::sound {

struct envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.05;

    // Gain at in_t seconds into a note lasting in_length seconds.
    double gain(double in_t, double in_length) const;

    // Reads {"attack","decay","sustain","release"} over in_defaults; times
    // are seconds ≥ 0 and sustain is 0..1.
    static bool from_json(const nlohmann::ordered_json& in_json, const envelope& in_defaults, envelope& out_envelope,
                          std::string& out_error);
};

}
