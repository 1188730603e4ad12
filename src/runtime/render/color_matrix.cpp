/*
 * Builds, composes and applies colour matrices held as 20 floats, row by row, with entry (row,
 * column) at row * 5 + column. after folds two matrices into one, apply runs one over a pixel in
 * place, and hash turns the raw floats into a key.
 */
#include "runtime/render/color_matrix.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt {

color_matrix color_matrix::grey() {
    color_matrix c;
    for (int row = 0; row < 3; ++row) {
        c.m[row * 5 + 0] = 0.2225f;
        c.m[row * 5 + 1] = 0.7169f;
        c.m[row * 5 + 2] = 0.0606f;
        c.m[row * 5 + 3] = 0;
        c.m[row * 5 + 4] = 0;
    }
    return c;
}

color_matrix color_matrix::brightness(float in_amount) {
    color_matrix c;
    // Entries 4, 9 and 14 are the offsets of R, G and B; alpha's, 19, stays 0.
    c.m[4] = c.m[9] = c.m[14] = in_amount;
    return c;
}

bool color_matrix::is_identity() const { return *this == identity(); }

color_matrix color_matrix::after(const color_matrix& in_inner) const {
    // out = this.M * (inner.M * v + inner.o) + this.o
    color_matrix r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[i * 5 + k] * in_inner.m[k * 5 + j];
            r.m[i * 5 + j] = s;
        }
        float o = m[i * 5 + 4];
        for (int k = 0; k < 4; ++k) o += m[i * 5 + k] * in_inner.m[k * 5 + 4];
        r.m[i * 5 + 4] = o;
    }
    return r;
}

void color_matrix::apply(std::uint8_t* io_rgba) const {
    // The inputs are copied first, as each row needs all four old channels while io_rgba is being
    // overwritten. With brightness(-0.35), 255 becomes 0.65 × 255 = 165.75, stored as 166.
    float v[4] = {io_rgba[0] / 255.f, io_rgba[1] / 255.f, io_rgba[2] / 255.f, io_rgba[3] / 255.f};
    for (int i = 0; i < 4; ++i) {
        float s = m[i * 5 + 0] * v[0] + m[i * 5 + 1] * v[1] + m[i * 5 + 2] * v[2] + m[i * 5 + 3] * v[3] + m[i * 5 + 4];
        io_rgba[i] = static_cast<std::uint8_t>(std::lround(std::clamp(s, 0.f, 1.f) * 255.f));
    }
}

std::uint64_t color_matrix::hash() const {
    std::uint64_t h = 1469598103934665603ull;
    unsigned char bytes[sizeof(float) * 20];
    std::memcpy(bytes, m.data(), sizeof bytes);
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

}  // namespace rt
