/*
 * Turns an XML description into named views of one sheet, kept in a map sorted by name. Parsing
 * makes a sub-texture for each named entry; lookups then read the map, and the prefix searches
 * depend on its order to stop early.
 */
#include "runtime/display/texture_atlas.h"

#include <pugixml.hpp>

namespace rt {

std::shared_ptr<texture_atlas> texture_atlas::parse(std::shared_ptr<texture> in_sheet, const std::string& in_xml) {
    if (!in_sheet) return nullptr;
    pugi::xml_document doc;
    if (!doc.load_buffer(in_xml.data(), in_xml.size())) return nullptr;
    auto root = doc.child("TextureAtlas");
    if (!root) return nullptr;
    auto atlas = std::make_shared<texture_atlas>();
    atlas->sheet_ = in_sheet;
    for (auto sub : root.children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        if (name.empty()) continue;
        rect region{sub.attribute("x").as_double(), sub.attribute("y").as_double(),
                    sub.attribute("width").as_double(), sub.attribute("height").as_double()};
        std::optional<rect> frame;
        // The presence of frameWidth alone marks a picture as trimmed; a missing frameX, frameY or
        // frameHeight then reads as 0.
        if (sub.attribute("frameWidth"))
            frame = rect{sub.attribute("frameX").as_double(), sub.attribute("frameY").as_double(),
                         sub.attribute("frameWidth").as_double(), sub.attribute("frameHeight").as_double()};
        // A repeated name replaces the earlier entry.
        atlas->textures_[name] = texture::sub(in_sheet, region, frame);
    }
    return atlas;
}

std::shared_ptr<texture> texture_atlas::get_texture(const std::string& in_name) const {
    auto it = textures_.find(in_name);
    return it == textures_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<texture>> texture_atlas::get_textures(const std::string& in_prefix) const {
    std::vector<std::shared_ptr<texture>> out;
    // Names sharing a prefix are neighbours in the sorted map, so the walk ends at the first
    // mismatch: "b" over a1, b1, b2, c1 visits b1 and b2 and breaks at c1.
    for (auto it = textures_.lower_bound(in_prefix); it != textures_.end(); ++it) {
        if (it->first.compare(0, in_prefix.size(), in_prefix) != 0) break;
        out.push_back(it->second);
    }
    return out;
}

std::vector<std::string> texture_atlas::get_names(const std::string& in_prefix) const {
    std::vector<std::string> out;
    for (auto it = textures_.lower_bound(in_prefix); it != textures_.end(); ++it) {
        if (it->first.compare(0, in_prefix.size(), in_prefix) != 0) break;
        out.push_back(it->first);
    }
    return out;
}

void texture_atlas::dispose() {
    // The views hold the source themselves, so disposing the sheet alone would keep the pixels
    // alive.
    for (auto& [n, t] : textures_) t->dispose();
    if (sheet_) sheet_->dispose();
}

}  // namespace rt
