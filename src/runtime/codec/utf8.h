#pragma once
// UTF-8 text helpers. Text is UTF-8 in std::string everywhere; some limits are
// counted in UTF-16 units (input fields, name lengths) and others in code
// points, so both measures and both cuts live here. A byte that does not start
// a well-formed sequence counts as one code point and one UTF-16 unit, the way
// a decoder would show it as one replacement character.
#include <cstddef>
#include <string>
#include <string_view>

namespace rt::utf8 {

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF, no cut-off sequence).
bool is_valid(std::string_view in_text);

// Length in UTF-16 units: 2 for a code point above U+FFFF, else 1.
std::size_t utf16_length(std::string_view in_text);
// The longest prefix of at most in_max_units UTF-16 units; a code point that
// needs a surrogate pair is never split, the cut stops before it.
std::string cut_utf16(std::string_view in_text, std::size_t in_max_units);

std::size_t code_point_count(std::string_view in_text);
// The first in_max_code_points code points.
std::string cut_code_points(std::string_view in_text, std::size_t in_max_code_points);

}  // namespace rt::utf8
