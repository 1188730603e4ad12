/*
 * Loads an SVG file, checks its pixel size against a limit, draws it on a cairo surface and
 * converts that to a bitmap. Each failure returns false with the file's path in the reason.
 */
#include "svg_picture.h"

#include "cairo_bitmap.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace assetc {

namespace {
// unique_ptr skips the deleter for a null handle, so a failed load has nothing to release.
struct gobject_deleter {
    void operator()(RsvgHandle* in_handle) const { g_object_unref(in_handle); }
};

// Takes over the error: the message is copied before the error that owns it is freed. A null error
// gives the fallback.
std::string take_message(GError* in_error, const char* in_fallback) {
    std::string out = in_error ? in_error->message : in_fallback;
    if (in_error) g_error_free(in_error);
    return out;
}
}  // namespace

bool render_svg_file(const std::filesystem::path& in_file, int in_max_side, rt::bitmap& out_picture,
                     std::string& out_error) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, gobject_deleter> handle(rsvg_handle_new_from_file(in_file.c_str(), &error));
    if (!handle) {
        out_error = in_file.string() + ": " + take_message(error, "cannot be read");
        return false;
    }
    double width = 0, height = 0;
    const bool sized = rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height);
    // Rounding up keeps a partly covered last row or column: a width of 24.2 needs 25 pixels. The
    // viewport below keeps the exact size, so the drawing is not stretched.
    const int w = static_cast<int>(std::ceil(width));
    const int h = static_cast<int>(std::ceil(height));
    if (!sized || w < 1 || h < 1 || w > in_max_side || h > in_max_side) {
        out_error = in_file.string() + ": needs a width and height of 1 to " + std::to_string(in_max_side) + " pixels";
        return false;
    }
    cairo_surface_ptr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_context_ptr cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        out_error = in_file.string() + ": " + take_message(error, "cannot be drawn");
        return false;
    }
    cr.reset();
    out_picture = bitmap_from_surface(surface.get());
    if (out_picture.empty()) {
        out_error = in_file.string() + ": drawing failed";
        return false;
    }
    return true;
}

}  // namespace assetc
