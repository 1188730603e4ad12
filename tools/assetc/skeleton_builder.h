#pragma once
// Builds one skeleton ".pack" from assets/skeleton/<name>/: the skeleton
// JSON <name>.json and its parts (SVG files and atlas.json recipes, drawn
// and packed like any atlas) in one file, so the game gets a skeleton in a
// single load.
#include <filesystem>
#include <string>

namespace assetc {

class skeleton_builder {
public:
    // False with a reason when the JSON is not skeleton data, its name is
    // not the folder's, it shows a part the folder does not draw, or a part
    // cannot be drawn.
    static bool build(const std::string& in_name, const std::filesystem::path& in_source_dir,
                      const std::filesystem::path& in_pack_file, std::string& out_error);
};

}  // namespace assetc
