#pragma once
// A bitmap font: glyph rectangles on a texture, described by BMFont XML
// (<font><info face size/><common lineHeight base scaleW scaleH/><chars>
// <char id x y width height xoffset yoffset xadvance/></chars></font>).
// Text fields draw it by its face name, scaled to their size and tinted
// by their colour.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/display/texture.h"
#include "runtime/text/sized_font.h"

namespace rt {

class bitmap_font {
public:
    struct glyph {
        rect region;            // in the texture's pixels
        double x_offset = 0, y_offset = 0, x_advance = 0;
    };

    // Larger than any sheet: a metric of the file beyond it (or not a
    // finite number) reads 0.
    static constexpr double MAX_METRIC = 8192;

    // Null (with the reason) when the XML is not a BMFont description, names
    // no face, or the texture is missing. Glyph rectangles are clipped to
    // the texture.
    static std::shared_ptr<bitmap_font> parse(std::shared_ptr<texture> in_texture, const std::string& in_xml,
                                              std::string& out_error);

    const std::string& face() const { return face_; }
    // The size the glyphs were drawn at: a text of this size draws them 1:1.
    double size() const { return size_; }
    double line_height() const { return line_height_; }
    double base() const { return base_; }
    const glyph* find(char32_t in_code_point) const;

    // This font scaled to a pixel size, for laying out and drawing one text.
    std::unique_ptr<sized_font> at_size(double in_pixels) const;

private:
    class sized;
    std::shared_ptr<texture> texture_;
    std::string face_;
    double size_ = 0, line_height_ = 0, base_ = 0;
    std::unordered_map<char32_t, glyph> glyphs_;
};

}  // namespace rt
