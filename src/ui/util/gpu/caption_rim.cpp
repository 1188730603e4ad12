/*
 * Reads one pixel at the middle of a texture to get a rim colour and a lightness, then turns a
 * caption's outline on or off by comparing the caption's own luminance with that lightness. The
 * outline does not follow later colour changes, so a caller keeps the sampled face and applies it
 * again after recolouring.
 */
#include "ui/util/gpu/caption_rim.h"

#include <cmath>

namespace ui::util::gpu::caption_rim {

namespace {
constexpr double DEEPENED = 0.4;

double channel(std::uint32_t in_value) {
    const double c = in_value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t in_rgb) {
    return 0.2126 * channel(in_rgb >> 16 & 0xFF) + 0.7152 * channel(in_rgb >> 8 & 0xFF) + 0.0722 * channel(in_rgb & 0xFF);
}
}  // namespace

face face_of(const std::shared_ptr<rt::texture>& in_texture) {
    if (!in_texture || !in_texture->source() || in_texture->source()->pixels().empty()) return OVER_PICTURE;
    const rt::rect& region = in_texture->region();
    // The region's offset counts because a texture may be part of a larger one: a region at x 100,
    // 40 wide, is read at column 120.
    const std::uint32_t rgba = in_texture->source()->pixels().pixel(static_cast<int>(region.x + region.width / 2),
                                                                    static_cast<int>(region.y + region.height / 2));
    // Alpha is the low byte. A middle that is less than half opaque says nothing of the face's
    // colour.
    if ((rgba & 0xFF) < 128) return OVER_PICTURE;
    const std::uint32_t rgb = rgba >> 8;
    // Each channel is scaled alone, which keeps the hue: 0x80 gives 128 * 0.4 = 51.2, rounded to
    // 51.
    auto deepen = [](std::uint32_t in_value) { return static_cast<std::uint32_t>(std::lround((in_value & 0xFF) * DEEPENED)); };
    return {deepen(rgb >> 16) << 16 | deepen(rgb >> 8) << 8 | deepen(rgb), luminance(rgb)};
}

void apply(rt::text_field& io_caption, const face& in_face) {
    // Equal luminance counts as not lighter, so the width becomes 0.
    io_caption.set_outline(in_face.rim, luminance(io_caption.color()) > in_face.luminance ? WIDTH : 0);
}

}  // namespace ui::util::gpu::caption_rim
