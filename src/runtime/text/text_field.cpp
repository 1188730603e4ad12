#include "runtime/text/text_field.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/render/painter.h"
#include "runtime/text/code_points.h"
#include "runtime/text/fonts.h"
#include "runtime/text/text_layout.h"

namespace rt {

namespace {
// Larger pictures than this fail on phone GPUs; a bigger box is drawn at a lower scale.
constexpr double MAX_PICTURE_PX = 4096;
// The drawn scale may rise this much before a picture is redrawn sharper.
constexpr double SCALE_UP_SLACK = 1.01;
// Bilinear drawing stays crisp down to half the picture's size.
constexpr double SCALE_DOWN_SLACK = 0.5;
constexpr double MIN_SIZE = 1;
// A rim thinner than this is all soft edge on a small screen.
constexpr double MIN_RIM_PX = 1.5;

// The glyphs (white, their coverage in alpha) in their fill colour over a
// rim of the outline colour in_radius pixels wide: the rim's coverage at a
// pixel is the most any glyph pixel within the radius has. The disc is
// taken a row at a time: each row of it is a span of some half width k,
// and the most over every span of width k of a row is made once for the
// whole picture, so a pixel looks at one value per row of the disc.
bitmap outlined(const bitmap& in_glyphs, std::uint32_t in_fill, std::uint32_t in_outline, double in_radius) {
    const int w = in_glyphs.width(), h = in_glyphs.height();
    const std::size_t n = static_cast<std::size_t>(w) * h;
    const int reach = static_cast<int>(std::ceil(in_radius));
    const double inside = in_radius * in_radius + 0.5;
    // The half width of the disc's row dy + reach (-1 when the row is empty).
    std::vector<int> half(2 * reach + 1, -1);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = 0; dx <= reach && dx * dx + dy * dy <= inside; ++dx) half[dy + reach] = dx;
    const std::uint8_t* src = in_glyphs.data();
    // spans[k][i]: the most coverage within k pixels of pixel i on its row.
    std::vector<std::vector<std::uint8_t>> spans(reach + 1, std::vector<std::uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) spans[0][i] = src[i * 4 + 3];
    for (int k = 1; k <= reach; ++k) {
        const std::uint8_t* a = spans[0].data();
        const std::uint8_t* before = spans[k - 1].data();
        std::uint8_t* now = spans[k].data();
        for (int y = 0; y < h; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * w;
            for (int x = 0; x < w; ++x) {
                std::uint8_t most = before[row + x];
                if (x - k >= 0) most = std::max(most, a[row + x - k]);
                if (x + k < w) most = std::max(most, a[row + x + k]);
                now[row + x] = most;
            }
        }
    }
    const double fill[3] = {double(in_fill >> 16 & 0xFF), double(in_fill >> 8 & 0xFF), double(in_fill & 0xFF)};
    const double rim[3] = {double(in_outline >> 16 & 0xFF), double(in_outline >> 8 & 0xFF), double(in_outline & 0xFF)};
    bitmap out(w, h, 0);
    std::uint8_t* dst = out.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int most = 0;
            for (int dy = -reach; dy <= reach && most < 255; ++dy) {
                const int sy = y + dy, k = half[dy + reach];
                if (sy < 0 || sy >= h || k < 0) continue;
                most = std::max<int>(most, spans[k][static_cast<std::size_t>(sy) * w + x]);
            }
            if (0 == most) continue;
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            const double a_fill = spans[0][i] / 255.0, a_rim = most / 255.0;
            const double a = a_fill + a_rim * (1 - a_fill);
            std::uint8_t* d = dst + i * 4;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>(std::lround((fill[c] * a_fill + rim[c] * a_rim * (1 - a_fill)) / a));
            d[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    return out;
}
}  // namespace

text_field::text_field(double in_box_width, double in_box_height, std::string in_text, std::string in_font,
                       double in_size, std::uint32_t in_color, bool in_bold)
    : text_(std::move(in_text)),
      font_(std::move(in_font)),
      size_(in_size),
      color_(in_color & 0xFFFFFF),
      bold_(in_bold),
      box_w_(std::max(0.0, in_box_width)),
      box_h_(std::max(0.0, in_box_height)) {
    set_touchable(false);
}

text_field::~text_field() { leave_sheet(); }

void text_field::set_sheet(std::shared_ptr<text_sheet> in_sheet) {
    leave_sheet();
    sheet_ = std::move(in_sheet);
    has_picture_ = false;
}

void text_field::leave_sheet() {
    if (!sheet_place_) return;
    if (sheet_) sheet_->release(*sheet_place_);
    sheet_place_.reset();
    picture_.reset();
}

text_field::look text_field::wanted_look(double in_scale) const {
    look wanted{text_,     font_,     size_,    box_w_,   box_h_, in_scale, bold_, word_wrap_, h_align_, v_align_,
                fonts::current().generation()};
    if (outline_width_ > 0) {
        wanted.outline_width = outline_width_;
        wanted.outline_color = outline_color_;
        wanted.fill_color = color_;
    }
    return wanted;
}

double text_field::picture_scale(double in_shown) const {
    return std::min(in_shown, MAX_PICTURE_PX / std::max({box_w_, box_h_, 1.0}));
}

bool text_field::picture_still_fits(double in_scale) const {
    if (!has_picture_ || drawn_.scale <= 0) return false;
    if (in_scale > drawn_.scale * SCALE_UP_SLACK || in_scale < drawn_.scale * SCALE_DOWN_SLACK) return false;
    return wanted_look(drawn_.scale) == drawn_;
}

text_layout text_field::fit(const look& in_look, const std::u32string& in_code_points, int in_w, int in_h,
                            font_chain& out_chain) {
    // Down a point at a time until the wrapped text fits the box.
    text_layout layout;
    for (double pt = in_look.size;; pt -= 1) {
        int px = std::max(1, static_cast<int>(std::lround(pt * in_look.scale)));
        out_chain = fonts::current().resolve(in_look.font, px, in_look.bold);
        layout = text_layout::lay_out(in_code_points, out_chain, in_look.wrap ? in_w : 0);
        fitted_size_ = pt;
        if (layout.fits(in_w, in_h) || pt - 1 < MIN_SIZE || px <= 1) break;
    }
    return layout;
}

double text_field::scale_shown_now() const {
    const matrix2d to_px = transformation_to(nullptr);
    return std::max(std::hypot(to_px.a, to_px.b), std::hypot(to_px.c, to_px.d));
}

void text_field::update_picture(double in_scale) {
    if (!picture_still_fits(in_scale)) make_picture(wanted_look(in_scale));
}

void text_field::make_picture_now() {
    if (is_disposed() || box_w_ <= 0 || box_h_ <= 0) return;
    const double shown = scale_shown_now();
    if (shown > 0) update_picture(picture_scale(shown));
}

void text_field::open_fonts() {
    if (is_disposed() || box_w_ <= 0 || box_h_ <= 0 || size_ <= 0) return;
    const double shown = scale_shown_now();
    if (shown <= 0) return;
    const look wanted = wanted_look(picture_scale(shown));
    const int w = static_cast<int>(std::ceil(wanted.box_w * wanted.scale - 1e-6));
    const int h = static_cast<int>(std::ceil(wanted.box_h * wanted.scale - 1e-6));
    if (w <= 0 || h <= 0) return;
    // An empty text (one filled in later) opens its faces at its own size.
    const std::u32string code_points = text_.empty() ? U" " : code_points::decode(text_);
    const double fitted = fitted_size_;
    font_chain chain;
    fit(wanted, code_points, w, h, chain);
    fitted_size_ = fitted;
}

void text_field::open_fonts_below(display_object& in_root) {
    if (auto* text = dynamic_cast<text_field*>(&in_root)) text->open_fonts();
    if (auto* box = dynamic_cast<container*>(&in_root))
        for (const auto& child : box->children()) open_fonts_below(*child);
}

void text_field::set_sheet_below(display_object& in_root, const std::shared_ptr<text_sheet>& in_sheet) {
    if (auto* text = dynamic_cast<text_field*>(&in_root)) text->set_sheet(in_sheet);
    if (auto* box = dynamic_cast<container*>(&in_root))
        for (const auto& child : box->children()) set_sheet_below(*child, in_sheet);
}

void text_field::make_picture(const look& in_look) {
    drawn_ = in_look;
    has_picture_ = true;
    ++render_count_;
    double s = in_look.scale;
    int w = static_cast<int>(std::ceil(in_look.box_w * s - 1e-6));
    int h = static_cast<int>(std::ceil(in_look.box_h * s - 1e-6));
    std::u32string cps = code_points::decode(in_look.text);
    fitted_size_ = in_look.size;
    lines_box_ = {};
    glyphs_.clear();
    if (w <= 0 || h <= 0 || cps.empty() || in_look.size <= 0) {
        picture_.reset();
        return;
    }
    font_chain chain;
    text_layout layout = fit(in_look, cps, w, h, chain);
    const rect lines_px = layout.block_box(w, h, in_look.h, in_look.v);
    if (!lines_px.empty()) lines_box_ = {lines_px.x / s, lines_px.y / s, lines_px.width / s, lines_px.height / s};
    picture_w_px_ = w;
    picture_h_px_ = h;
    const bool rimmed = in_look.outline_width > 0;
    if (!rimmed && layout.place(w, h, in_look.h, in_look.v, glyphs_)) {
        picture_.reset();
        return;
    }
    bitmap pixels(w, h, 0);
    layout.paint(pixels, in_look.h, in_look.v);
    if (rimmed)
        pixels = outlined(pixels, in_look.fill_color, in_look.outline_color, std::max(MIN_RIM_PX, in_look.outline_width * s));
    if (sheet_) {
        if (std::optional<rect> place = sheet_->place(pixels, sheet_place_)) {
            sheet_place_ = place;
            picture_ = sheet_->source();
            return;
        }
    }
    // A picture of its own, never the sheet's: that one is shared.
    sheet_place_.reset();
    if (picture_ && sheet_ && picture_ == sheet_->source()) picture_.reset();
    if (picture_) picture_->replace(std::move(pixels));
    else picture_ = std::make_shared<texture_source>(std::move(pixels));
}

void text_field::draw_glyphs(painter& in_painter, const matrix2d& in_to_px, float in_alpha) const {
    // Glyph rectangles are in the pixels of the picture the text would have
    // been drawn into; what would have fallen outside that picture is cut.
    const double s = drawn_.scale;
    const rect picture{0, 0, picture_w_px_, picture_h_px_};
    quad q;
    q.tint_rgb = color_;
    q.alpha = in_alpha;
    for (const glyph_quad& g : glyphs_) {
        const rect t = g.target_px.intersection(picture);
        if (t.empty()) continue;
        const double kx = g.sheet_px.width / g.target_px.width, ky = g.sheet_px.height / g.target_px.height;
        q.texture = g.sheet.get();
        q.uv_px = {g.sheet_px.x + (t.x - g.target_px.x) * kx, g.sheet_px.y + (t.y - g.target_px.y) * ky, t.width * kx,
                   t.height * ky};
        q.corners[0] = in_to_px.apply(t.x / s, t.y / s);
        q.corners[1] = in_to_px.apply(t.right() / s, t.y / s);
        q.corners[2] = in_to_px.apply(t.x / s, t.bottom() / s);
        q.corners[3] = in_to_px.apply(t.right() / s, t.bottom() / s);
        in_painter.draw_quad(q);
    }
}

void text_field::render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) {
    if (is_disposed() || box_w_ <= 0 || box_h_ <= 0) return;
    double shown = std::max(std::hypot(in_to_px.a, in_to_px.b), std::hypot(in_to_px.c, in_to_px.d));
    if (shown <= 0) return;
    update_picture(picture_scale(shown));
    if (!glyphs_.empty()) {
        bool filtered = push_filter(in_painter);
        draw_glyphs(in_painter, in_to_px, in_alpha);
        if (filtered) in_painter.pop_color_matrix();
        return;
    }
    if (!picture_) return;

    // The picture may be a few pixels larger than box × scale (rounded up);
    // map it so its pixels keep their size in box units.
    double s = drawn_.scale;
    double w = picture_w_px_ / s, h = picture_h_px_ / s;
    quad q;
    q.texture = picture_.get();
    q.uv_px = {sheet_place_ ? sheet_place_->x : 0, sheet_place_ ? sheet_place_->y : 0, picture_w_px_, picture_h_px_};
    q.corners[0] = in_to_px.apply(0, 0);
    q.corners[1] = in_to_px.apply(w, 0);
    q.corners[2] = in_to_px.apply(0, h);
    q.corners[3] = in_to_px.apply(w, h);
    // An outlined picture holds its own colours.
    q.tint_rgb = drawn_.outline_width > 0 ? 0xFFFFFF : color_;
    q.alpha = in_alpha;
    bool filtered = push_filter(in_painter);
    in_painter.draw_quad(q);
    if (filtered) in_painter.pop_color_matrix();
}

void text_field::dispose() {
    leave_sheet();
    picture_.reset();
    glyphs_.clear();
    has_picture_ = false;
    display_object::dispose();
}

}  // namespace rt
