#pragma once
// Lines of a text laid out with a font chain at one pixel size: "\n" starts
// a line, and a line longer than the box width wraps at its last space
// (Latin) or between any two characters (CJK). A word with no break in it
// stays whole and overflows; the text field then draws smaller.
#include <string>
#include <vector>

#include "runtime/render/bitmap.h"
#include "runtime/render/geometry.h"
#include "runtime/text/font_chain.h"
#include "runtime/text/text_align.h"

namespace rt {

class text_layout {
public:
    struct glyph {
        char32_t code_point = 0;
        sized_font* font = nullptr;
        double advance = 0;
        std::size_t index = 0;  // where the character sits in the laid-out text
    };
    struct line {
        std::vector<glyph> glyphs;
        double width = 0;    // without spaces at its end
        double ascent = 0;
        double height = 0;
        // Set on a paragraph's last line: the index of its "\n" (or the text's end).
        std::size_t paragraph_end = NOT_PARAGRAPH_END;
    };
    static constexpr std::size_t NOT_PARAGRAPH_END = static_cast<std::size_t>(-1);

    // in_max_width <= 0 means no wrapping.
    static text_layout lay_out(const std::u32string& in_text, const font_chain& in_fonts, double in_max_width);

    const std::vector<line>& lines() const { return lines_; }
    double width() const;
    double height() const;
    bool fits(double in_width, double in_height) const;

    // Draws the lines aligned in a box the size of the target picture.
    void paint(bitmap& io_target, h_align in_h, v_align in_v) const;
    // Where paint() would draw each glyph, when every face of the text draws
    // from a sheet; false (and nothing kept) when one rasterises.
    bool place(double in_box_width, double in_box_height, h_align in_h, v_align in_v,
               std::vector<glyph_quad>& out_quads) const;
    // Where a caret standing before the character at in_index sits (after
    // the last one when in_index is past the end): x and y of its top, and
    // the height of its line, in a box of the given size.
    rect caret_at(std::size_t in_index, double in_box_width, double in_box_height, h_align in_h, v_align in_v) const;
    // The rectangle the lines take in a box of the given size, aligned as
    // paint() aligns them (each line as wide as its ink's advance, as tall
    // as its faces' line height); empty without lines.
    rect block_box(double in_box_width, double in_box_height, h_align in_h, v_align in_v) const;

private:
    double line_left(const line& in_line, double in_box_width, h_align in_h) const;
    // Calls in_each(glyph, pen x, baseline) for each glyph with ink, in order.
    template <class each_fn>
    void for_each_inked(double in_box_width, double in_box_height, h_align in_h, v_align in_v, each_fn&& in_each) const;
    double block_top(double in_box_height, v_align in_v) const;
    void finish_line(std::vector<glyph> in_glyphs, const font_chain& in_fonts, std::size_t in_paragraph_end);
    std::vector<line> lines_;
};

}  // namespace rt
