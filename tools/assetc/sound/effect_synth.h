// Renders a sound effect recipe:
//   {"kind":"effect", "duration":0.3, "wave":"square", "volume":0.8,
//    "envelope":{"attack":..,"decay":..,"sustain":..,"release":..},
//    "notes":["C6","E6"] or [{"note":"C6","to":"C7","at":0,"length":0.1,
//             "wave":"sine","volume":0.5,"envelope":{..}}, ...]}
// Plain note names play one after another, sharing the duration; objects
// place themselves ("at" defaults to the end of the previous note). The
// result is exactly "duration" long and never clips.
#pragma once
#include <nlohmann/json.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace assetc::sound {

bool render_effect(const nlohmann::ordered_json& in_recipe, std::vector<int16_t>& out_pcm, std::string& out_error);

}
