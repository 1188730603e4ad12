#pragma once
// Reads and writes a font package (".pack"): one or more TrueType font files,
// each under the name the text code registers it with, deflated into one file
// that loads in a single request (docs/font_pack.md). The asset compiler
// writes packages and the runtime's fonts read them through this class.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// One font of a package: the registered name, which face of a collection
// (.ttc) to open, and the font file's bytes as SDL_ttf opens them.
struct font_pack_face {
    std::string name;
    std::uint32_t face_index = 0;
    std::vector<std::uint8_t> file_bytes;
};

class font_pack {
public:
    // The whole package for the faces; empty when a face has no name or no bytes.
    static std::vector<std::uint8_t> encode(const std::vector<font_pack_face>& in_faces);
    // The faces of a package; false with a reason when the bytes are not a valid one.
    static bool decode(const std::uint8_t* in_data, std::size_t in_size, std::vector<font_pack_face>& out_faces,
                       std::string& out_error);

    static constexpr std::uint16_t VERSION = 1;
    // Bigger than any CJK font; refuses absurd sizes before allocating.
    static constexpr std::uint32_t MAX_FILE_SIZE = 64u << 20;
};

}  // namespace rt
