/*
 * Builds a bitmap font from a JSON source: a PNG sheet of glyphs and the XML that describes it.
 * The source is first checked in full and turned into a plan with one recipe per character, so a
 * bad source is refused before anything is drawn. Each glyph is then rendered and trimmed, its
 * metrics are taken from the remaining ink, and the packer gives it a place on the sheet. The
 * baseline is worked out last from where the glyphs end. Results are handed back in memory; no
 * file is written here.
 */
#include "bitmap_font_builder.h"

#include "atlas_packer.h"
#include "bmfont_xml.h"
#include "file_io.h"
#include "texture_source.h"
#include "trimmed_texture.h"

#include "runtime/codec/picture_encoder.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace assetc {

namespace {

using json = nlohmann::ordered_json;

constexpr int MAX_LINE_HEIGHT = 256;
constexpr int MAX_SPACING = 32;

// One character in both forms: the UTF-8 bytes name and draw the glyph, and the code point becomes
// its id and detects duplicates.
struct character {
    std::string text;
    char32_t code = 0;
};

// The characters of UTF-8 text; false when the bytes are not UTF-8.
bool split_characters(const std::string& in_text, std::vector<character>& out_characters) {
    out_characters.clear();
    for (std::size_t at = 0; at < in_text.size();) {
        const unsigned char lead = static_cast<unsigned char>(in_text[at]);
        // The high bits of the lead byte give the length. A stray continuation byte, or a lead of
        // 0xF8 and above, gives 0 and is refused on the next line, as is a sequence cut off by the
        // end of the text.
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
        if (length == 0 || at + length > in_text.size()) return false;
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4. For the bytes C3 A9 the lead leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const unsigned char next = static_cast<unsigned char>(in_text[at + i]);
            if (next >> 6 != 0x2) return false;
            code = (code << 6) | (next & 0x3F);
        }
        out_characters.push_back({in_text.substr(at, length), code});
        at += length;
    }
    return true;
}

// A whole number of the font source in [in_min, in_max], or in_default when absent.
bool read_int(const json& in_doc, const char* in_key, int in_default, int in_min, int in_max, int& out_value,
              std::string& out_error) {
    out_value = in_default;
    if (!in_doc.contains(in_key)) return true;
    const json& value = in_doc[in_key];
    // A number written as 8.0 is a float to the JSON library and is refused too. The range is
    // tested before the value is narrowed to int.
    if (!value.is_number_integer() || value.get<long long>() < in_min || value.get<long long>() > in_max) {
        out_error = std::string("\"") + in_key + "\" must be a whole number of " + std::to_string(in_min) + " to " +
                    std::to_string(in_max);
        return false;
    }
    out_value = value.get<int>();
    return true;
}

// A null recipe marks a character that has an advance but no picture; build tests for it with
// is_null.
struct glyph_plan {
    character what;
    json recipe;  // empty for a space
};

struct font_plan {
    std::string face;
    int line_height = 0;
    int size = 0;
    int spacing = 0;
    int space_width = 0;
    std::vector<glyph_plan> glyphs;
};

bool read_plan(const json& in_doc, font_plan& out_plan, std::string& out_error) {
    if (!in_doc.is_object() || !in_doc.contains("face") || !in_doc["face"].is_string() ||
        in_doc["face"].get<std::string>().empty()) {
        out_error = "needs a \"face\" name";
        return false;
    }
    out_plan.face = in_doc["face"].get<std::string>();
    if (!in_doc.contains("line_height")) {
        out_error = "needs a \"line_height\"";
        return false;
    }
    // line_height must be read first, as the other defaults derive from it: a height of 40 gives
    // size 40, cell width 40 and space width 10. The || chain guarantees that order and stops at
    // the first bad value.
    int cell_width = 0;
    if (!read_int(in_doc, "line_height", 0, 8, MAX_LINE_HEIGHT, out_plan.line_height, out_error) ||
        !read_int(in_doc, "size", out_plan.line_height, 1, MAX_LINE_HEIGHT, out_plan.size, out_error) ||
        !read_int(in_doc, "cell_width", out_plan.line_height, 1, 2 * MAX_LINE_HEIGHT, cell_width, out_error) ||
        !read_int(in_doc, "spacing", 0, -MAX_SPACING, MAX_SPACING, out_plan.spacing, out_error) ||
        !read_int(in_doc, "space_width", out_plan.line_height / 4, 0, 2 * MAX_LINE_HEIGHT, out_plan.space_width,
                  out_error))
        return false;
    const json style = in_doc.contains("style") ? in_doc["style"] : json::object();
    if (!style.is_object() || !in_doc.contains("glyphs") || !in_doc["glyphs"].is_array()) {
        out_error = "needs \"glyphs\", a list of {\"chars\": \"...\"} groups, and \"style\" must be an object";
        return false;
    }

    // Shared by the groups, so a character repeated in a later group is caught as well.
    std::set<char32_t> seen;
    for (const json& group : in_doc["glyphs"]) {
        std::vector<character> characters;
        if (!group.is_object() || !group.contains("chars") || !group["chars"].is_string() ||
            !split_characters(group["chars"].get<std::string>(), characters) || characters.empty()) {
            out_error = "every glyph group needs \"chars\", a text of one or more characters";
            return false;
        }
        int width = 0;
        if (!read_int(group, "width", cell_width, 1, 2 * MAX_LINE_HEIGHT, width, out_error)) return false;
        // Keys of the group override those of the common style. "chars" and "width" are consumed
        // here and kept out of the recipe.
        json recipe = style;
        for (const auto& [key, value] : group.items())
            if (key != "chars" && key != "width") recipe[key] = value;
        // Set after the merge, so it replaces a "size" from the style or the group. Every cell is
        // a full line high, which makes the vertical offsets of the glyphs comparable.
        recipe["size"] = {width, out_plan.line_height};
        for (const character& c : characters) {
            if (!seen.insert(c.code).second) {
                out_error = "the character \"" + c.text + "\" is listed twice";
                return false;
            }
            glyph_plan glyph{c, json()};
            if (c.text != " ") {
                glyph.recipe = recipe;
                glyph.recipe["char"] = c.text;
            }
            out_plan.glyphs.push_back(std::move(glyph));
        }
    }
    if (out_plan.glyphs.empty()) {
        out_error = "lists no glyphs";
        return false;
    }
    return true;
}

}  // namespace

bool bitmap_font_builder::build(const std::string& in_name, const std::filesystem::path& in_source,
                                std::vector<std::uint8_t>& out_png, std::string& out_xml, std::string& out_error) {
    std::optional<std::string> text = read_text_file(in_source);
    // With exceptions turned off, bad JSON comes back as a discarded value, which is tested below
    // before the plan is read.
    const json doc = text ? json::parse(*text, nullptr, false) : json();
    font_plan plan;
    if (!text || doc.is_discarded() || !read_plan(doc, plan, out_error)) {
        out_error = in_source.string() + ": " + (!text ? "cannot be read" : doc.is_discarded() ? "not JSON" : out_error);
        return false;
    }

    bmfont_xml font;
    font.face = plan.face;
    font.size = plan.size;
    font.line_height = plan.line_height;
    font.page_file = in_name + ".png";
    std::vector<trimmed_texture> drawn;
    // Maps each drawn picture to its entry in font.chars, since spaces have an entry but no
    // picture. For "A", space, "B" it holds 0 and 2.
    std::vector<std::size_t> drawn_char;
    for (const glyph_plan& glyph : plan.glyphs) {
        bmfont_char c;
        c.id = glyph.what.code;
        c.x_advance = plan.space_width;
        if (!glyph.recipe.is_null()) {
            texture_source source;
            source.name = glyph.what.text;
            source.recipe = glyph.recipe;
            rt::bitmap picture;
            if (!source.render(picture, out_error)) {
                out_error = in_source.string() + ": " + out_error;
                return false;
            }
            drawn.push_back(trimmed_texture::trim(glyph.what.text, picture));
            drawn_char.push_back(font.chars.size());
            const trimmed_texture& ink = drawn.back();
            c.width = ink.pixels.width();
            c.height = ink.pixels.height();
            // Half of the spacing goes before the ink and the rest after it through the advance:
            // spacing 3 gives an offset of 1 and an advance of width + 3.
            c.x_offset = plan.spacing / 2;
            // The offset restores the rows trimmed above the ink: a frame_y of -5 puts the glyph 5
            // rows below the top of the line.
            c.y_offset = -ink.frame_y;
            // The advance follows the trimmed ink, not the cell, so the width in the source limits
            // the drawing without setting the distance between letters.
            c.x_advance = c.width + plan.spacing;
        }
        font.chars.push_back(c);
    }

    std::vector<pack_rect> sizes;
    for (const trimmed_texture& ink : drawn) sizes.push_back({0, 0, ink.pixels.width(), ink.pixels.height()});
    sheet_layout layout;
    // A font of nothing but a space has nothing to pack; its layout stays 0x0 and the sheet
    // becomes a single pixel.
    if (!drawn.empty() && !atlas_packer::pack(in_name, sizes, layout, out_error)) return false;
    rt::bitmap sheet(std::max(1, layout.width), std::max(1, layout.height));
    std::map<int, int> bottoms;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        bmfont_char& c = font.chars[drawn_char[i]];
        c.x = layout.places[i].x;
        c.y = layout.places[i].y;
        sheet.copy_pixels(drawn[i].pixels, 0, 0, c.width, c.height, c.x, c.y);
        // Counts how many glyphs end at each row, measured from the top of the line.
        ++bottoms[c.y_offset + c.height];
    }
    // Most glyphs rest on the baseline; the few that reach below it
    // (descenders, commas) do not outvote them.
    int votes = 0;
    // Stays at the line height when nothing was drawn. With 20 glyphs ending at row 30 and 5 at
    // row 38 the base is 30. The map runs from the smallest row up and only a higher count
    // replaces the choice, so a tie goes to the upper row.
    font.base = plan.line_height;
    for (const auto& [bottom, count] : bottoms)
        if (count > votes) {
            votes = count;
            font.base = bottom;
        }
    font.scale_w = sheet.width();
    font.scale_h = sheet.height();

    std::optional<std::vector<std::uint8_t>> png = rt::picture_encoder::png(sheet);
    if (!png) {
        out_error = in_source.string() + ": the sheet cannot be encoded as PNG";
        return false;
    }
    // The outputs are touched only here, after the last step that can fail.
    out_png = std::move(*png);
    out_xml = font.write();
    return true;
}

}  // namespace assetc
