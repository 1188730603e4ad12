/*
 * Turns BMFont XML and a texture into a glyph table, and draws text from that table at a requested
 * pixel size. parse reads the file, passes its metrics through metric() and files the glyphs by
 * code point. at_size then wraps the font in a sized view, which holds a scale and a plain
 * reference, so the font must outlive the view. To draw, the view looks the glyph up with find,
 * place_glyph works out the source and target rectangles, and draw_glyph blits them.
 */
#include "runtime/text/bitmap_font.h"

#include <pugixml.hpp>

#include <cmath>

#include "runtime/text/glyph_blit.h"

namespace rt {

class bitmap_font::sized : public sized_font {
public:
    sized(const bitmap_font& in_font, double in_scale) : font_(in_font), scale_(in_scale) {}

    bool has_glyph(char32_t in_cp) const override { return font_.find(in_cp) != nullptr; }
    double advance(char32_t in_cp) override {
        const glyph* g = font_.find(in_cp);
        // A missing glyph has zero advance, so it leaves the pen where it was.
        return g ? g->x_advance * scale_ : 0;
    }
    double ascent() const override { return font_.base_ * scale_; }
    double line_height() const override { return font_.line_height_ * scale_; }

    void draw_glyph(char32_t in_cp, bitmap& io_target, double in_pen_x, double in_baseline_y) override {
        glyph_quad q;
        place_glyph(in_cp, in_pen_x, in_baseline_y, q);
        if (q.sheet) glyph_blit::draw_scaled(io_target, q.sheet->pixels(), q.sheet_px, q.target_px);
    }

    // The result is true even when there is nothing to draw; a null out_quad.sheet is what says
    // so, and draw_glyph tests for it.
    bool place_glyph(char32_t in_cp, double in_pen_x, double in_baseline_y, glyph_quad& out_quad) override {
        const glyph* g = font_.find(in_cp);
        const std::shared_ptr<texture_source>* source = font_.texture_ ? &font_.texture_->source_ptr() : nullptr;
        out_quad = {};
        if (!g || !source || !*source || g->region.empty()) return true;  // nothing to draw
        // BMFont offsets are measured from the line's top, which is one base above the baseline.
        double top = in_baseline_y - font_.base_ * scale_;
        const rect& tex = font_.texture_->region();
        out_quad.sheet = *source;
        // Glyph rectangles count from the texture's own corner, and the texture may be a region of
        // a larger sheet: a glyph at x 20 in a texture at x 100 is read from sheet pixel 120.
        out_quad.sheet_px = {tex.x + g->region.x, tex.y + g->region.y, g->region.width, g->region.height};
        // With a font of size 32 and base 26 drawn at 16 pixels, the scale is 0.5. On baseline 100
        // the top is 100 - 13 = 87, and a y_offset of 4 puts the glyph at 89.
        out_quad.target_px = {in_pen_x + g->x_offset * scale_, top + g->y_offset * scale_, g->region.width * scale_,
                              g->region.height * scale_};
        return true;
    }

private:
    const bitmap_font& font_;
    double scale_;
};

namespace {

// A font metric of the file: finite and within ±MAX_METRIC, else 0, so no
// file can make a glyph land at a position no picture can hold.
double metric(const pugi::xml_attribute& in_attribute, double in_default = 0) {
    // The default applies only to an absent attribute. A base of 9000 exceeds the limit and
    // becomes 0, while a missing base takes the line height.
    const double value = in_attribute.as_double(in_default);
    return std::isfinite(value) && std::abs(value) <= bitmap_font::MAX_METRIC ? value : 0;
}

}  // namespace

std::shared_ptr<bitmap_font> bitmap_font::parse(std::shared_ptr<texture> in_texture, const std::string& in_xml,
                                                std::string& out_error) {
    if (!in_texture || in_texture->disposed()) {
        out_error = "no texture";
        return nullptr;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(in_xml.data(), in_xml.size())) {
        out_error = "not XML";
        return nullptr;
    }
    pugi::xml_node root = doc.child("font");
    auto font = std::make_shared<bitmap_font>();
    font->face_ = root.child("info").attribute("face").as_string();
    // pugixml returns empty handles for absent nodes and attributes, so this one test also catches
    // a missing <info> or face.
    if (!root || font->face_.empty()) {
        out_error = "no <font> with an <info face>";
        return nullptr;
    }
    pugi::xml_node common = root.child("common");
    font->line_height_ = metric(common.attribute("lineHeight"));
    font->base_ = metric(common.attribute("base"), font->line_height_);
    // BMFont writes a negative size when it matched character height; the magnitude is what counts.
    font->size_ = std::abs(metric(root.child("info").attribute("size")));
    if (font->size_ <= 0) font->size_ = font->line_height_;
    // at_size divides by size_, so a font with a zero size must not leave this function.
    if (font->line_height_ <= 0 || font->size_ <= 0) {
        out_error = "no line height";
        return nullptr;
    }
    // A glyph's rectangle is clipped to the sheet, as an atlas region is.
    const rect sheet{0, 0, in_texture->region().width, in_texture->region().height};
    for (pugi::xml_node c : root.child("chars").children("char")) {
        glyph g;
        g.region = sheet.intersection({metric(c.attribute("x")), metric(c.attribute("y")), metric(c.attribute("width")),
                                       metric(c.attribute("height"))});
        g.x_offset = metric(c.attribute("xoffset"));
        g.y_offset = metric(c.attribute("yoffset"));
        g.x_advance = metric(c.attribute("xadvance"));
        // A glyph clipped to nothing is still stored, because its advance must move the pen, as
        // for a space. When an id occurs twice, the later entry wins.
        font->glyphs_[static_cast<char32_t>(c.attribute("id").as_uint())] = g;
    }
    font->texture_ = std::move(in_texture);
    return font;
}

const bitmap_font::glyph* bitmap_font::find(char32_t in_cp) const {
    auto it = glyphs_.find(in_cp);
    return it == glyphs_.end() ? nullptr : &it->second;
}

std::unique_ptr<sized_font> bitmap_font::at_size(double in_pixels) const {
    return std::make_unique<sized>(*this, in_pixels / size_);
}

}  // namespace rt
