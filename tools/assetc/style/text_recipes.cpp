#include "recipes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace assetc::style {
namespace {

constexpr std::array<std::string_view, 16> DIGIT_CHARS{"0", "1", "2", "3", "4", "5", "6", "7",
                                                       "8", "9", "G", "x", "+", ",", "%", "/"};

// Every glyph of a bitmap font takes its size and baseline from these, so a
// number built from separate textures lines up.
constexpr std::string_view DIGIT_REFERENCE = "0123456789G%";
// Letters reach from the tallest ascender to the lowest descender, so the
// reference holds both ends.
constexpr std::string_view GLYPH_REFERENCE = "Hbdfhklgjpqy()[]{}|";

// One UTF-8 code point, judged by its lead byte and length.
bool is_one_character(const std::string& in_text) {
    if (in_text.empty()) return false;
    const unsigned char lead = static_cast<unsigned char>(in_text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
    return length == in_text.size();
}

}

void draw_digit(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    std::string glyph = in_params.get_text("char");
    if (std::find(DIGIT_CHARS.begin(), DIGIT_CHARS.end(), glyph) == DIGIT_CHARS.end()) {
        in_params.fail("\"char\" must be one of 0-9 G x + , % /, not \"" + glyph + "\"");
        return;
    }
    text_look look;
    look.fill = in_params.get_colour("color", "white");
    look.outline = in_params.get_colour("outline_color", "dark_brown");
    look.outline_width = std::clamp(in_h * 0.08, 1.0, 4.0);
    look.gradient = true;
    if (!draw_outlined_text(in_cr, glyph, 0, 0, in_w, in_h, in_h * 2, look, DIGIT_REFERENCE))
        in_params.fail("the font drew nothing for \"" + glyph + "\"");
}

void draw_glyph(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    std::string glyph = in_params.get_text("char");
    if (!is_one_character(glyph) || glyph == " ") {
        in_params.fail("\"char\" must be one visible character, not \"" + glyph + "\"");
        return;
    }
    text_look look;
    look.fill = in_params.get_colour("color", "white");
    // Without an outline colour the glyph is one plain fill, so a text
    // field's colour tints it evenly.
    look.outline_width = in_params.has("outline_color") ? std::clamp(in_h * 0.06, 1.0, 4.0) : 0;
    look.outline = in_params.get_colour("outline_color", "dark_brown");
    if (!draw_outlined_text(in_cr, glyph, 0, 0, in_w, in_h, in_h * 2, look, GLYPH_REFERENCE))
        in_params.fail("the font drew nothing for \"" + glyph + "\"");
}

void draw_word(cairo_t* in_cr, recipe_params& in_params, double in_w, double in_h) {
    std::string text = in_params.get_text("text");
    if (text.empty()) {
        in_params.fail("a word needs its \"text\"");
        return;
    }
    text_look look;
    look.fill = in_params.get_colour("color", "butter");
    look.outline = in_params.get_colour("outline_color", "dark_brown");
    look.outline_width = in_params.get_number("outline_width", std::clamp(in_h * 0.07, 1.5, 5.0));
    // Without an outline the word is a plain line of text (a story page's
    // line on its panel): a lighter top would only blur it.
    look.gradient = look.outline_width > 0;
    if (!draw_outlined_text(in_cr, text, 0, 0, in_w, in_h, in_params.get_number("text_size", in_h), look))
        in_params.fail("the font drew nothing for \"" + text + "\"");
}

}
