#pragma once
// A 4×5 colour matrix (rows R, G, B, A; columns r, g, b, a, offset with the
// offset on a 0..1 scale). Filters are only colour matrices, so a subtree's
// filters compose into one matrix per drawn picture.
#include <array>
#include <cstdint>

namespace rt {

struct color_matrix {
    std::array<float, 20> m{1, 0, 0, 0, 0,  0, 1, 0, 0, 0,  0, 0, 1, 0, 0,  0, 0, 0, 1, 0};

    static color_matrix identity() { return {}; }
    // The grey of disabled buttons: each colour row 0.2225, 0.7169, 0.0606.
    static color_matrix grey();
    // Adds in_amount of full scale to R, G and B (-0.35 darkens a pressed button).
    static color_matrix brightness(float in_amount);

    bool is_identity() const;
    // this after in_inner: the picture goes through in_inner, then this.
    color_matrix after(const color_matrix& in_inner) const;
    // Applies the matrix to one straight-alpha RGBA pixel.
    void apply(std::uint8_t* io_rgba) const;
    // A stable key for caches of filtered copies.
    std::uint64_t hash() const;
    bool operator==(const color_matrix& in_o) const { return m == in_o.m; }
};

}  // namespace rt
