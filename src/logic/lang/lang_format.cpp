#include "logic/lang/lang_format.h"

#include <algorithm>
#include <array>

namespace logic::lang {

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
        } else {
            out += in_text[at++];
        }
    }
    return out;
}

}  // namespace logic::lang
