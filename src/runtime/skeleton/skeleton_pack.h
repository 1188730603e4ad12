#pragma once
// Reads and writes a skeleton ".pack" file: the skeleton's JSON, its atlas
// XML and its sheet PNG in one file, so a skeleton arrives in one load. The
// asset compiler writes packs and the factory reads them through this one
// class (docs/skeleton.md gives the byte layout).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct skeleton_pack {
    std::string json;                 // the skeleton data, UTF-8
    std::string atlas_xml;            // the atlas description of the parts
    std::vector<std::uint8_t> sheet;  // the atlas sheet, PNG bytes

    // The whole file; empty when a section is empty or too big to record.
    static std::vector<std::uint8_t> write(const skeleton_pack& in_pack);
    // The sections of a file; nothing when the bytes are not a valid pack.
    static std::optional<skeleton_pack> read(const std::uint8_t* in_data, std::size_t in_size);
    static std::optional<skeleton_pack> read(const std::vector<std::uint8_t>& in_data) {
        return read(in_data.data(), in_data.size());
    }

    static constexpr std::uint16_t VERSION = 1;
    static constexpr std::size_t HEADER_SIZE = 8;
};

}  // namespace rt
