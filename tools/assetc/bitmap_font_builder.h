#pragma once
// Builds a bitmap font (BMFont XML and its PNG sheet) from a font source
// assets/fonts/<name>.json: the face name, the line height, and groups of
// characters, each drawn by a style-library recipe in a cell one line tall.
// Ink decides each glyph's box and advance; the baseline is the bottom edge
// most glyphs share (the letters and digits without descenders).
//
//   {"face": "arial", "line_height": 40, "cell_width": 40, "spacing": 2,
//    "space_width": 10, "style": {"recipe": "glyph", "color": "white"},
//    "glyphs": [{"chars": "ABC abc"}, {"chars": "%", "recipe": "digit"}]}
//
// "size" (default: the line height) is the text size that draws the glyphs
// 1:1; a group's own keys override "style", and its "width" the cell width;
// a space is not drawn and advances "space_width".
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetc {

class bitmap_font_builder {
public:
    // The sheet is named <in_name>.png in the XML. False with a reason naming
    // the source when it is malformed or a glyph cannot be drawn.
    static bool build(const std::string& in_name, const std::filesystem::path& in_source,
                      std::vector<std::uint8_t>& out_png, std::string& out_xml, std::string& out_error);
};

}  // namespace assetc
