/*
 * Converts an atlas description to XML text and back through a pugixml document. Writing orders
 * the entries by name, so a parsed description may list them differently from the one that was
 * written. The frame attributes are optional, and their presence carries has_frame through the
 * text.
 */
#include "atlas_xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace assetc {

std::string atlas_xml::write() const {
    // Sorting a copy leaves the entries in their own order, which in compose matches the textures.
    std::vector<atlas_entry> sorted = entries;
    std::sort(sorted.begin(), sorted.end(), [](const atlas_entry& a, const atlas_entry& b) { return a.name < b.name; });

    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TextureAtlas");
    root.append_attribute("imagePath") = image_path.c_str();
    for (const atlas_entry& entry : sorted) {
        pugi::xml_node node = root.append_child("SubTexture");
        node.append_attribute("name") = entry.name.c_str();
        node.append_attribute("x") = entry.x;
        node.append_attribute("y") = entry.y;
        node.append_attribute("width") = entry.width;
        node.append_attribute("height") = entry.height;
        if (entry.has_frame) {
            node.append_attribute("frameX") = entry.frame_x;
            node.append_attribute("frameY") = entry.frame_y;
            node.append_attribute("frameWidth") = entry.frame_width;
            node.append_attribute("frameHeight") = entry.frame_height;
        }
    }
    std::ostringstream out;
    // The declaration pugixml would add has no encoding, so it is turned off and the full line is
    // put in front by hand.
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out.str();
}

bool atlas_xml::parse(const std::string& in_text, atlas_xml& out_atlas, std::string& out_error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_string(in_text.c_str());
    if (!parsed) {
        out_error = std::string("atlas XML: ") + parsed.description();
        return false;
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        out_error = "atlas XML has no TextureAtlas element";
        return false;
    }
    // Reset only once the root is found, so text that is refused leaves the caller's description
    // unchanged.
    out_atlas = {};
    out_atlas.image_path = root.attribute("imagePath").as_string();
    for (pugi::xml_node node : root.children("SubTexture")) {
        atlas_entry entry;
        // A missing attribute is no error here: pugixml gives an empty string or 0 for it.
        entry.name = node.attribute("name").as_string();
        entry.x = node.attribute("x").as_int();
        entry.y = node.attribute("y").as_int();
        entry.width = node.attribute("width").as_int();
        entry.height = node.attribute("height").as_int();
        // The writer emits the four frame attributes together or not at all, so testing one of
        // them is enough.
        entry.has_frame = static_cast<bool>(node.attribute("frameWidth"));
        entry.frame_x = node.attribute("frameX").as_int();
        entry.frame_y = node.attribute("frameY").as_int();
        entry.frame_width = node.attribute("frameWidth").as_int();
        entry.frame_height = node.attribute("frameHeight").as_int();
        out_atlas.entries.push_back(std::move(entry));
    }
    return true;
}

}  // namespace assetc
