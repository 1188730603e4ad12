/*
 * Finds a compiled-in file by name and returns its text as a copy the caller owns.
 */
#include "common_lib/data/embed_data.h"

#include <span>
#include <string_view>

#include "embedded/embedded_data.h"

namespace common_lib::data {

std::string embed_data::get_text(const std::string& in_name) {
    constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
    const std::span<const std::uint8_t> bytes = rt::embedded::lookup(in_name);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The bytes EF BB BF 7B 7D give "{}"; text without the mark stays whole.
    if (text.starts_with(UTF8_BOM)) text.remove_prefix(UTF8_BOM.size());
    return std::string(text);
}

}  // namespace common_lib::data
