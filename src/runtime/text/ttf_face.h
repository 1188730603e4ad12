#pragma once
// A registered TrueType face (a .ttf, or one face of a .ttc): the font
// file's bytes, or the file itself mapped into memory (its pages read in as
// glyphs are drawn, never held whole, with no call to the system for each
// of FreeType's many small reads), opened once with SDL_ttf and set to each
// pixel size (and boldness) a text asks for. Each size keeps its glyph
// pictures, since labels redraw the same few characters again and again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/io/mapped_file.h"
#include "runtime/text/sized_font.h"

namespace rt {

class ttf_face {
public:
    // Null (with the reason) when SDL_ttf cannot open the bytes as a font.
    static std::unique_ptr<ttf_face> open(std::vector<std::uint8_t> in_file_bytes, int in_face_index,
                                          std::string& out_error);
    // The same for a font file, which stays mapped and is read from as
    // FreeType needs its tables and glyphs.
    static std::unique_ptr<ttf_face> open_file(const std::filesystem::path& in_path, int in_face_index,
                                               std::string& out_error);
    ~ttf_face();
    ttf_face(const ttf_face&) = delete;
    ttf_face& operator=(const ttf_face&) = delete;

    // The face at a pixel size (at least 1), opened on first use; null when
    // SDL_ttf refuses that size.
    sized_font* at_size(int in_pixels, bool in_bold);

    // How many times any face was opened at a size in this process (its
    // metrics read, its glyph cache started).
    static std::uint64_t sizes_opened();

private:
    class shared_font;
    class sized;
    ttf_face(std::vector<std::uint8_t> in_file_bytes, const std::filesystem::path& in_file_path, int in_face_index);
    static std::unique_ptr<ttf_face> probed(std::unique_ptr<ttf_face> in_face, std::string& out_error);
    // The font file's bytes, held or mapped (empty when the file could not be mapped).
    const std::uint8_t* font_data() const;
    std::size_t font_size() const;

    std::vector<std::uint8_t> file_bytes_;  // empty for a face read from its file
    std::unique_ptr<mapped_file> mapped_;   // null for a face given its bytes
    int face_index_;
    std::unique_ptr<shared_font> font_;  // declared first: the sizes go before the font they draw with
    std::map<std::pair<int, bool>, std::unique_ptr<sized>> sizes_;
};

}  // namespace rt
