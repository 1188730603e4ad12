#pragma once
// Moves pictures between cairo's premultiplied native-endian ARGB32 surfaces
// (what librsvg, the style library and pango draw into) and rt::bitmap's
// straight RGBA bytes (what atlases, .atf sheets and PNG files hold).
#include "runtime/render/bitmap.h"

#include <cairo.h>

#include <memory>

namespace assetc {

struct cairo_surface_deleter {
    void operator()(cairo_surface_t* in_surface) const { cairo_surface_destroy(in_surface); }
};
struct cairo_context_deleter {
    void operator()(cairo_t* in_cr) const { cairo_destroy(in_cr); }
};
using cairo_surface_ptr = std::unique_ptr<cairo_surface_t, cairo_surface_deleter>;
using cairo_context_ptr = std::unique_ptr<cairo_t, cairo_context_deleter>;

// An empty bitmap when the surface is not an ARGB32 image in a good state.
rt::bitmap bitmap_from_surface(cairo_surface_t* in_surface);
// A new ARGB32 image surface holding the bitmap's pixels.
cairo_surface_ptr surface_from_bitmap(const rt::bitmap& in_bitmap);

}  // namespace assetc
