/*
 * Builds the atlas "outgame" from a small art folder and reads the written XML, PNG and ATF back
 * to check that they agree. The fixture fills a scratch directory with two SVGs and an atlas.json
 * before a test body runs, and build() turns that folder into the three files named by files_in().
 * The tests then parse the XML, look textures up with find() and compare sheet pixels at the
 * places it gives. The failure test calls SetUp() again for each case, so every case starts from a
 * good folder.
 */
#include "atlas_builder.h"

#include "contact_sheet.h"
#include "file_io.h"
#include "scratch_dir.h"

#include "runtime/render/atf_codec.h"

#include <gtest/gtest.h>


namespace {

using assetc::atlas_builder;
using assetc::atlas_entry;
using assetc::atlas_files;
using assetc::atlas_xml;
using assetc_test::scratch_dir;
using assetc_test::svg_with_rect;

// Only composes paths and creates nothing. For "outgame" the XML and PNG share images/atlas, while
// the .atf goes to images/atf.
atlas_files files_in(const std::filesystem::path& in_dir, const std::string& in_atlas) {
    return {in_dir / "images/atlas" / (in_atlas + ".xml"), in_dir / "images/atlas" / (in_atlas + ".png"),
            in_dir / "images/atf" / (in_atlas + ".atf")};
}

// The pointer points into in_atlas.entries, so it is valid only while that atlas lives unchanged.
// An unknown name gives null, which callers assert against before reading fields.
const atlas_entry* find(const atlas_xml& in_atlas, const std::string& in_name) {
    for (const atlas_entry& entry : in_atlas.entries)
        if (entry.name == in_name) return &entry;
    return nullptr;
}

class atlas_builder_test : public ::testing::Test {
protected:
    void SetUp() override {
        // A hand-drawn texture with a margin, one without, and a recipe entry.
        dir_.write("art/outgame/btn/btn_type3.svg", svg_with_rect(40, 30, 5, 6, 20, 15));
        // The rectangle covers the whole 10x10 picture, so there is no margin to trim and the
        // entry must come out without a frame.
        dir_.write("art/outgame/full.svg", svg_with_rect(10, 10, 0, 0, 10, 10, "#0000ff"));
        dir_.write("art/outgame/atlas.json",
                   R"({"panel/plain": {"size": [50, 40], "recipe": "rect", "color": "#00ff00"}})");
    }

    bool build(std::string& out_error) {
        return atlas_builder::build("outgame", dir_.path() / "art/outgame", files_in(dir_.path() / "out", "outgame"),
                                    out_error);
    }

    scratch_dir dir_;
};

TEST_F(atlas_builder_test, built_atlas_parses_with_every_source_name_and_its_frames) {
    std::string error;
    ASSERT_TRUE(build(error)) << error;
    const atlas_files files = files_in(dir_.path() / "out", "outgame");

    atlas_xml atlas;
    ASSERT_TRUE(atlas_xml::parse(*assetc::read_text_file(files.xml), atlas, error)) << error;
    EXPECT_EQ(atlas.image_path, "outgame.png");
    std::vector<std::string> names;
    for (const atlas_entry& entry : atlas.entries) names.push_back(entry.name);
    // The comparison is sensitive to order as well as content. A name is the path below the source
    // folder without its extension, and recipe entries stand in the same list as drawn files.
    EXPECT_EQ(names, (std::vector<std::string>{"btn/btn_type3", "full", "panel/plain"}));

    const atlas_entry* trimmed = find(atlas, "btn/btn_type3");
    ASSERT_NE(trimmed, nullptr);
    // The 40x30 picture holds a 20x15 rectangle at (5, 6). The sheet keeps only the 20x15 pixels,
    // and the frame records the lost margin as a negative offset (-5, -6) with the full 40x30
    // size.
    EXPECT_EQ(trimmed->width, 20);
    EXPECT_EQ(trimmed->height, 15);
    ASSERT_TRUE(trimmed->has_frame);
    EXPECT_EQ(trimmed->frame_x, -5);
    EXPECT_EQ(trimmed->frame_y, -6);
    EXPECT_EQ(trimmed->frame_width, 40);
    EXPECT_EQ(trimmed->frame_height, 30);
    const atlas_entry* full = find(atlas, "full");
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(full->has_frame);
    EXPECT_EQ(full->width, 10);

    // The PNG and the .atf hold the same sheet, and each texture's pixels are where the XML says.
    const rt::bitmap png = rt::bitmap::load_file(files.png.string());
    const rt::bitmap atf = rt::atf_codec::decode(*assetc::read_file(files.atf));
    // An empty bitmap on both sides would let the pixel loop below pass without comparing
    // anything, so both are checked first.
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(atf.empty());
    ASSERT_EQ(png.width(), atf.width());
    ASSERT_EQ(png.height(), atf.height());
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) ASSERT_EQ(png.pixel(x, y), atf.pixel(x, y)) << x << "," << y;
    const atlas_entry* plain = find(atlas, "panel/plain");
    ASSERT_NE(plain, nullptr);
    // Pixels read as 0xRRGGBBAA. The first and last pixel of the trimmed 20x15 region, at offsets
    // (0, 0) and (19, 14), must both be opaque red, so an error of one pixel in the region's place
    // would show.
    EXPECT_EQ(png.pixel(trimmed->x, trimmed->y), 0xFF0000FFu);
    EXPECT_EQ(png.pixel(trimmed->x + 19, trimmed->y + 14), 0xFF0000FFu);
    EXPECT_EQ(png.pixel(full->x + 9, full->y + 9), 0x0000FFFFu);
    // Offset (25, 20) is the middle of the 50x40 recipe texture.
    EXPECT_EQ(png.pixel(plain->x + 25, plain->y + 20), 0x00FF00FFu);
}

TEST_F(atlas_builder_test, contact_sheet_renders_a_built_atlas) {
    std::string error;
    ASSERT_TRUE(build(error)) << error;
    const std::filesystem::path sheet = dir_.path() / "review/outgame.png";
    ASSERT_TRUE(assetc::contact_sheet::render(files_in(dir_.path() / "out", "outgame").xml, sheet, error)) << error;
    const rt::bitmap picture = rt::bitmap::load_file(sheet.string());
    ASSERT_FALSE(picture.empty());
    // Three textures make a two-by-two grid of cells.
    EXPECT_EQ(picture.width(), 2 * (assetc::contact_sheet::CELL + assetc::contact_sheet::GAP) +
                                   assetc::contact_sheet::GAP);
}

TEST_F(atlas_builder_test, broken_sources_fail_with_a_reason) {
    struct broken_case {
        const char* what;
        const char* file;
        std::string text;
        const char* expected;
    };
    // Each text replaces or adds one file on top of the SetUp() folder. The first case clashes
    // with the existing full.svg, and in the last two 1500-pixel squares need 3000 pixels in one
    // direction, more than a sheet offers.
    const std::vector<broken_case> cases = {
        {"a name with two sources", "art/outgame/atlas.json",
         R"({"full": {"size": [4, 4], "recipe": "rect"}})", "full"},
        {"an entry without a size", "art/outgame/atlas.json", R"({"x": {"recipe": "rect"}})", "size"},
        {"an unknown recipe", "art/outgame/atlas.json", R"({"x": {"size": [4, 4], "recipe": "no_such"}})",
         "no_such"},
        {"an SVG that is not one", "art/outgame/bad.svg", "not svg", "bad.svg"},
        {"textures larger than one sheet", "art/outgame/atlas.json",
         R"({"a": {"size": [1500, 1500], "recipe": "rect"}, "b": {"size": [1500, 1500], "recipe": "rect"}})",
         "atlas 'outgame' does not fit"},
    };
    for (const broken_case& c : cases) {
        // All cases share one scratch directory. Calling SetUp() again restores the good
        // atlas.json that an earlier case overwrote.
        SetUp();
        // SetUp() does not write bad.svg, so it would not clear it either. Left in place, it would
        // make the next case fail for the wrong reason. Removing a file that does not exist is no
        // error.
        std::filesystem::remove(dir_.path() / "art/outgame/bad.svg");
        dir_.write(c.file, c.text);
        std::string error;
        EXPECT_FALSE(build(error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
