/*
 * Turns the font description into BMFont XML text. The header elements come first, in a fixed
 * order, and are followed by one char element per glyph. The whole tree is built in memory with
 * pugixml and then printed, so escaping of the face and file names is left to the library.
 */
#include "bmfont_xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace assetc {

std::string bmfont_xml::write() const {
    // write is const, so a copy is sorted and the caller's glyph order stays as it was. Two glyphs
    // with the same id are both written, in no guaranteed order.
    std::vector<bmfont_char> sorted = chars;
    std::sort(sorted.begin(), sorted.end(), [](const bmfont_char& a, const bmfont_char& b) { return a.id < b.id; });

    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("font");
    pugi::xml_node info = root.append_child("info");
    info.append_attribute("face") = face.c_str();
    info.append_attribute("size") = size;
    pugi::xml_node common = root.append_child("common");
    common.append_attribute("lineHeight") = line_height;
    common.append_attribute("base") = base;
    common.append_attribute("scaleW") = scale_w;
    common.append_attribute("scaleH") = scale_h;
    common.append_attribute("pages") = 1;
    pugi::xml_node page = root.append_child("pages").append_child("page");
    page.append_attribute("id") = 0;
    page.append_attribute("file") = page_file.c_str();
    pugi::xml_node list = root.append_child("chars");
    // The count comes from the same list the loop below walks, so it matches the number of char
    // elements.
    list.append_attribute("count") = static_cast<unsigned>(sorted.size());
    for (const bmfont_char& c : sorted) {
        pugi::xml_node node = list.append_child("char");
        node.append_attribute("id") = static_cast<unsigned>(c.id);
        node.append_attribute("x") = c.x;
        node.append_attribute("y") = c.y;
        node.append_attribute("width") = c.width;
        node.append_attribute("height") = c.height;
        node.append_attribute("xoffset") = c.x_offset;
        node.append_attribute("yoffset") = c.y_offset;
        node.append_attribute("xadvance") = c.x_advance;
        node.append_attribute("page") = 0;
        node.append_attribute("chnl") = 15;
    }
    std::ostringstream out;
    // pugixml's own declaration is switched off because the line below writes one that names the
    // encoding; with both, the text would hold two declarations.
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out.str();
}

}  // namespace assetc
