#include "logic/lang/lang_format.h"

#include <algorithm>
#include <array>

#include "logic/lang/korean_particle.h"

namespace logic::lang {

// A particle pair of the text ("{0}을(를)") becomes the one form that fits
// what stands before it, so the word put in reads as Korean.

std::string lang_format::fill(std::string_view in_text, const std::vector<std::string>& in_values) {
    const std::size_t count = std::min(in_values.size(), MAX_PLACEHOLDERS);
    // Where each placeholder first stands in the original text.
    std::array<std::size_t, MAX_PLACEHOLDERS> first{};
    first.fill(std::string_view::npos);
    for (std::size_t k = 0; k < count; ++k) {
        const char placeholder[] = {'{', static_cast<char>('0' + k), '}'};
        first[k] = in_text.find(std::string_view(placeholder, 3));
    }
    std::string out;
    out.reserve(in_text.size());
    std::size_t at = 0;
    while (at < in_text.size()) {
        const auto hit = std::find(first.begin(), first.begin() + count, at);
        if (hit != first.begin() + count) {
            out += in_values[static_cast<std::size_t>(hit - first.begin())];
            at += 3;
        } else if (const std::size_t pair = korean_particle::pair_length(in_text.substr(at)); 0 != pair) {
            out += korean_particle::choose(in_text.substr(at, pair), korean_particle::ending_of(out));
            at += pair;
        } else {
            out += in_text[at++];
        }
    }
    return out;
}

}  // namespace logic::lang
