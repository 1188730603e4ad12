/*
 * Tests a relative name segment by segment and joins it to the root only when none is refused. It
 * works on the text alone, so an accepted path need not exist.
 */
#include "runtime/io/join_path.h"

namespace rt {

namespace {
bool is_refused_segment(std::string_view in_segment, bool in_first) {
    // Whole segments are compared, so "a..b" passes.
    if (in_segment == "..") return true;
    // "http:", "file:", "c:" and the like: never a file below our root.
    return in_first && in_segment.find(':') != std::string_view::npos;
}
}  // namespace

std::optional<std::filesystem::path> join_path(const std::filesystem::path& in_root, std::string_view in_relative) {
    if (in_relative.empty() || in_relative.front() == '/') return std::nullopt;
    if (in_relative.find('\\') != std::string_view::npos) return std::nullopt;
    if (in_relative.find('\0') != std::string_view::npos) return std::nullopt;
    std::size_t start = 0;
    bool first = true;
    // For "a/b" the segments start at 0 and 2; start then becomes 4, past the size of 3, and the
    // loop ends.
    while (start <= in_relative.size()) {
        std::size_t end = in_relative.find('/', start);
        if (end == std::string_view::npos) end = in_relative.size();
        if (is_refused_segment(in_relative.substr(start, end - start), first)) return std::nullopt;
        first = false;
        start = end + 1;
    }
    return in_root / std::filesystem::path(std::string(in_relative));
}

bool is_plain_file_name(std::string_view in_name) {
    // join_path() accepts ".", so it is ruled out here.
    if (in_name == "." || in_name.find('/') != std::string_view::npos) return false;
    return join_path({}, in_name).has_value();
}

}  // namespace rt
