/*
 * Packs three bytes into a 24-bit group and writes it as four 6-bit digits, and undoes this
 * through a reverse table built from the same alphabet. Both directions treat the last, possibly
 * short, group apart. The decoder gives up at the first bad group and then returns none of the
 * bytes gathered so far.
 */
#include "runtime/codec/base64.h"

#include <array>

namespace rt::base64 {

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t NOT_IN_ALPHABET = -1;

// Built at compile time. '=' is not in the alphabet and keeps the value -1, which is how the
// decoder refuses fill in a wrong place.
constexpr std::array<std::int8_t, 256> make_values() {
    std::array<std::int8_t, 256> values{};
    values.fill(NOT_IN_ALPHABET);
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    return values;
}
constexpr std::array<std::int8_t, 256> VALUES = make_values();

}  // namespace

std::string encode(std::span<const std::uint8_t> in_bytes) {
    std::string out;
    out.reserve((in_bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= in_bytes.size(); i += 3) {
        // The bytes 4D 61 6E make 0x4D616E, whose digits 19, 22, 5, 46 are written "TWFu".
        const std::uint32_t group = (in_bytes[i] << 16) | (in_bytes[i + 1] << 8) | in_bytes[i + 2];
        out += ALPHABET[(group >> 18) & 63];
        out += ALPHABET[(group >> 12) & 63];
        out += ALPHABET[(group >> 6) & 63];
        out += ALPHABET[group & 63];
    }
    const std::size_t rest = in_bytes.size() - i;
    if (rest == 0) return out;
    // One or two bytes remain, placed at the top of the group with zeros below: a lone 4D gives
    // "TQ==".
    std::uint32_t group = in_bytes[i] << 16;
    if (rest == 2) group |= in_bytes[i + 1] << 8;
    out += ALPHABET[(group >> 18) & 63];
    out += ALPHABET[(group >> 12) & 63];
    out += rest == 2 ? ALPHABET[(group >> 6) & 63] : '=';
    out += '=';
    return out;
}

std::string encode(std::string_view in_text) {
    return encode(std::span(reinterpret_cast<const std::uint8_t*>(in_text.data()), in_text.size()));
}

std::optional<std::vector<std::uint8_t>> decode(std::string_view in_text) {
    if (in_text.size() % 4 != 0) return std::nullopt;
    std::size_t fill = 0;
    // The length is a multiple of 4 here, so a text that is not empty has a second-last character
    // to look at.
    if (!in_text.empty() && in_text.back() == '=') fill = in_text[in_text.size() - 2] == '=' ? 2 : 1;

    std::vector<std::uint8_t> out;
    out.reserve(in_text.size() / 4 * 3);
    for (std::size_t i = 0; i < in_text.size(); i += 4) {
        const bool last = i + 4 == in_text.size();
        const std::size_t digits = last ? 4 - fill : 4;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::int8_t value = 0;
            if (k < digits) {
                value = VALUES[static_cast<unsigned char>(in_text[i + k])];
                if (value == NOT_IN_ALPHABET) return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        // The bits under the fill must be zero, or two texts would decode alike.
        if (fill == 1 && last && (group & 0xFF) != 0) return std::nullopt;
        // "TQ==" gives 0x4D0000 and passes; "TR==" gives 0x4D1000 and is refused, though its top
        // byte is the same.
        if (fill == 2 && last && (group & 0xFFFF) != 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (digits >= 3) out.push_back(static_cast<std::uint8_t>(group >> 8));
        if (digits == 4) out.push_back(static_cast<std::uint8_t>(group));
    }
    return out;
}

}  // namespace rt::base64
