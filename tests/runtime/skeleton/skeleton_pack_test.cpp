/*
 * Checks that three sections, json, atlas XML and sheet bytes, survive being written to one pack
 * and read back, and that neither side accepts a bad one. The writer answers a refusal with an
 * empty vector and the reader with a result that tests false.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/skeleton/skeleton_pack.h"

namespace {

rt::skeleton_pack sample() {
    rt::skeleton_pack p;
    p.json = R"({"name":"box"})";
    p.atlas_xml = "<TextureAtlas><SubTexture name=\"parts/a\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>";
    // These seven bytes only begin like a PNG, so the round trip holds because the sheet is
    // carried as plain bytes, and the 0 in the middle must not end it.
    p.sheet = {0x89, 'P', 'N', 'G', 0, 255, 7};
    return p;
}

TEST(skeleton_pack, write_then_read_gives_back_every_section) {
    auto bytes = rt::skeleton_pack::write(sample());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(std::string("KSKP"), std::string(bytes.begin(), bytes.begin() + 4));
    auto back = rt::skeleton_pack::read(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(sample().json, back->json);
    EXPECT_EQ(sample().atlas_xml, back->atlas_xml);
    EXPECT_EQ(sample().sheet, back->sheet);
}

TEST(skeleton_pack, writer_refuses_an_empty_section) {
    auto p = sample();
    p.sheet.clear();
    EXPECT_TRUE(rt::skeleton_pack::write(p).empty());
}

TEST(skeleton_pack, reader_refuses_damaged_files) {
    const auto good = rt::skeleton_pack::write(sample());
    struct damage {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Each case spoils one thing in a copy of a good pack; bytes 8 to 11 hold the json size.
    auto with = [&](std::size_t at, std::uint8_t v) {
        auto b = good;
        b[at] = v;
        return b;
    };
    auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(good.begin(), good.begin() + n); };
    auto longer = good;
    longer.push_back(0);
    std::vector<damage> cases = {
        {"empty", {}},
        {"magic", with(0, 'X')},
        {"version", with(4, 2)},
        {"json size past the end", with(11, 0x7F)},
        {"json size zero", [&] { auto b = good; b[8] = b[9] = b[10] = b[11] = 0; return b; }()},
        {"cut inside the header", cut(6)},
        {"cut inside the sheet", cut(good.size() - 1)},
        {"bytes after the sheet", longer},
    };
    for (auto& c : cases) EXPECT_FALSE(rt::skeleton_pack::read(c.bytes)) << c.what;
}

}  // namespace
