// Renders a music recipe:
//   {"kind":"music", "tempo":96, "key":"F", "mode":"major", "bars":16,
//    "loop":true, "progression":["I","vi","IV","V"], "style":"calm",
//    "seed":3, "lead":"square", "bass":"triangle", "beat":true}
// One chord per bar, repeated over the bars: a pad, a bass line, a lead
// tune with a light echo, and a soft beat. A looping track is exactly its
// bars long and wraps its ringing tails into its start, so it repeats
// without a gap or a click.
#pragma once
#include <nlohmann/json.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace assetc::sound {

bool render_music(const nlohmann::ordered_json& in_recipe, std::vector<int16_t>& out_pcm, std::string& out_error);

// Length in samples of a track's bars (4/4): what a loop of it must be.
size_t music_frames(double in_tempo, int in_bars);

}
