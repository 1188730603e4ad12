/*
 * Checks that a list of font faces comes back unchanged from an encoded package, that faces
 * without a name or bytes are not encoded, and that a damaged package yields a reason and no
 * faces.
 */
#include "runtime/text/font_pack.h"

#include <gtest/gtest.h>

namespace {

std::vector<rt::font_pack_face> two_faces() {
    // The bytes are a pattern, not a font: 31 times the index modulo 251 gives 0, 31, 62 and so
    // on, and repeats after 251 bytes. The second face has index 1, so an index dropped on the way
    // would show.
    std::vector<std::uint8_t> ttf(5000);
    for (std::size_t i = 0; i < ttf.size(); ++i) ttf[i] = static_cast<std::uint8_t>(i * 31 % 251);
    return {{"nanumgothic", 0, ttf}, {"mingliu", 1, {1, 2, 3}}};
}

TEST(font_pack, round_trip_keeps_names_face_indices_and_bytes) {
    const std::vector<std::uint8_t> pack = rt::font_pack::encode(two_faces());
    ASSERT_FALSE(pack.empty());
    std::vector<rt::font_pack_face> faces;
    std::string error;
    ASSERT_TRUE(rt::font_pack::decode(pack.data(), pack.size(), faces, error)) << error;
    const std::vector<rt::font_pack_face> expected = two_faces();
    ASSERT_EQ(faces.size(), expected.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        EXPECT_EQ(faces[i].name, expected[i].name);
        EXPECT_EQ(faces[i].face_index, expected[i].face_index);
        EXPECT_EQ(faces[i].file_bytes, expected[i].file_bytes);
    }
}

TEST(font_pack, refuses_to_encode_faces_without_name_or_bytes) {
    EXPECT_TRUE(rt::font_pack::encode({}).empty());
    EXPECT_TRUE(rt::font_pack::encode({{"", 0, {1}}}).empty());
    EXPECT_TRUE(rt::font_pack::encode({{"a", 0, {}}}).empty());
}

TEST(font_pack, damaged_packages_are_refused_with_a_reason) {
    const std::vector<std::uint8_t> good = rt::font_pack::encode(two_faces());
    // Offsets follow the header: version at 4, face count at 6, first face at 8. The name
    // "nanumgothic" takes 11 bytes, which puts the raw size at 8 + 2 + 11 + 4 = 25.
    auto with = [&](std::size_t in_at, std::uint8_t in_value) {
        std::vector<std::uint8_t> out = good;
        out[in_at] = in_value;
        return out;
    };
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(0);
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"bad magic", with(1, 'x')},
        {"unknown version", with(4, 2)},
        {"no faces", with(6, 0)},
        {"more faces than stored", with(6, 3)},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
        {"trailing bytes", trailing},
        // Raw size of the first face (after magic, version, count, name length, name, face index).
        {"raw size disagrees with the stream", with(8 + 2 + 11 + 4, 0x77)},
    };
    for (const auto& [what, bytes] : cases) {
        std::vector<rt::font_pack_face> faces;
        std::string error;
        EXPECT_FALSE(rt::font_pack::decode(bytes.data(), bytes.size(), faces, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
        // With trailing bytes both faces are whole and the fault lies after them, yet none may be
        // handed out.
        EXPECT_TRUE(faces.empty()) << what;
    }
}

}  // namespace
