#pragma once
// The BMFont XML description of a bitmap font that the runtime's text reads:
// <font><info face size/><common lineHeight base scaleW scaleH pages/>
// <pages><page id file/></pages><chars count><char id x y width height
// xoffset yoffset xadvance page chnl/></chars></font>, chars by code point.
#include <string>
#include <vector>

namespace assetc {

struct bmfont_char {
    char32_t id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int x_offset = 0;
    int y_offset = 0;  // from the top of the line
    int x_advance = 0;
};

struct bmfont_xml {
    std::string face;
    int size = 0;
    int line_height = 0;
    int base = 0;  // from the top of the line to the baseline
    int scale_w = 0;
    int scale_h = 0;
    std::string page_file;
    std::vector<bmfont_char> chars;

    // The XML text with the chars sorted by code point.
    std::string write() const;
};

}  // namespace assetc
