#include "runtime/text/code_points.h"

namespace rt::code_points {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

bool is_continuation(unsigned char in_byte) { return (in_byte & 0xC0) == 0x80; }
}  // namespace

std::u32string decode(std::string_view in_text) {
    std::u32string out;
    out.reserve(in_text.size());
    for (std::size_t pos = 0; pos < in_text.size();) {
        const auto lead = static_cast<unsigned char>(in_text[pos]);
        std::size_t length = 0;
        char32_t cp = 0, smallest = 0;
        if (lead < 0x80) { out.push_back(lead); ++pos; continue; }
        if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1F; smallest = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0F; smallest = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07; smallest = 0x10000; }
        bool ok = length > 0 && in_text.size() - pos >= length;
        for (std::size_t i = 1; ok && i < length; ++i) {
            const auto next = static_cast<unsigned char>(in_text[pos + i]);
            ok = is_continuation(next);
            cp = (cp << 6) | (next & 0x3F);
        }
        ok = ok && cp >= smallest && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(ok ? cp : REPLACEMENT);
        pos += ok ? length : 1;
    }
    return out;
}

void append_utf8(std::string& io_text, char32_t in_cp) {
    if (in_cp < 0x80) {
        io_text.push_back(static_cast<char>(in_cp));
    } else if (in_cp < 0x800) {
        io_text.push_back(static_cast<char>(0xC0 | (in_cp >> 6)));
        io_text.push_back(static_cast<char>(0x80 | (in_cp & 0x3F)));
    } else if (in_cp < 0x10000) {
        io_text.push_back(static_cast<char>(0xE0 | (in_cp >> 12)));
        io_text.push_back(static_cast<char>(0x80 | ((in_cp >> 6) & 0x3F)));
        io_text.push_back(static_cast<char>(0x80 | (in_cp & 0x3F)));
    } else {
        io_text.push_back(static_cast<char>(0xF0 | (in_cp >> 18)));
        io_text.push_back(static_cast<char>(0x80 | ((in_cp >> 12) & 0x3F)));
        io_text.push_back(static_cast<char>(0x80 | ((in_cp >> 6) & 0x3F)));
        io_text.push_back(static_cast<char>(0x80 | (in_cp & 0x3F)));
    }
}

std::string drop_last(std::string_view in_text) {
    if (in_text.empty()) return {};
    // Step back over continuation bytes to the lead byte of the last sequence,
    // but never further than one sequence can be long.
    std::size_t pos = in_text.size() - 1;
    std::size_t stepped = 0;
    while (pos > 0 && stepped < 3 && is_continuation(static_cast<unsigned char>(in_text[pos]))) {
        --pos;
        ++stepped;
    }
    // A lone run of continuation bytes is malformed: drop only the last byte.
    if (decode(in_text.substr(pos)).size() != 1) return std::string(in_text.substr(0, in_text.size() - 1));
    return std::string(in_text.substr(0, pos));
}

bool is_hangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||  // Hangul jamo
           (c >= 0x3130 && c <= 0x318F) ||  // Hangul compatibility jamo
           (c >= 0xA960 && c <= 0xA97F) ||  // Hangul jamo extended A
           (c >= 0xAC00 && c <= 0xD7FF);    // Hangul syllables, jamo extended B
}

bool is_cjk(char32_t c) {
    if (is_hangul(c)) return false;
    return (c >= 0x2E80 && c <= 0x2FDF) ||    // CJK radicals
           (c >= 0x3000 && c <= 0x303F) ||    // CJK punctuation
           (c >= 0x3040 && c <= 0x31FF) ||    // kana, bopomofo
           (c >= 0x3400 && c <= 0x4DBF) ||    // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||    // CJK unified ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||    // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||    // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);    // CJK extensions B and later
}

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

}  // namespace rt::code_points
