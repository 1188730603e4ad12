#include "runtime/codec/json_codec.h"

#include <exception>

namespace rt::json_codec {

namespace {
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
}  // namespace

json_parse_result parse(std::string_view in_text) {
    if (in_text.starts_with(BYTE_ORDER_MARK)) in_text.remove_prefix(BYTE_ORDER_MARK.size());
    // The parser skips a leading mark of its own accord; a second one is not
    // part of any text we accept.
    if (in_text.starts_with(BYTE_ORDER_MARK)) return {{}, "a second byte-order mark at the start"};
    try {
        return {json_value::parse(in_text.begin(), in_text.end()), {}};
    } catch (const std::exception& e) {
        return {{}, e.what()};
    }
}

std::optional<std::string> write(const json_value& in_value) {
    try {
        return in_value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::strict);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace rt::json_codec
