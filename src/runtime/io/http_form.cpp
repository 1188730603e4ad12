/*
 * Builds a form body by escaping names and values byte by byte, so an & or = inside them cannot be
 * taken for a separator.
 */
#include "runtime/io/http_form.h"

namespace rt {

namespace {
bool is_unreserved(unsigned char in_c) {
    return (in_c >= 'A' && in_c <= 'Z') || (in_c >= 'a' && in_c <= 'z') || (in_c >= '0' && in_c <= '9') ||
           in_c == '-' || in_c == '.' || in_c == '_' || in_c == '~';
}
}  // namespace

void http_form::add(std::string in_name, std::string in_value) {
    fields_.emplace_back(std::move(in_name), std::move(in_value));
}

std::string http_form::encode() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        if (!out.empty()) out += '&';
        out += escape(name);
        out += '=';
        out += escape(value);
    }
    return out;
}

std::string http_form::escape(std::string_view in_text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(in_text.size());
    // Unsigned, so bytes from 0x80 up stay positive and the shift below gives an index from 0 to
    // 15.
    for (unsigned char c : in_text) {
        if (is_unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // For the byte 0xC3 the shift gives 12 and the mask 3, which makes %C3.
            out += HEX[c >> 4];
            out += HEX[c & 0x0F];
        }
    }
    return out;
}

}  // namespace rt
