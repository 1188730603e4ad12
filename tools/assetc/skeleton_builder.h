#pragma once
// Builds one skeleton ".pack" from assets/skeleton/<name>/: the skeleton
// JSON <name>.json and its parts (SVG files and atlas.json recipes, drawn
// and packed like any atlas) in one file, so the game gets a skeleton in a
// single load.
//
// Skeletons that a screen shows together may share one sheet (a group of
// assets/skeleton/sheets.json): each pack of the group carries the same
// sheet, byte for byte, with every member's parts on it, and an atlas of
// its own parts only; the game decodes such a sheet once and the members
// draw from one texture.
#include <filesystem>
#include <string>
#include <vector>

namespace assetc {

// A skeleton folder: its name and where its sources are.
struct skeleton_folder {
    std::string name;
    std::filesystem::path dir;
};

class skeleton_builder {
public:
    // in_sheet_group: the group's name and its members in their order, this
    // skeleton among them; none for a sheet of its own. False with a reason
    // when the JSON is not skeleton data, its name is not the folder's, it
    // shows a part the folder does not draw, or a part cannot be drawn.
    static bool build(const std::string& in_name, const std::filesystem::path& in_source_dir,
                      const std::filesystem::path& in_pack_file, std::string& out_error,
                      const std::string& in_sheet_group = {}, const std::vector<skeleton_folder>& in_sheet_members = {});
};

}  // namespace assetc
