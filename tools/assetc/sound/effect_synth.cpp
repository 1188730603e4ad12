/*
 * Reads an effect recipe, turns each note into a tone and mixes the tones into one buffer that
 * becomes 16-bit samples. Recipe-wide settings fill a default tone, which each note copies and may
 * override. A time cursor passes from note to note, so the order of the list matters for notes
 * without their own "at". Samples are handed out after all notes have been read, so a failure
 * leaves out_pcm untouched.
 */
#include "effect_synth.h"

#include "mix_buffer.h"
#include "pitch.h"

#include <algorithm>
#include <cmath>

namespace assetc::sound {
namespace {

constexpr double MAX_SECONDS = 10;
constexpr double PEAK = 0.9;

bool read_number(const nlohmann::ordered_json& in_object, const char* in_key, double in_min, double in_max,
                 double& io_value, std::string& out_error) {
    // A missing key counts as success and leaves io_value alone, so the caller must put the
    // default there first.
    if (!in_object.contains(in_key)) return true;
    const auto& value = in_object[in_key];
    if (!value.is_number() || value.get<double>() < in_min || value.get<double>() > in_max) {
        out_error = std::string("\"") + in_key + "\" must be a number from " + std::to_string(in_min) + " to " +
                    std::to_string(in_max);
        return false;
    }
    io_value = value.get<double>();
    return true;
}

bool read_wave(const nlohmann::ordered_json& in_object, wave& io_wave, std::string& out_error) {
    if (!in_object.contains("wave")) return true;
    const auto& value = in_object["wave"];
    if (!value.is_string() || !parse_wave(value.get<std::string>(), io_wave)) {
        out_error = "\"wave\" must be sine, square, triangle, saw or noise, not " + value.dump();
        return false;
    }
    return true;
}

bool read_note(const nlohmann::ordered_json& in_note, const tone& in_defaults, double in_cursor, tone& out_tone,
               std::string& out_error) {
    // Defaults go in first and the note's own values over them. A note that is not an object is
    // itself the pitch and keeps all the defaults except start and pitch.
    out_tone = in_defaults;
    out_tone.start = in_cursor;
    const nlohmann::ordered_json* pitch = &in_note;
    if (in_note.is_object()) {
        if (!in_note.contains("note")) {
            out_error = "a note object needs its \"note\"";
            return false;
        }
        pitch = &in_note["note"];
        if (!read_number(in_note, "at", 0, MAX_SECONDS, out_tone.start, out_error) ||
            !read_number(in_note, "length", 0.001, MAX_SECONDS, out_tone.length, out_error) ||
            !read_number(in_note, "volume", 0, 1, out_tone.volume, out_error) ||
            !read_wave(in_note, out_tone.shape, out_error) ||
            !envelope::from_json(in_note.contains("envelope") ? in_note["envelope"] : nlohmann::ordered_json(),
                                 in_defaults.env, out_tone.env, out_error))
            return false;
    }
    if (!json_frequency(*pitch, out_tone.from_hz)) {
        out_error = "not a note name or frequency: " + pitch->dump();
        return false;
    }
    // Equal start and end frequencies mean a steady pitch; "to" turns the note into a glide.
    out_tone.to_hz = out_tone.from_hz;
    if (in_note.is_object() && in_note.contains("to") && !json_frequency(in_note["to"], out_tone.to_hz)) {
        out_error = "\"to\" is not a note name or frequency: " + in_note["to"].dump();
        return false;
    }
    return true;
}

}

bool render_effect(const nlohmann::ordered_json& in_recipe, std::vector<int16_t>& out_pcm, std::string& out_error) {
    double duration = 0;
    // This test is needed because read_number accepts a missing key and would leave the duration
    // at 0.
    if (!in_recipe.contains("duration")) {
        out_error = "an effect needs its \"duration\"";
        return false;
    }
    if (!read_number(in_recipe, "duration", 0.01, MAX_SECONDS, duration, out_error)) return false;
    const auto& notes = in_recipe.contains("notes") ? in_recipe["notes"] : nlohmann::ordered_json();
    // Refusing an empty list also keeps the division by the number of notes below from dividing by
    // zero.
    if (!notes.is_array() || notes.empty()) {
        out_error = "an effect needs a non-empty \"notes\" list";
        return false;
    }

    tone defaults;
    // Two notes in a 0.3 second effect get 0.15 seconds each, unless a note sets its own "length".
    defaults.length = duration / static_cast<double>(notes.size());
    // The recipe's volume is kept apart from the notes' volumes because it scales the finished
    // mix, not a single tone.
    double volume = 1;
    if (!read_wave(in_recipe, defaults.shape, out_error) ||
        !read_number(in_recipe, "volume", 0, 1, volume, out_error) ||
        !envelope::from_json(in_recipe.contains("envelope") ? in_recipe["envelope"] : nlohmann::ordered_json(),
                             defaults.env, defaults.env, out_error))
        return false;

    const size_t frames = static_cast<size_t>(std::llround(duration * mix_buffer::RATE));
    mix_buffer track(frames, false);
    double cursor = 0;
    for (const auto& note : notes) {
        tone t;
        if (!read_note(note, defaults, cursor, t, out_error)) return false;
        // A note running past the end is shortened, so its release still
        // fades to silence inside the effect instead of being cut off.
        t.length = std::min(t.length, duration - t.start);
        // With a duration of 0.3, a note at 0.25 of length 0.1 is cut to 0.05. A note starting at
        // or past the end gets a length of zero or less, which add ignores.
        track.add(t);
        cursor = t.start + t.length;
    }
    // The mix is scaled so that its loudest sample meets this peak: a volume of 0.8 gives 0.72.
    // Note volumes therefore set the balance between notes, and lowering the volume of a lone note
    // does not make the effect quieter.
    out_pcm = track.to_pcm16(PEAK * volume);
    return true;
}

}
