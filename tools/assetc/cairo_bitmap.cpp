/*
 * Converts pixels in both directions between cairo image surfaces and straight RGBA bitmaps. One
 * function divides the colour channels by alpha and the other multiplies them, both with rounding.
 * Colour under zero alpha is lost on the way into cairo, and low alpha keeps fewer distinct colour
 * levels, so a round trip need not return the same bytes.
 */
#include "cairo_bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace assetc {

rt::bitmap bitmap_from_surface(cairo_surface_t* in_surface) {
    if (!in_surface || cairo_surface_status(in_surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(in_surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(in_surface) != CAIRO_FORMAT_ARGB32)
        return {};
    // Pending drawing has to reach the pixel memory before it is read directly.
    cairo_surface_flush(in_surface);
    const int w = cairo_image_surface_get_width(in_surface);
    const int h = cairo_image_surface_get_height(in_surface);
    const int stride = cairo_image_surface_get_stride(in_surface);
    const unsigned char* rows = cairo_image_surface_get_data(in_surface);
    rt::bitmap out(w, h);
    if (out.empty()) return out;
    for (int y = 0; y < h; ++y) {
        // Cairo rows are stride bytes apart, which may be more than w * 4, while the bitmap's rows
        // are packed.
        const unsigned char* row = rows + static_cast<std::size_t>(y) * stride;
        std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            std::uint32_t argb;
            // The pixel is copied as a whole native word, so the shifts below find the channels on
            // either byte order.
            std::memcpy(&argb, row + x * 4, 4);
            const std::uint32_t a = argb >> 24;
            std::uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
            // Full alpha needs no division, and zero alpha would divide by zero.
            if (a != 0 && a != 255) {
                // Adding a / 2 rounds to nearest: r 64 at alpha 128 gives (16320 + 64) / 128 =
                // 128. The cap covers a channel larger than its alpha, which would otherwise
                // overflow the byte.
                r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
            }
            dst[x * 4 + 0] = static_cast<std::uint8_t>(r);
            dst[x * 4 + 1] = static_cast<std::uint8_t>(g);
            dst[x * 4 + 2] = static_cast<std::uint8_t>(b);
            dst[x * 4 + 3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

cairo_surface_ptr surface_from_bitmap(const rt::bitmap& in_bitmap) {
    if (in_bitmap.empty()) return nullptr;
    const int w = in_bitmap.width();
    const int h = in_bitmap.height();
    cairo_surface_ptr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_surface_flush(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    unsigned char* rows = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = in_bitmap.data() + static_cast<std::size_t>(y) * w * 4;
        unsigned char* row = rows + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = src[x * 4 + 3];
            // Red 128 at alpha 128 gives (16384 + 127) / 255 = 64. Red 255 gives exactly the
            // alpha, so no channel exceeds it, as premultiplied data requires.
            const std::uint32_t r = (src[x * 4 + 0] * a + 127) / 255;
            const std::uint32_t g = (src[x * 4 + 1] * a + 127) / 255;
            const std::uint32_t b = (src[x * 4 + 2] * a + 127) / 255;
            const std::uint32_t argb = (a << 24) | (r << 16) | (g << 8) | b;
            std::memcpy(row + x * 4, &argb, 4);
        }
    }
    // Cairo must be told that the pixels were changed behind its back, or it may go on using
    // cached contents.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace assetc
