#pragma once
// One font at one pixel size, as the layout and the text rasteriser see it:
// TrueType faces and bitmap fonts alike answer which glyphs they hold, how
// far each advances and where the baseline sits, and draw a glyph into a
// picture. Glyphs are drawn white (TrueType) or in the bitmap font's own
// colours, so the text field's tint gives them their colour.
#include <memory>

#include "runtime/render/bitmap.h"
#include "runtime/render/geometry.h"

namespace rt {

class texture_source;

// Where a glyph of a font sheet lands: its rectangle on the sheet and in
// the text's picture (pixels of both).
struct glyph_quad {
    std::shared_ptr<texture_source> sheet;
    rect sheet_px;
    rect target_px;
};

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
    // For faces whose glyphs are pictures on a sheet (bitmap fonts): where
    // the glyph would be drawn, so the text can be drawn from the sheet
    // itself (no sheet: the glyph draws nothing). False for faces that
    // rasterise.
    virtual bool place_glyph(char32_t in_code_point, double in_pen_x, double in_baseline_y, glyph_quad& out_quad) {
        (void)in_code_point, (void)in_pen_x, (void)in_baseline_y, (void)out_quad;
        return false;
    }
};

}  // namespace rt
