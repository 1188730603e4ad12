/*
 * Computes a note's loudness at a moment from its four settings, and reads those settings from
 * JSON over given defaults.
 */
#include "envelope.h"

#include <algorithm>

namespace assetc::sound {

double envelope::gain(double in_t, double in_length) const {
    if (in_t < 0 || in_t >= in_length) return 0;
    // A short note shares its length between the rise and the release.
    double rise = std::min(attack, in_length * 0.5);
    // The release gets at most what the rise leaves. With the default settings a 0.02 second note
    // rises for 0.005 and falls for 0.015. Zero attack or decay skips its branch below, so neither
    // is ever a divisor of zero.
    double fall = std::min(release, in_length - rise);
    double level;
    if (in_t < rise) {
        level = in_t / rise;
    } else if (in_t < rise + decay) {
        level = 1 - (1 - sustain) * (in_t - rise) / decay;
    } else {
        level = sustain;
    }
    double left = in_length - in_t;
    // The release multiplies the current level, so it joins without a jump even while the decay is
    // still running.
    if (fall > 0 && left < fall) level *= left / fall;
    return level;
}

bool envelope::from_json(const nlohmann::ordered_json& in_json, const envelope& in_defaults, envelope& out_envelope,
                         std::string& out_error) {
    // Callers may pass the same envelope as defaults and output, as render_effect does.
    out_envelope = in_defaults;
    if (in_json.is_null()) return true;
    if (!in_json.is_object()) {
        out_error = "\"envelope\" must be an object";
        return false;
    }
    struct field {
        const char* name;
        double* value;
        double max;
    };
    for (const field& f : {field{"attack", &out_envelope.attack, 10}, field{"decay", &out_envelope.decay, 10},
                           field{"sustain", &out_envelope.sustain, 1}, field{"release", &out_envelope.release, 10}}) {
        if (!in_json.contains(f.name)) continue;
        const auto& value = in_json[f.name];
        if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > f.max) {
            out_error = std::string("envelope \"") + f.name + "\" must be a number from 0 to " + std::to_string(f.max);
            return false;
        }
        *f.value = value.get<double>();
    }
    return true;
}

}
