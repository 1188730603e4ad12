#pragma once
// Builds a texture atlas from its two files: the XML description first,
// then the sheet, the compressed .atf texture in phone builds and the PNG
// elsewhere, either read and decoded off the loop as pictures are. Each
// request is answered exactly once, with the complete atlas or, when a file
// is missing or broken, with none. The sheet's cached pixels are dropped as
// soon as the texture holds them. Decoded sheets are kept
// (within a byte budget, while their files stay unchanged), so an atlas
// asked for again (a popup opened again) skips reading and decoding its
// sheet and shares the pixels with the atlas made before.
#include <cstdint>
#include <string>
#include <vector>

#include "common_lib/file_loader/texture_atlas_loader_data.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/render/bitmap.h"
#include "runtime/render/picture_cache.h"

namespace common_lib::file_loader {

class texture_atlas_loader {
public:
    static constexpr const char* TAG = "texture_atlas_loader";
    // The decoded sheets kept at most: a 1024 x 1024 sheet or a few smaller
    // ones. The 2048-high sheets are read again on each open: one of them
    // kept after its screen closed is as much as a whole screen's pictures,
    // and stands beside the next screen's sheet while that is decoded.
    static constexpr std::size_t KEPT_SHEET_BYTES = std::size_t{4} << 20;

    static texture_atlas_loader& getInstance();

    texture_atlas_loader(const texture_atlas_loader&) = delete;
    texture_atlas_loader& operator=(const texture_atlas_loader&) = delete;

    // False, doing nothing, without a callback; else starts the load.
    bool load(const std::string& in_path_xml, const std::string& in_path_png, const std::string& in_path_atf,
              atlas_fn in_callback);

    // A sheet set aside while the screen showing it is hidden and kept for
    // its return (the survival lobby under its start information): its
    // pixels go, with the kept copy, and its textures draw nothing until
    // take_back puts the sheet's file, read again, into the same sheet.
    // The atlas must be the only one made of its sheet (a screen's own).
    void set_aside(const rt::texture_atlas& in_atlas);
    // Starts reading and decoding a set-aside sheet's file off the loop, as
    // soon as its screen knows it returns; the screen keeps what it gets
    // (dropping it drops the read) for its take_back.
    sheet_return bring_back(const std::string& in_path_png, const std::string& in_path_atf) const;
    // Puts the sheet read back into the atlas's sheet, waiting for the read
    // should it not be done. False, the sheet staying empty, when its file
    // could not be read or no longer has the sheet's size.
    bool take_back(const rt::texture_atlas& in_atlas, sheet_return& io_read);

private:
    texture_atlas_loader() = default;

    void on_xml(std::uint64_t in_id, std::vector<std::uint8_t> in_bytes);
    // The sheet's picture, or an empty one when it could not be read.
    void on_picture(std::uint64_t in_id, const std::string& in_url, const rt::bitmap& in_bitmap);
    // Keeps a sheet read from its file, then answers with it.
    void on_sheet(std::uint64_t in_id, rt::bitmap in_sheet);
    // Takes the request off the list and answers it with an atlas of the
    // sheet and its description, or with none.
    void finish(std::uint64_t in_id, std::shared_ptr<rt::texture_source> in_sheet);
    texture_atlas_loader_data* find(std::uint64_t in_id);

    std::uint64_t next_id_ = 0;
    std::vector<texture_atlas_loader_data> loading_vec_;
    rt::picture_cache kept_sheets_{KEPT_SHEET_BYTES};
};

}  // namespace common_lib::file_loader
