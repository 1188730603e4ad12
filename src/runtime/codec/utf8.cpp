/*
 * Walks text one sequence at a time through a single decoder, which the check, both measures and
 * both cuts share, so they agree on where a sequence ends. An ill-formed sequence is stepped over
 * by one byte, which keeps each loop moving forward.
 */
#include "runtime/codec/utf8.h"

#include <cstdint>

namespace rt::utf8 {

namespace {

// The defaults are the decoder's refusal: "return {}" means one byte taken, not valid.
struct decoded {
    std::size_t bytes = 1;   // bytes taken from the text
    bool valid = false;
    std::uint32_t code_point = 0;
};

bool is_continuation(unsigned char in_byte) { return (in_byte & 0xC0) == 0x80; }

// Decodes the sequence starting at in_pos; an ill-formed one takes one byte.
decoded decode_at(std::string_view in_text, std::size_t in_pos) {
    const auto lead = static_cast<unsigned char>(in_text[in_pos]);
    if (lead < 0x80) return {1, true, lead};

    std::size_t length = 0;
    std::uint32_t code_point = 0;
    // The least code point that needs this length. C0 AF decodes to 0x2F, below 0x80, and is
    // refused as overlong.
    std::uint32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) { length = 2; code_point = lead & 0x1F; smallest = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; code_point = lead & 0x0F; smallest = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; code_point = lead & 0x07; smallest = 0x10000; }
    else return {};

    // in_pos must be inside the text. A sequence cut off by the end is refused before its missing
    // bytes are read.
    if (in_text.size() - in_pos < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(in_text[in_pos + i]);
        if (!is_continuation(next)) return {};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code_point = (code_point << 6) | (next & 0x3F);
    }
    const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
    if (code_point < smallest || surrogate || code_point > 0x10FFFF) return {};
    return {length, true, code_point};
}

std::size_t utf16_units(const decoded& in_decoded) {
    return in_decoded.valid && in_decoded.code_point > 0xFFFF ? 2 : 1;
}

}  // namespace

bool is_valid(std::string_view in_text) {
    for (std::size_t pos = 0; pos < in_text.size();) {
        const decoded d = decode_at(in_text, pos);
        if (!d.valid) return false;
        pos += d.bytes;
    }
    return true;
}

std::size_t utf16_length(std::string_view in_text) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < in_text.size();) {
        const decoded d = decode_at(in_text, pos);
        units += utf16_units(d);
        pos += d.bytes;
    }
    return units;
}

std::string cut_utf16(std::string_view in_text, std::size_t in_max_units) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < in_text.size()) {
        const decoded d = decode_at(in_text, pos);
        // Tested before the position moves, so a pair that does not fit stays out whole: one
        // letter and an emoji cut at 2 units leave the letter. Nothing after the first misfit is
        // tried.
        if (units + utf16_units(d) > in_max_units) break;
        units += utf16_units(d);
        pos += d.bytes;
    }
    return std::string(in_text.substr(0, pos));
}

std::size_t code_point_count(std::string_view in_text) {
    std::size_t count = 0;
    // Bytes of a broken sequence count singly: a text ending in E2 82 without its third byte gains
    // 2.
    for (std::size_t pos = 0; pos < in_text.size(); ++count) pos += decode_at(in_text, pos).bytes;
    return count;
}

// Ill-formed bytes are counted and copied as they are; a cut does not repair the text.
std::string cut_code_points(std::string_view in_text, std::size_t in_max_code_points) {
    std::size_t pos = 0;
    for (std::size_t count = 0; pos < in_text.size() && count < in_max_code_points; ++count)
        pos += decode_at(in_text, pos).bytes;
    return std::string(in_text.substr(0, pos));
}

}  // namespace rt::utf8
