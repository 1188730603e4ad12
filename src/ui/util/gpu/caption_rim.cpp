#include "ui/util/gpu/caption_rim.h"

#include <cmath>

namespace ui::util::gpu::caption_rim {

namespace {
constexpr double DEEPENED = 0.4;
// Relative luminance (0 black to 1 white) above which a caption is light.
constexpr double LIGHT = 0.45;

double channel(std::uint32_t in_value) {
    const double c = in_value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t in_rgb) {
    return 0.2126 * channel(in_rgb >> 16 & 0xFF) + 0.7152 * channel(in_rgb >> 8 & 0xFF) + 0.0722 * channel(in_rgb & 0xFF);
}
}  // namespace

std::uint32_t colour_for(const std::shared_ptr<rt::texture>& in_face) {
    if (!in_face || !in_face->source() || in_face->source()->pixels().empty()) return WARM_DARK;
    const rt::rect& region = in_face->region();
    const std::uint32_t rgba = in_face->source()->pixels().pixel(static_cast<int>(region.x + region.width / 2),
                                                                 static_cast<int>(region.y + region.height / 2));
    if ((rgba & 0xFF) < 128) return WARM_DARK;
    auto deepen = [](std::uint32_t in_value) {
        return static_cast<std::uint32_t>(std::lround((in_value & 0xFF) * DEEPENED));
    };
    return deepen(rgba >> 24) << 16 | deepen(rgba >> 16) << 8 | deepen(rgba >> 8);
}

void apply(rt::text_field& io_caption, std::uint32_t in_rim) {
    io_caption.set_outline(in_rim, luminance(io_caption.color()) > LIGHT ? WIDTH : 0);
}

}  // namespace ui::util::gpu::caption_rim
