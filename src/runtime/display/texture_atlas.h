#pragma once
// A texture atlas: one sheet and the named regions of its XML description
// (<TextureAtlas><SubTexture name x y width height [frameX frameY
// frameWidth frameHeight]/>). Lookups by exact name, by name prefix and all
// names, in plain name order.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/texture.h"

namespace rt {

class texture_atlas {
public:
    // Null when the description is not a valid atlas.
    static std::shared_ptr<texture_atlas> parse(std::shared_ptr<texture> in_sheet, const std::string& in_xml);

    // Null when the name is missing.
    std::shared_ptr<texture> get_texture(const std::string& in_name) const;
    // Every texture whose name starts with the prefix ("" = all), in name order.
    std::vector<std::shared_ptr<texture>> get_textures(const std::string& in_prefix = "") const;
    std::vector<std::string> get_names(const std::string& in_prefix = "") const;
    const std::shared_ptr<texture>& sheet() const { return sheet_; }
    // Frees the sheet's pixels; every texture of the atlas then draws nothing.
    void dispose();

private:
    std::shared_ptr<texture> sheet_;
    std::map<std::string, std::shared_ptr<texture>> textures_;
};

}  // namespace rt
