#pragma once
// Composites glyph pictures into a text picture: straight-alpha "over", with
// bilinear scaling for bitmap-font glyphs drawn at another size. Everything
// outside the target is clipped.
#include "runtime/render/bitmap.h"
#include "runtime/render/geometry.h"

namespace rt::glyph_blit {

// Copies a rectangle of in_source at 1:1 with its top-left at (in_x, in_y).
void draw(bitmap& io_target, const bitmap& in_source, int in_x, int in_y);
// Draws the source rectangle stretched over the target rectangle (pixels).
void draw_scaled(bitmap& io_target, const bitmap& in_source, const rect& in_source_px, const rect& in_target_px);

}  // namespace rt::glyph_blit
