#pragma once
// A label: text in a box, drawn from a picture of itself that is made again
// only when something that shows changes (text, font, size, box, bold,
// alignment, a newly registered font, or the scale it is shown at). Text
// in bitmap fonts needs no picture: its glyphs are drawn straight from the
// font's sheet, so labels of one font batch together. Lines
// wrap at the box width; when the text still does not fit, it is drawn a
// point smaller, and smaller, until it does, so it is never clipped. The
// picture is made at the pixel scale the node is shown at and drawn back
// at box size, so scaled roots keep the text sharp. The colour tints the
// picture and needs no redraw. Untouchable unless set otherwise. Labels
// given one text_sheet put their pictures in it and batch together.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/display_object.h"
#include <vector>

#include "runtime/render/texture_source.h"
#include "runtime/text/sized_font.h"
#include "runtime/text/text_align.h"
#include "runtime/text/text_sheet.h"

namespace rt {

class font_chain;
class text_layout;

class text_field : public display_object {
public:
    text_field(double in_box_width, double in_box_height, std::string in_text = "", std::string in_font = "",
               double in_size = 12, std::uint32_t in_color = 0x000000, bool in_bold = false);
    // Gives its place in a sheet back.
    ~text_field() override;

    const std::string& text() const { return text_; }
    void set_text(std::string in_text) { text_ = std::move(in_text); }
    const std::string& font_name() const { return font_; }
    void set_font_name(std::string in_font) { font_ = std::move(in_font); }
    // Points, which are design units.
    double font_size() const { return size_; }
    void set_font_size(double in_size) { size_ = in_size; }
    std::uint32_t color() const { return color_; }
    void set_color(std::uint32_t in_rgb) { color_ = in_rgb & 0xFFFFFF; }
    // A rim of that colour round every glyph, in_width box units wide (0:
    // none), so a light text reads on a face of its own lightness. An
    // outlined text bakes its colours into its picture: a colour change then
    // draws it again, and it is never drawn from a font's sheet.
    std::uint32_t outline_color() const { return outline_color_; }
    double outline_width() const { return outline_width_; }
    void set_outline(std::uint32_t in_rgb, double in_width) {
        outline_color_ = in_rgb & 0xFFFFFF;
        outline_width_ = std::max(0.0, in_width);
    }
    bool bold() const { return bold_; }
    void set_bold(bool in_bold) { bold_ = in_bold; }
    rt::h_align h_align() const { return h_align_; }
    void set_h_align(rt::h_align in_align) { h_align_ = in_align; }
    rt::v_align v_align() const { return v_align_; }
    void set_v_align(rt::v_align in_align) { v_align_ = in_align; }

    // On by default; off keeps each "\n" line whole (then shrinking alone makes it fit).
    bool word_wrap() const { return word_wrap_; }
    void set_word_wrap(bool in_wrap) { word_wrap_ = in_wrap; }

    double box_width() const { return box_w_; }
    double box_height() const { return box_h_; }
    void set_box_width(double in_width) { box_w_ = std::max(0.0, in_width); }
    void set_box_height(double in_height) { box_h_ = std::max(0.0, in_height); }
    // Width and height are the box's: setting them resizes the box, not the scale.
    void set_width(double in_width) override { set_box_width(in_width); }
    void set_height(double in_height) override { set_box_height(in_height); }

    // The size the text was last drawn at after shrinking to fit (points).
    double fitted_size() const { return fitted_size_; }
    // Where its lines stood in its box when it was last drawn (box units);
    // empty before its first drawing and for an empty text.
    const rect& lines_box() const { return lines_box_; }
    // The sheet the label's picture goes in from its next drawing on; none: a picture of its own.
    void set_sheet(std::shared_ptr<text_sheet> in_sheet);
    // How many times the text's picture has been made.
    int render_count() const { return render_count_; }
    // Opens the faces the text draws with at the scale it is shown at now
    // (each size it would try while shrinking to fit), so its first
    // drawing opens none; nothing is drawn.
    void open_fonts();
    // open_fonts for every label in the subtree, hidden ones too: a screen
    // calls it once it is built, before its first frame.
    static void open_fonts_below(display_object& in_root);
    // set_sheet for every label in the subtree, hidden ones too: a screen
    // whose labels should batch gives them one sheet once they are made.
    static void set_sheet_below(display_object& in_root, const std::shared_ptr<text_sheet>& in_sheet);
    // Makes the text's picture at the scale it is shown at now, as its next
    // drawing would (nothing when the one it has still fits), so that the
    // first frame that shows it draws no text: for labels a screen knows it
    // is about to show, made in its load step.
    void make_picture_now();

    rect local_bounds() const override { return {0, 0, box_w_, box_h_}; }
    void render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) override;
    void dispose() override;

private:
    // Everything the picture depends on; a change of any part draws it again.
    struct look {
        std::string text, font;
        double size = 0, box_w = 0, box_h = 0, scale = 0;
        bool bold = false, wrap = true;
        rt::h_align h = rt::h_align::left;
        rt::v_align v = rt::v_align::top;
        std::uint64_t font_generation = 0;
        // Only an outlined text's picture holds its colours; 0 otherwise.
        double outline_width = 0;
        std::uint32_t outline_color = 0, fill_color = 0;
        bool operator==(const look&) const = default;
    };
    look wanted_look(double in_scale) const;
    // The shown scale, lowered for boxes too big for one picture.
    double picture_scale(double in_shown_scale) const;
    // The scale the node is shown at now, in pixels per box unit.
    double scale_shown_now() const;
    // The picture for a node shown at in_scale (see picture_scale), made
    // again only when the one it has no longer fits.
    void update_picture(double in_scale);
    // True when nothing but the scale changed and the picture made is close
    // enough to it (a scale tween would otherwise redraw every frame).
    bool picture_still_fits(double in_scale) const;
    // Lays the text out a point smaller at a time until it fits w x h
    // pixels (fitted_size_ tells the size), with the chain it took.
    text_layout fit(const look& in_look, const std::u32string& in_code_points, int in_w, int in_h,
                          font_chain& out_chain);
    void make_picture(const look& in_look);
    void leave_sheet();
    void draw_glyphs(painter& in_painter, const matrix2d& in_to_px, float in_alpha) const;

    std::string text_, font_;
    double size_;
    std::uint32_t color_;
    std::uint32_t outline_color_ = 0;
    double outline_width_ = 0;
    bool bold_;
    bool word_wrap_ = true;
    rt::h_align h_align_ = rt::h_align::left;
    rt::v_align v_align_ = rt::v_align::top;
    double box_w_, box_h_;

    look drawn_;
    bool has_picture_ = false;
    std::shared_ptr<texture_source> picture_;
    // Where the picture is in the sheet's, when it is there.
    std::shared_ptr<text_sheet> sheet_;
    std::optional<rect> sheet_place_;
    // Instead of the picture, for text drawn from a font sheet.
    std::vector<glyph_quad> glyphs_;
    double picture_w_px_ = 0, picture_h_px_ = 0;
    double fitted_size_ = 0;
    rect lines_box_;
    int render_count_ = 0;
};

}  // namespace rt
