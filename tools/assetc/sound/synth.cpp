/*
 * Picks a renderer by the recipe's "kind", gathers its samples in memory and hands them to the MP3
 * encoder at the one rate both kinds share.
 */
#include "synth.h"

#include "effect_synth.h"
#include "mix_buffer.h"
#include "mp3_encoder.h"
#include "music_synth.h"

namespace assetc {

bool build_sound(const nlohmann::ordered_json& in_recipe, const std::string& in_mp3_path, std::string& out_error) {
    // The order of the tests matters: indexing a const JSON object needs the key to exist, so
    // contains must come first.
    if (!in_recipe.is_object() || !in_recipe.contains("kind") || !in_recipe["kind"].is_string()) {
        out_error = "a sound recipe needs a \"kind\" (effect or music)";
        return false;
    }
    const std::string kind = in_recipe["kind"].get<std::string>();
    std::vector<int16_t> pcm;
    bool rendered;
    if (kind == "effect") {
        rendered = sound::render_effect(in_recipe, pcm, out_error);
    } else if (kind == "music") {
        rendered = sound::render_music(in_recipe, pcm, out_error);
    } else {
        out_error = "unknown sound kind \"" + kind + "\"";
        return false;
    }
    // The encoder is not started after a failed render, so the target path is then left untouched.
    return rendered && sound::encode_mp3(pcm, sound::mix_buffer::RATE, in_mp3_path, out_error);
}

}
