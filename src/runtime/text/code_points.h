#pragma once
// Code points of UTF-8 text for drawing and editing. A byte that does not
// start a well-formed sequence reads as U+FFFD, so broken text still draws
// and every byte is accounted for.
#include <string>
#include <string_view>

namespace rt::code_points {

std::u32string decode(std::string_view in_text);
void append_utf8(std::string& io_text, char32_t in_code_point);
// The text without its last code point (a malformed tail byte counts as one).
std::string drop_last(std::string_view in_text);

// Characters a line may break before and after (kana, CJK ideographs and
// their punctuation): these scripts wrap per character, not at spaces.
bool is_cjk(char32_t in_code_point);
// Korean wraps at its spaces, as Latin does, so a word keeps its syllables
// together; only a word longer than the line breaks between syllables.
bool is_hangul(char32_t in_code_point);
bool is_space(char32_t in_code_point);

}  // namespace rt::code_points
