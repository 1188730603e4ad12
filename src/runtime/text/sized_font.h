#pragma once
// One font at one pixel size, as the layout and the text rasteriser see it:
// TrueType faces and bitmap fonts alike answer which glyphs they hold, how
// far each advances and where the baseline sits, and draw a glyph into a
// picture. Glyphs are drawn white (TrueType) or in the bitmap font's own
// colours, so the text field's tint gives them their colour.
#include "runtime/render/bitmap.h"

namespace rt {

class sized_font {
public:
    virtual ~sized_font() = default;

    virtual bool has_glyph(char32_t in_code_point) const = 0;
    // Horizontal advance in pixels.
    virtual double advance(char32_t in_code_point) = 0;
    // Distance from a line's top to its baseline, and from one line's top to the next.
    virtual double ascent() const = 0;
    virtual double line_height() const = 0;
    // Draws the glyph with its pen at in_pen_x on the baseline in_baseline_y.
    virtual void draw_glyph(char32_t in_code_point, bitmap& io_target, double in_pen_x, double in_baseline_y) = 0;
};

}  // namespace rt
