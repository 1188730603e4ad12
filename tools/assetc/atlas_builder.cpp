/*
 * Turns a folder of texture sources into one packed sheet and its description. The sources are
 * drawn and trimmed, the trimmed sizes are packed, and the pixels are then copied to their places
 * while a matching entry is recorded for each. Textures, places and entries are matched by index,
 * so their order must not change between these stages. No state is kept between calls: results
 * pass through out parameters, and the first failure ends the chain with its reason in out_error.
 */
#include "atlas_builder.h"

#include "atlas_packer.h"
#include "file_io.h"
#include "texture_source.h"

#include "runtime/codec/picture_encoder.h"
#include "runtime/render/atf_codec.h"

namespace assetc {

bool atlas_builder::compose(const std::string& in_atlas, const std::vector<trimmed_texture>& in_textures,
                            rt::bitmap& out_sheet, atlas_xml& out_xml, std::string& out_error) {
    std::vector<pack_rect> sizes;
    sizes.reserve(in_textures.size());
    for (const trimmed_texture& texture : in_textures)
        sizes.push_back({0, 0, texture.pixels.width(), texture.pixels.height()});
    sheet_layout layout;
    if (!atlas_packer::pack(in_atlas, sizes, layout, out_error)) return false;

    // The outputs are assigned only after packing has succeeded, so a failed pack leaves the
    // caller's sheet and description as they were.
    out_sheet = rt::bitmap(layout.width, layout.height);
    out_xml = {};
    out_xml.image_path = in_atlas + ".png";
    for (std::size_t i = 0; i < in_textures.size(); ++i) {
        const trimmed_texture& texture = in_textures[i];
        const pack_rect& place = layout.places[i];
        out_sheet.copy_pixels(texture.pixels, 0, 0, place.width, place.height, place.x, place.y);
        atlas_entry entry;
        entry.name = texture.name;
        entry.x = place.x;
        entry.y = place.y;
        entry.width = place.width;
        entry.height = place.height;
        // The frame values are copied even for an untrimmed texture; has_frame decides whether
        // they reach the XML.
        entry.has_frame = texture.trimmed;
        entry.frame_x = texture.frame_x;
        entry.frame_y = texture.frame_y;
        entry.frame_width = texture.frame_width;
        entry.frame_height = texture.frame_height;
        out_xml.entries.push_back(std::move(entry));
    }
    return true;
}

bool atlas_builder::draw_textures(const std::string& in_atlas, const std::filesystem::path& in_source_dir,
                                  std::vector<trimmed_texture>& out_textures, std::string& out_error) {
    std::vector<texture_source> sources;
    if (!texture_source::collect(in_source_dir, sources, out_error)) return false;
    // Textures are appended to what the list already holds, so a caller can gather several folders
    // before one compose.
    out_textures.reserve(out_textures.size() + sources.size());
    for (const texture_source& source : sources) {
        rt::bitmap picture;
        if (!source.render(picture, out_error)) {
            out_error = "atlas '" + in_atlas + "': " + out_error;
            return false;
        }
        out_textures.push_back(trimmed_texture::trim(source.name, picture));
    }
    return true;
}

bool atlas_builder::draw(const std::string& in_atlas, const std::filesystem::path& in_source_dir,
                         rt::bitmap& out_sheet, atlas_xml& out_xml, std::string& out_error) {
    std::vector<trimmed_texture> textures;
    return draw_textures(in_atlas, in_source_dir, textures, out_error) &&
           compose(in_atlas, textures, out_sheet, out_xml, out_error);
}

bool atlas_builder::build(const std::string& in_atlas, const std::filesystem::path& in_source_dir,
                          const atlas_files& in_files, std::string& out_error) {
    rt::bitmap sheet;
    atlas_xml description;
    if (!draw(in_atlas, in_source_dir, sheet, description, out_error)) return false;

    std::optional<std::vector<std::uint8_t>> png = rt::picture_encoder::png(sheet);
    if (!png) {
        out_error = "atlas '" + in_atlas + "': the sheet cannot be encoded as PNG";
        return false;
    }
    // Both encodings are made before the first write, so a sheet that cannot become a PNG leaves
    // existing files alone. The XML goes last and is not written when either sheet fails.
    const std::vector<std::uint8_t> atf = rt::atf_codec::encode(sheet);
    return write_file(in_files.png, *png, out_error) && write_file(in_files.atf, atf, out_error) &&
           write_file(in_files.xml, description.write(), out_error);
}

}  // namespace assetc
