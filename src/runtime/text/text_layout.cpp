/*
 * Breaks text into lines of measured glyphs and answers where those lines, their glyphs and a
 * caret fall in a box. lay_out() splits at "\n", wrap_paragraph() cuts each paragraph to the
 * width, and finish_line() measures and stores each resulting line. Alignment is not stored: the
 * queries take the box and alignment and derive positions through line_left() and block_top(), so
 * drawing, glyph placement and the caret agree when given the same values. Glyphs keep their index
 * in the source text, which caret_at() searches by.
 */
#include "runtime/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "runtime/text/code_points.h"

namespace rt {

namespace {

using glyph = text_layout::glyph;

bool is_blank(const glyph& in_g) { return code_points::is_space(in_g.code_point); }

// Looks at the first in_count glyphs only, to tell whether a break there would leave something
// visible on the line.
bool has_ink(const std::vector<glyph>& in_glyphs, std::size_t in_count) {
    for (std::size_t i = 0; i < in_count && i < in_glyphs.size(); ++i)
        if (!is_blank(in_glyphs[i])) return true;
    return false;
}

double advance_of(const std::vector<glyph>& in_glyphs) {
    double w = 0;
    for (const glyph& g : in_glyphs) w += g.advance;
    return w;
}

// Greedy wrapping of one paragraph; each finished line goes to in_emit.
template <class emit_fn>
void wrap_paragraph(const std::u32string& in_text, std::size_t in_begin, std::size_t in_end, const font_chain& in_fonts,
                    double in_max_width, emit_fn&& in_emit) {
    std::vector<glyph> line;
    double width = 0;
    // Glyphs before this index may stay on the line when it must wrap; 0 = no break yet.
    std::size_t break_at = 0;
    // The last place between two Korean syllables: where a Korean word too
    // long for the line breaks when the line has no space to break at.
    std::size_t syllable_at = 0;

    auto wrap = [&]() {
        // Glyphs from the break onward move to the next line. With advances of 1 and a width of 4,
        // "ab cd" overflows at "d": "ab " is cut to "ab", "c" is carried over, and "d" joins it.
        std::vector<glyph> rest(line.begin() + static_cast<std::ptrdiff_t>(break_at), line.end());
        line.resize(break_at);
        // The spaces where the line broke belong to neither line.
        while (!line.empty() && is_blank(line.back())) line.pop_back();
        auto first_ink = std::find_if(rest.begin(), rest.end(), [](const glyph& g) { return !is_blank(g); });
        rest.erase(rest.begin(), first_ink);
        in_emit(std::move(line), false);
        line = std::move(rest);
        width = advance_of(line);
        // Both offsets pointed into the line just emitted and mean nothing in the new one.
        break_at = 0;
        syllable_at = 0;
    };

    for (std::size_t i = in_begin; i < in_end; ++i) {
        char32_t cp = in_text[i];
        // Skipped without shifting the indices of later characters, so "\r\n" acts as "\n" and
        // index still refers to the original text.
        if (cp == '\r') continue;
        sized_font* f = in_fonts.for_glyph(cp);
        glyph g{cp, f, f ? f->advance(cp) : 0, i};
        bool blank = code_points::is_space(cp);
        bool cjk = !blank && code_points::is_cjk(cp);
        bool hangul = !blank && code_points::is_hangul(cp);
        // Only visible glyphs can force a wrap; spaces may run past the edge.
        if (!blank) {
            if (cjk && !line.empty()) break_at = line.size();
            if (hangul && !line.empty() && code_points::is_hangul(line.back().code_point)) syllable_at = line.size();
            // Repeated because the carried part plus this glyph can still be too wide. Each wrap
            // shortens the line, and with no usable break left the glyph is added anyway and
            // overflows.
            while (in_max_width > 0 && width + g.advance > in_max_width) {
                // A break with only spaces before it is refused, as it would emit an empty line.
                // The syllable break is tried only when no ordinary one is usable.
                if (!(break_at > 0 && has_ink(line, break_at))) {
                    if (!(syllable_at > 0 && has_ink(line, syllable_at))) break;
                    break_at = syllable_at;
                }
                wrap();
                if (cjk && !line.empty()) break_at = line.size();
                if (hangul && !line.empty() && code_points::is_hangul(line.back().code_point))
                    syllable_at = line.size();
            }
        }
        line.push_back(g);
        width += g.advance;
        // Set after the push, so the space or CJK character itself stays on the line before the
        // break.
        if (blank || cjk) break_at = line.size();
    }
    // Emitted even when empty, so an empty text still has one line and "a\n" has two, which gives
    // the caret a line to stand on.
    in_emit(std::move(line), true);
}

}  // namespace

text_layout text_layout::lay_out(const std::u32string& in_text, const font_chain& in_fonts, double in_max_width) {
    text_layout out;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = in_text.find(U'\n', begin);
        if (end == std::u32string::npos) end = in_text.size();
        wrap_paragraph(in_text, begin, end, in_fonts, in_max_width,
                       [&](std::vector<glyph> in_line, bool in_last) {
                           out.finish_line(std::move(in_line), in_fonts, in_last ? end : NOT_PARAGRAPH_END);
                       });
        // Tested after wrapping, so the empty paragraph behind a final "\n" is laid out too.
        if (end == in_text.size()) break;
        begin = end + 1;
    }
    return out;
}

void text_layout::finish_line(std::vector<glyph> in_glyphs, const font_chain& in_fonts, std::size_t in_paragraph_end) {
    line l;
    l.paragraph_end = in_paragraph_end;
    double pen = 0;
    for (const glyph& g : in_glyphs) {
        pen += g.advance;
        // Spaces at the end advance the pen but not the width: "ab  " at 10 per glyph is 20 wide.
        // They do not shift aligned text, while the caret still moves past them.
        if (!is_blank(g)) l.width = pen;
    }
    // A line is as tall as the tallest face drawing in it; an empty line takes the primary face.
    if (sized_font* p = in_fonts.primary()) {
        l.ascent = p->ascent();
        l.height = p->line_height();
    }
    for (const glyph& g : in_glyphs) {
        if (!g.font) continue;
        // Ascent and height are raised separately and may come from different faces.
        l.ascent = std::max(l.ascent, g.font->ascent());
        l.height = std::max(l.height, g.font->line_height());
    }
    l.glyphs = std::move(in_glyphs);
    lines_.push_back(std::move(l));
}

double text_layout::width() const {
    double w = 0;
    for (const line& l : lines_) w = std::max(w, l.width);
    return w;
}

double text_layout::height() const {
    double h = 0;
    for (const line& l : lines_) h += l.height;
    return h;
}

bool text_layout::fits(double in_width, double in_height) const {
    // A hair of tolerance for sizes that land on the box edge.
    constexpr double EPSILON = 0.01;
    // The text's width leaves out spaces at line ends, so those never make it fail to fit.
    return width() <= in_width + EPSILON && height() <= in_height + EPSILON;
}

double text_layout::line_left(const line& in_line, double in_box_width, h_align in_h) const {
    // Rounded down to a whole pixel. A line wider than the box starts left of it: 130 in a box of
    // 100 gives -15.
    if (in_h == h_align::center) return std::floor((in_box_width - in_line.width) / 2);
    if (in_h == h_align::right) return std::floor(in_box_width - in_line.width);
    return 0;
}

double text_layout::block_top(double in_box_height, v_align in_v) const {
    return in_v == v_align::center ? std::floor((in_box_height - height()) / 2) : 0;
}

rect text_layout::caret_at(std::size_t in_index, double in_box_width, double in_box_height, h_align in_h,
                           v_align in_v) const {
    double y = block_top(in_box_height, in_v);
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        const line& l = lines_[n];
        double x = line_left(l, in_box_width, in_h);
        for (const glyph& g : l.glyphs) {
            // Not an exact match, because dropped spaces and "\r" leave gaps in the indices. In
            // "ab cd" wrapped after "ab", index 2 has no glyph, so the caret goes before "c",
            // index 3, on the second line.
            if (g.index >= in_index) return {x, y, 0, l.height};
            x += g.advance;
        }
        // A wrapped line hands a caret at its break to the next line's start.
        if (n + 1 == lines_.size() || (l.paragraph_end != NOT_PARAGRAPH_END && in_index <= l.paragraph_end)) return {x, y, 0, l.height};
        y += l.height;
    }
    // Reached only when there are no lines at all.
    return {0, y, 0, 0};
}

rect text_layout::block_box(double in_box_width, double in_box_height, h_align in_h, v_align in_v) const {
    double left = in_box_width, right = 0;
    for (const line& l : lines_) {
        // Blank lines do not widen the box, but height() below still counts them.
        if (l.width <= 0) continue;
        const double x = line_left(l, in_box_width, in_h);
        // Centred lines of 40 and 60 in a box of 100 start at 30 and 20 and end at 70 and 80, so
        // the result is 60 wide from x 20.
        left = std::min(left, x);
        right = std::max(right, x + l.width);
    }
    if (right <= left) return {};
    return {left, block_top(in_box_height, in_v), right - left, height()};
}

template <class each_fn>
void text_layout::for_each_inked(double in_box_width, double in_box_height, h_align in_h, v_align in_v,
                                 each_fn&& in_each) const {
    double y = block_top(in_box_height, in_v);
    for (const line& l : lines_) {
        double x = line_left(l, in_box_width, in_h);
        double baseline = y + l.ascent;
        for (const glyph& g : l.glyphs) {
            // A false from in_each ends the whole walk, not just this line. Skipped glyphs still
            // move the pen.
            if (g.font && !is_blank(g) && !in_each(g, x, baseline)) return;
            x += g.advance;
        }
        y += l.height;
    }
}

void text_layout::paint(bitmap& io_target, h_align in_h, v_align in_v) const {
    for_each_inked(io_target.width(), io_target.height(), in_h, in_v, [&](const glyph& in_g, double in_x, double in_baseline) {
        in_g.font->draw_glyph(in_g.code_point, io_target, in_x, in_baseline);
        return true;
    });
}

bool text_layout::place(double in_box_width, double in_box_height, h_align in_h, v_align in_v,
                        std::vector<glyph_quad>& out_quads) const {
    out_quads.clear();
    bool all_placed = true;
    for_each_inked(in_box_width, in_box_height, in_h, in_v, [&](const glyph& in_g, double in_x, double in_baseline) {
        glyph_quad q;
        // Overwritten for each glyph, which works because the walk stops at the first false.
        all_placed = in_g.font->place_glyph(in_g.code_point, in_x, in_baseline, q);
        // A glyph placed without a sheet has nothing to draw and gets no quad.
        if (all_placed && q.sheet) out_quads.push_back(q);
        return all_placed;
    });
    // All or nothing: quads gathered before the failure are dropped, so the caller never gets part
    // of a text.
    if (!all_placed) out_quads.clear();
    return all_placed;
}

}  // namespace rt
