/*
 * Turns a list of names into a JSON object with one key and back again, leaving the text itself to
 * json_codec. Reading checks the shape from the outside in and gives up at the first mismatch, so
 * a caller gets the whole list or nothing.
 */
#include "runtime/codec/archive_manifest.h"

#include "runtime/codec/json_codec.h"

namespace rt {

namespace {
constexpr const char* KEY_FILES = "files";
}  // namespace

std::string archive_manifest::encode(const std::vector<std::string>& in_names) {
    json_value files = json_value::array();
    for (const std::string& name : in_names) files.push_back(name);
    json_value manifest = json_value::object();
    manifest[KEY_FILES] = std::move(files);
    // A name that is not well-formed UTF-8 makes the write fail and the result "", which decode
    // refuses, as it does an empty list.
    return json_codec::write(manifest).value_or("");
}

std::optional<std::vector<std::string>> archive_manifest::decode(std::string_view in_text) {
    const json_parse_result parsed = json_codec::parse(in_text);
    // The order matters: looking up an absent key in a const value is undefined, so the key is
    // tested first.
    if (!parsed.ok() || !parsed.value.is_object() || !parsed.value.contains(KEY_FILES)) return std::nullopt;
    const json_value& files = parsed.value[KEY_FILES];
    if (!files.is_array() || files.empty()) return std::nullopt;
    std::vector<std::string> names;
    for (const json_value& name : files) {
        if (!name.is_string()) return std::nullopt;
        names.push_back(name.get<std::string>());
    }
    return names;
}

}  // namespace rt
