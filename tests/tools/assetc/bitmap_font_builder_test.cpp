/*
 * Builds bitmap fonts from small JSON sources and checks the glyph metrics through the runtime's
 * own parser. The good path decodes the PNG, hands it as a texture to the parser together with the
 * XML, and then looks up single glyphs. The other test feeds faulty sources and expects an error
 * that names both the file and the cause.
 */
#include "bitmap_font_builder.h"

#include "scratch_dir.h"

#include "runtime/render/bitmap.h"
#include "runtime/text/bitmap_font.h"

#include <gtest/gtest.h>

namespace {

using assetc_test::scratch_dir;

TEST(bitmap_font_builder, a_descender_does_not_move_the_baseline_and_a_space_only_advances) {
    scratch_dir dir;
    // The characters cover three kinds of glyph: "a" and "c" rest on the baseline, "g" reaches
    // below it, and the space has no ink and takes its advance from space_width.
    dir.write("small.json", R"({"face": "small", "line_height": 32, "spacing": 2, "space_width": 7,
                               "style": {"recipe": "glyph"}, "glyphs": [{"chars": "acg "}]})");
    std::vector<std::uint8_t> png;
    std::string xml, error;
    ASSERT_TRUE(assetc::bitmap_font_builder::build("small", dir.path() / "small.json", png, xml, error)) << error;
    EXPECT_NE(xml.find("file=\"small.png\""), std::string::npos);

    const rt::bitmap sheet = rt::bitmap::decode(png.data(), png.size());
    std::shared_ptr<rt::bitmap_font> font = rt::bitmap_font::parse(rt::texture::from_bitmap(sheet), xml, error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->line_height(), 32);
    EXPECT_EQ(font->size(), 32);
    const rt::bitmap_font::glyph* a = font->find(U'a');
    const rt::bitmap_font::glyph* c = font->find(U'c');
    const rt::bitmap_font::glyph* g = font->find(U'g');
    const rt::bitmap_font::glyph* space = font->find(U' ');
    ASSERT_TRUE(a && c && g && space);
    // The offset from the top of the line plus the glyph's height gives its lower edge, which must
    // meet the baseline within one pixel.
    EXPECT_NEAR(a->y_offset + a->region.height, font->base(), 1);
    EXPECT_NEAR(c->y_offset + c->region.height, font->base(), 1);
    EXPECT_GT(g->y_offset + g->region.height, font->base() + 3) << "the descender reaches below the baseline";
    // The advance is the width of the glyph's region plus the spacing of 2 from the JSON.
    EXPECT_EQ(a->x_advance, a->region.width + 2);
    EXPECT_TRUE(space->region.empty());
    // The space advances by exactly its space_width of 7, and the spacing of 2 is not added on
    // top.
    EXPECT_EQ(space->x_advance, 7);
}

TEST(bitmap_font_builder, refuses_sources_that_would_make_a_broken_font) {
    struct refused_case {
        const char* what;
        const char* json;
        const char* expected;
    };
    // Where a fault could hide behind another, the rest of the source is complete, as with the
    // repeated "b". That case expects the letter in quotes, because a bare b could turn up in
    // almost any message.
    const std::vector<refused_case> cases = {
        {"not JSON", "{", "not JSON"},
        {"no face", R"({"line_height": 32, "glyphs": [{"chars": "a"}]})", "face"},
        {"no line height", R"({"face": "f", "glyphs": [{"chars": "a"}]})", "line_height"},
        {"a line height too small", R"({"face": "f", "line_height": 2, "glyphs": [{"chars": "a"}]})", "line_height"},
        {"a character twice", R"({"face": "f", "line_height": 32, "style": {"recipe": "glyph"},
                                 "glyphs": [{"chars": "ab"}, {"chars": "b"}]})", "\"b\""},
        {"a group without characters", R"({"face": "f", "line_height": 32, "glyphs": [{"chars": ""}]})", "chars"},
        {"a glyph its recipe cannot draw", R"({"face": "f", "line_height": 32, "style": {"recipe": "digit"},
                                              "glyphs": [{"chars": "Q"}]})", "Q"},
    };
    for (const refused_case& c : cases) {
        // The directory's path depends only on the test and the process, so every case gets the
        // same path. It is removed at the end of each pass and created empty for the next.
        scratch_dir dir;
        dir.write("font.json", c.json);
        std::vector<std::uint8_t> png;
        std::string xml, error;
        EXPECT_FALSE(assetc::bitmap_font_builder::build("font", dir.path() / "font.json", png, xml, error)) << c.what;
        EXPECT_NE(error.find("font.json"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
