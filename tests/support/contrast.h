#pragma once
// How far apart two colours stand for the eye, as the usual readability
// rule measures it (relative luminance, 1:1 to 21:1): body text wants 4.5
// against what lies behind it, a bar or an edge 3.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/render/bitmap.h"

namespace kolu_test {

struct rgb {
    double r = 0, g = 0, b = 0;
};

// A pixel of a screenshot (0xRRGGBBAA).
inline rgb pixel_rgb(const rt::bitmap& in_shot, double in_x, double in_y) {
    const std::uint32_t p = in_shot.pixel(static_cast<int>(in_x), static_cast<int>(in_y));
    return {static_cast<double>(p >> 24 & 0xFF), static_cast<double>(p >> 16 & 0xFF),
            static_cast<double>(p >> 8 & 0xFF)};
}

inline rgb rgb_of(std::uint32_t in_rgb) {
    return {static_cast<double>(in_rgb >> 16 & 0xFF), static_cast<double>(in_rgb >> 8 & 0xFF),
            static_cast<double>(in_rgb & 0xFF)};
}

inline double relative_luminance(const rgb& in_colour) {
    const auto channel = [](double in_value) {
        const double c = in_value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(in_colour.r) + 0.7152 * channel(in_colour.g) + 0.0722 * channel(in_colour.b);
}

inline double contrast_ratio(const rgb& in_a, const rgb& in_b) {
    const double a = relative_luminance(in_a), b = relative_luminance(in_b);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace kolu_test
