#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/text/bitmap_font.h"
#include "runtime/text/font_pack.h"
#include "text_fixture.h"
#include "runtime/io/file_read.h"

namespace {

std::vector<std::uint8_t> file_bytes(const std::string& in_path) {
    return rt::read_file(in_path).value_or(std::vector<std::uint8_t>{});
}

TEST(fonts, registration_fails_for_missing_files_and_non_fonts) {
    auto& f = rt::fonts::current();
    // Start from no faces: another case of this program may have registered one.
    f.clear();
    EXPECT_FALSE(f.register_file("nanumgothic", "/no/such/font.ttf"));
    EXPECT_FALSE(f.register_bytes("nanumgothic", {1, 2, 3, 4}));
    EXPECT_FALSE(f.register_pack({'K', 'F', 'P', 'K'}));
    EXPECT_FALSE(f.has("nanumgothic"));
    // With nothing registered a text has nothing to draw with.
    EXPECT_TRUE(f.resolve("nanumgothic", 20, false).empty());
}

TEST(fonts, a_font_package_registers_each_face_under_its_name) {
    auto dir = std::filesystem::temp_directory_path() / ("kolu_fonts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto pack = rt::font_pack::encode({{"nanumgothic", 0, file_bytes(text_test::NANUM_PATH)},
                                       {"mingliu", 0, file_bytes(text_test::WQY_PATH)}});
    ASSERT_FALSE(pack.empty());
    {
        std::ofstream out(dir / "nanum.pack", std::ios::binary);
        out.write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));
    }
    auto& f = rt::fonts::current();
    auto before = f.generation();
    EXPECT_TRUE(f.register_pack_file(dir / "nanum.pack"));
    EXPECT_TRUE(f.has("nanumgothic"));
    EXPECT_TRUE(f.has("mingliu"));
    EXPECT_GT(f.generation(), before);
    EXPECT_FALSE(f.register_pack_file(dir / "missing.pack"));
    std::filesystem::remove_all(dir);
}

TEST(fonts, unknown_names_use_the_default_face_and_missing_glyphs_fall_back_along_the_chain) {
    text_test::register_debian_fonts();
    auto& f = rt::fonts::current();
    auto nanum = f.resolve("nanumgothic", 24, false);
    ASSERT_FALSE(nanum.empty());
    for (const char* name : {"arial", "", "Verdana", "no such font"})
        EXPECT_EQ(nanum.primary(), f.resolve(name, 24, false).primary()) << name;

    // U+4EEC (a simplified Chinese character) is not among NanumGothic's Hanja.
    ASSERT_FALSE(nanum.primary()->has_glyph(U'\u4EEC'));
    rt::sized_font* chinese = nanum.for_glyph(U'\u4EEC');
    EXPECT_NE(nanum.primary(), chinese);
    EXPECT_TRUE(chinese->has_glyph(U'\u4EEC'));
    EXPECT_EQ(nanum.primary(), nanum.for_glyph(U'\uD55C'));  // 한
    EXPECT_EQ(nanum.primary(), nanum.for_glyph(U'A'));

    // A face asked for by name leads its chain.
    auto ming = f.resolve("mingliu", 24, false);
    EXPECT_EQ(chinese, ming.primary());
}

// Every size of a face draws with one font set to that size when a glyph is
// not yet cached: drawing sizes in turn, bold and plain mixed, gives each
// size the metrics and pixels a face opened at that size alone gives.
TEST(fonts, sizes_sharing_a_face_draw_as_a_face_opened_at_that_size_alone) {
    struct drawn {
        double ascent, line_height, advance;
        rt::bitmap picture;
    };
    const auto draw = [](rt::sized_font* in_font, const std::u32string& in_text) {
        drawn out{in_font->ascent(), in_font->line_height(), 0, rt::bitmap(160, 80)};
        for (char32_t cp : in_text) {
            in_font->draw_glyph(cp, out.picture, 4 + out.advance, 50);
            out.advance += in_font->advance(cp);
        }
        return out;
    };
    const std::u32string text = U"\uD55C A\uAE00g";  // 한 A글g
    const std::vector<std::pair<int, bool>> sizes = {{24, false}, {13, true}, {40, false}, {24, true}, {13, false}};

    std::vector<drawn> alone;
    for (auto [px, bold] : sizes) {
        rt::fonts own;
        ASSERT_TRUE(own.register_file(rt::fonts::NANUM_GOTHIC, text_test::NANUM_PATH));
        alone.push_back(draw(own.resolve(rt::fonts::NANUM_GOTHIC, px, bold).primary(), text));
    }

    rt::fonts shared;
    ASSERT_TRUE(shared.register_file(rt::fonts::NANUM_GOTHIC, text_test::NANUM_PATH));
    std::vector<rt::sized_font*> fonts;
    for (auto [px, bold] : sizes) fonts.push_back(shared.resolve(rt::fonts::NANUM_GOTHIC, px, bold).primary());
    // One glyph of each size in turn, so each cache miss follows another size's.
    std::vector<drawn> turns;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        turns.push_back({fonts[i]->ascent(), fonts[i]->line_height(), 0, rt::bitmap(160, 80)});
    for (char32_t cp : text)
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            fonts[i]->draw_glyph(cp, turns[i].picture, 4 + turns[i].advance, 50);
            turns[i].advance += fonts[i]->advance(cp);
        }

    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(std::to_string(sizes[i].first) + (sizes[i].second ? " px bold" : " px"));
        EXPECT_EQ(alone[i].ascent, turns[i].ascent);
        EXPECT_EQ(alone[i].line_height, turns[i].line_height);
        EXPECT_EQ(alone[i].advance, turns[i].advance);
        EXPECT_TRUE(text_test::same_pixels(alone[i].picture, turns[i].picture));
        EXPECT_FALSE(text_test::ink_bounds(turns[i].picture).empty());
    }
    EXPECT_NE(alone[0].advance, alone[2].advance) << "the sizes differ";
    EXPECT_FALSE(text_test::same_pixels(alone[0].picture, alone[3].picture)) << "bold differs from plain";
}

// A face read from its file as glyphs are drawn draws what the same file's
// bytes held in memory draw, a face of a collection included.
TEST(fonts, a_face_read_from_its_file_draws_as_its_bytes_do) {
    const std::u32string text = U"\uD55C A\uAE00g\u4EEC";  // 한 A글g们
    for (const std::string& path : {text_test::NANUM_PATH, text_test::WQY_PATH}) {
        SCOPED_TRACE(path);
        rt::fonts from_file, from_bytes;
        ASSERT_TRUE(from_file.register_file(rt::fonts::NANUM_GOTHIC, path));
        ASSERT_TRUE(from_bytes.register_bytes(rt::fonts::NANUM_GOTHIC, file_bytes(path)));
        for (int px : {13, 24, 40}) {
            rt::sized_font* streamed = from_file.resolve(rt::fonts::NANUM_GOTHIC, px, false).primary();
            rt::sized_font* held = from_bytes.resolve(rt::fonts::NANUM_GOTHIC, px, false).primary();
            ASSERT_TRUE(streamed && held);
            EXPECT_EQ(held->ascent(), streamed->ascent());
            EXPECT_EQ(held->line_height(), streamed->line_height());
            rt::bitmap a(200, 80), b(200, 80);
            double pen_a = 4, pen_b = 4;
            for (char32_t cp : text) {
                streamed->draw_glyph(cp, a, pen_a, 50);
                held->draw_glyph(cp, b, pen_b, 50);
                pen_a += streamed->advance(cp);
                pen_b += held->advance(cp);
            }
            EXPECT_EQ(pen_b, pen_a);
            EXPECT_TRUE(text_test::same_pixels(b, a)) << px;
            EXPECT_FALSE(text_test::ink_bounds(a).empty());
        }
    }
    rt::fonts f;
    EXPECT_FALSE(f.register_file(rt::fonts::NANUM_GOTHIC, "/no/such/font.ttf"));
    EXPECT_FALSE(f.register_file(rt::fonts::NANUM_GOTHIC, "/proc/self/status"));
}

// A package's font kept in a file of the cache draws as its bytes do. The
// file is written once and found again by the next start, a newer font of
// the name replaces it, and where no file can be written the font is held
// in memory and still draws; bytes that are no font leave no file behind.
TEST(fonts, a_cached_font_is_written_once_replaced_by_a_newer_one_and_held_where_it_cannot_be) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kolu_font_cache_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::vector<std::uint8_t> nanum = file_bytes(text_test::NANUM_PATH), wqy = file_bytes(text_test::WQY_PATH);
    const auto cached_files = [&] {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".ttf") out.push_back(entry.path());
        return out;
    };
    const auto drawn = [](rt::fonts& in_fonts) {
        rt::bitmap out(120, 60);
        rt::sized_font* face = in_fonts.resolve(rt::fonts::NANUM_GOTHIC, 24, false).primary();
        if (!face) return out;
        double pen = 4;
        for (char32_t cp : std::u32string(U"\uD55C Ag")) {
            face->draw_glyph(cp, out, pen, 40);
            pen += face->advance(cp);
        }
        return out;
    };

    rt::fonts first, held;
    ASSERT_TRUE(first.register_cached(rt::fonts::NANUM_GOTHIC, nanum, 0, dir));
    ASSERT_TRUE(held.register_bytes(rt::fonts::NANUM_GOTHIC, nanum));
    const std::vector<fs::path> files = cached_files();
    ASSERT_EQ(1u, files.size());
    EXPECT_EQ(nanum, file_bytes(files[0].string()));
    const rt::bitmap from_memory = drawn(held);
    EXPECT_FALSE(text_test::ink_bounds(from_memory).empty());
    EXPECT_TRUE(text_test::same_pixels(from_memory, drawn(first)));

    const fs::file_time_type written = fs::last_write_time(files[0]);
    rt::fonts next_start;
    ASSERT_TRUE(next_start.register_cached(rt::fonts::NANUM_GOTHIC, nanum, 0, dir));
    EXPECT_EQ(files, cached_files());
    EXPECT_EQ(written, fs::last_write_time(files[0])) << "found, not written again";
    EXPECT_TRUE(text_test::same_pixels(from_memory, drawn(next_start)));

    rt::fonts newer;
    ASSERT_TRUE(newer.register_cached(rt::fonts::NANUM_GOTHIC, wqy, 0, dir));
    const std::vector<fs::path> replaced = cached_files();
    ASSERT_EQ(1u, replaced.size());
    EXPECT_EQ(wqy, file_bytes(replaced[0].string()));

    // A folder under a plain file cannot be made.
    { std::ofstream(dir / "plain") << "x"; }
    rt::fonts no_disk;
    ASSERT_TRUE(no_disk.register_cached(rt::fonts::NANUM_GOTHIC, nanum, 0, dir / "plain" / "fonts"));
    EXPECT_TRUE(text_test::same_pixels(from_memory, drawn(no_disk)));

    rt::fonts junk;
    EXPECT_FALSE(junk.register_cached(rt::fonts::MINGLIU, {1, 2, 3, 4}, 0, dir));
    EXPECT_EQ(replaced, cached_files());
    fs::remove_all(dir);
}

TEST(fonts, registering_a_bitmap_font_under_a_face_name_replaces_the_old_one) {
    auto sheet = rt::texture::from_bitmap(rt::bitmap(8, 8, 0xFFFFFFFF));
    auto make = [&](const char* in_advance) {
        std::string xml = std::string(R"(<font><info face="num" size="8"/><common lineHeight="8" base="7"/>)") +
                          R"(<chars><char id="49" x="0" y="0" width="4" height="6" xoffset="0" yoffset="1" xadvance=")" +
                          in_advance + R"("/></chars></font>)";
        std::string error;
        auto font = rt::bitmap_font::parse(sheet, xml, error);
        EXPECT_TRUE(font) << error;
        return font;
    };
    auto& f = rt::fonts::current();
    f.register_bitmap_font(make("5"));
    EXPECT_DOUBLE_EQ(10, f.resolve("num", 16, false).primary()->advance(U'1'));
    f.register_bitmap_font(make("6"));
    EXPECT_DOUBLE_EQ(12, f.resolve("num", 16, false).primary()->advance(U'1'));

    std::string error;
    EXPECT_FALSE(rt::bitmap_font::parse(sheet, "<font><info/></font>", error));
    EXPECT_FALSE(rt::bitmap_font::parse(nullptr, "<font/>", error));
    EXPECT_FALSE(rt::bitmap_font::parse(sheet, "not xml <", error));
}

TEST(fonts, a_bitmap_glyph_reaching_outside_its_sheet_reads_only_the_sheet) {
    // The glyph's rectangle starts 2 pixels left of and above the sheet.
    auto sheet = rt::texture::from_bitmap(rt::bitmap(8, 8, 0xFFFFFFFF));
    std::string xml = R"(<font><info face="edge" size="8"/><common lineHeight="8" base="7"/>)"
                      R"(<chars><char id="49" x="-2" y="-2" width="6" height="6" xadvance="6"/></chars></font>)";
    std::string error;
    auto font = rt::bitmap_font::parse(sheet, xml, error);
    ASSERT_TRUE(font) << error;
    rt::bitmap target(16, 16, 0);
    font->at_size(8)->draw_glyph(U'1', target, 4, 11);
    EXPECT_EQ(0xFFu, target.pixel(7, 7) & 0xFF);
}

}  // namespace
