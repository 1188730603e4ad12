#pragma once
// Where one atlas texture comes from: an SVG file drawn by hand, named by
// its path under the atlas folder, or an atlas.json entry giving a size and a
// recipe of the style library.
#include "runtime/render/bitmap.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace assetc {

struct texture_source {
    std::string name;
    std::filesystem::path svg_file;
    nlohmann::ordered_json recipe;

    // The sources of one atlas folder, sorted by name. False with a reason
    // when atlas.json is malformed or a name has two sources.
    static bool collect(const std::filesystem::path& in_atlas_dir, std::vector<texture_source>& out_sources,
                        std::string& out_error);

    // Draws the texture at its own size.
    bool render(rt::bitmap& out_picture, std::string& out_error) const;

    static constexpr const char* RECIPE_FILE = "atlas.json";

private:
    bool render_svg(rt::bitmap& out_picture, std::string& out_error) const;
    bool render_recipe(rt::bitmap& out_picture, std::string& out_error) const;
};

}  // namespace assetc
