#pragma once
// Points, rectangles and 2D affine matrices shared by the display tree and
// the painter.
#include <algorithm>
#include <cmath>

namespace rt {

struct point {
    double x = 0;
    double y = 0;
};

struct rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(double in_x, double in_y) const {
        return in_x >= x && in_y >= y && in_x < x + width && in_y < y + height;
    }
    rect intersection(const rect& in_o) const {
        double l = std::max(x, in_o.x), t = std::max(y, in_o.y);
        double r = std::min(right(), in_o.right()), b = std::min(bottom(), in_o.bottom());
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    // The smallest rectangle holding both (an empty one counts as nothing).
    rect united(const rect& in_o) const {
        if (empty() && width == 0 && height == 0) return in_o;
        double l = std::min(x, in_o.x), t = std::min(y, in_o.y);
        double r = std::max(right(), in_o.right()), b = std::max(bottom(), in_o.bottom());
        return {l, t, r - l, b - t};
    }
};

// | a c tx |
// | b d ty |
struct matrix2d {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    point apply(double in_x, double in_y) const { return {a * in_x + c * in_y + tx, b * in_x + d * in_y + ty}; }
    point apply(const point& in_p) const { return apply(in_p.x, in_p.y); }
    // this × in_m: applies in_m first, then this.
    matrix2d operator*(const matrix2d& in_m) const {
        return {a * in_m.a + c * in_m.b,  b * in_m.a + d * in_m.b,  a * in_m.c + c * in_m.d,
                b * in_m.c + d * in_m.d,  a * in_m.tx + c * in_m.ty + tx, b * in_m.tx + d * in_m.ty + ty};
    }
    matrix2d inverted() const {
        double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    bool is_axis_aligned() const { return b == 0 && c == 0; }
    // The bounding box of a rectangle after this transform.
    rect transform_rect(const rect& in_r) const {
        point p[4] = {apply(in_r.x, in_r.y), apply(in_r.right(), in_r.y), apply(in_r.x, in_r.bottom()),
                      apply(in_r.right(), in_r.bottom())};
        double l = p[0].x, r = p[0].x, t = p[0].y, bt = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x); r = std::max(r, q.x);
            t = std::min(t, q.y); bt = std::max(bt, q.y);
        }
        return {l, t, r - l, bt - t};
    }
};

}  // namespace rt
