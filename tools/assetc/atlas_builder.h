#pragma once
// Builds one texture atlas: draws every source of assets/art/<atlas>/, trims
// the transparent margins, packs the rest onto one sheet and writes the
// atlas XML, its PNG sheet and the phone build's .atf sheet.
#include "atlas_xml.h"
#include "trimmed_texture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace assetc {

struct atlas_files {
    std::filesystem::path xml;
    std::filesystem::path png;
    std::filesystem::path atf;
};

class atlas_builder {
public:
    static bool build(const std::string& in_atlas, const std::filesystem::path& in_source_dir,
                      const atlas_files& in_files, std::string& out_error);

    // Draws and packs the sources of one folder without writing anything,
    // for outputs that carry the sheet themselves (skeleton packs).
    static bool draw(const std::string& in_atlas, const std::filesystem::path& in_source_dir, rt::bitmap& out_sheet,
                     atlas_xml& out_xml, std::string& out_error);
    // Draws and trims the sources of one folder, in the folder's order.
    static bool draw_textures(const std::string& in_atlas, const std::filesystem::path& in_source_dir,
                              std::vector<trimmed_texture>& out_textures, std::string& out_error);

    // Lays trimmed textures out on a sheet and describes them; the sheet's
    // picture is named in_atlas.png beside the XML.
    static bool compose(const std::string& in_atlas, const std::vector<trimmed_texture>& in_textures,
                        rt::bitmap& out_sheet, atlas_xml& out_xml, std::string& out_error);
};

}  // namespace assetc
