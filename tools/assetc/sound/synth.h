// tools/assetc/sound/synth.h
#pragma once
#include <nlohmann/json.hpp>
#include <string>
namespace assetc {
// Synthesises the sound described by a recipe (assets/sound/**/<name>.json) and writes an MP3 file with lame.
bool build_sound(const nlohmann::ordered_json& in_recipe, const std::string& in_mp3_path, std::string& out_error);
}
