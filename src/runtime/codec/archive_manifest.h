#pragma once
// The list of files an archive must hold, carried inside the archive as one
// entry of its own: the asset compiler writes it, naming every other entry,
// and the unpacker reads it, so both go through this one class. An archive
// that lacks it or a file it names is incomplete, however sound its bytes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class archive_manifest {
public:
    // The entry's name in the archive.
    static constexpr const char* FILENAME = "archive_manifest.json";

    // {"files": [names]} as compact JSON.
    static std::string encode(const std::vector<std::string>& in_names);
    // The names; none unless the text is such an object naming at least one
    // file, every name a text.
    static std::optional<std::vector<std::string>> decode(std::string_view in_text);
};

}  // namespace rt
