#pragma once
// JSON reading and writing for stores, tables and answers. Objects keep the
// order their keys were inserted in, because some tables are read by
// position. Nothing here throws to the caller.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rt {

using json_value = nlohmann::ordered_json;

// A parsed value, or an error message saying why the text was refused.
struct json_parse_result {
    json_value value;
    std::string error;
    bool ok() const { return error.empty(); }
};

namespace json_codec {

// Strict: exactly one value with only JSON white space around it; one
// leading UTF-8 byte-order mark is dropped; strings must be well-formed UTF-8.
json_parse_result parse(std::string_view in_text);

// Compact UTF-8 (no byte-order mark, no blanks, non-ASCII written as is).
// Empty when a text inside is not well-formed UTF-8, which JSON cannot hold.
std::optional<std::string> write(const json_value& in_value);

}  // namespace json_codec
}  // namespace rt
