/*
 * Renders scenes described in JSON and checks single pixels, so that the order and the box of each
 * layer become visible as red or blue. SVGs and the scene file are written to a scratch directory
 * first, because a layer names its picture relative to the scene. Malformed scenes must be refused
 * with an error that names the scene file and the faulty part.
 */
#include "picture_scene.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

namespace {

using assetc_test::scratch_dir;

constexpr std::uint32_t RED = 0xFF0000FF;
constexpr std::uint32_t BLUE = 0x0000FFFF;

TEST(picture_scene, layers_draw_bottom_to_top_each_in_its_own_box) {
    scratch_dir dir;
    dir.write("back.svg", assetc_test::svg_with_rect(16, 12, 0, 0, 16, 12));
    dir.write("front.svg", assetc_test::svg_with_rect(2, 2, 0, 0, 2, 2, "#0000ff"));
    // The first layer gives neither place nor size and covers the whole picture in red from (0,
    // 0). Drawn in any later position it would hide the blue ones.
    dir.write("scene.json", R"({"size": [16, 12], "layers": [
        {"svg": "back.svg"},
        {"at": [4, 2], "size": [3, 3], "recipe": "rect", "color": "#0000ff"},
        {"svg": "front.svg", "at": [12, 8]}]})");
    rt::bitmap picture;
    std::string error;
    ASSERT_TRUE(assetc::picture_scene::render(dir.path() / "scene.json", picture, error)) << error;
    ASSERT_EQ(picture.width(), 16);
    ASSERT_EQ(picture.height(), 12);
    EXPECT_EQ(picture.pixel(0, 0), RED);
    EXPECT_EQ(picture.pixel(4, 2), BLUE);
    // The recipe's box starts at (4, 2) and is 3x3, so (6, 4) is its last pixel and (7, 5) lies
    // just outside it.
    EXPECT_EQ(picture.pixel(6, 4), BLUE);
    EXPECT_EQ(picture.pixel(7, 5), RED) << "the recipe stays inside its box";
    // The 2x2 picture placed at (12, 8) covers x 12 to 13 and y 8 to 9, so (13, 9) is its last
    // pixel and (11, 9) lies just left of it.
    EXPECT_EQ(picture.pixel(13, 9), BLUE);
    EXPECT_EQ(picture.pixel(11, 9), RED);
}

TEST(picture_scene, refuses_malformed_scenes_naming_the_layer) {
    struct refused_case {
        const char* what;
        const char* json;
        const char* expected;
    };
    // Layers are counted from zero. The recipe without a size follows a valid layer, so its
    // message has to say "layer 1".
    const std::vector<refused_case> cases = {
        {"no size", R"({"layers": []})", "size"},
        {"a picture outside the folder", R"({"size": [4, 4], "layers": [{"svg": "../back.svg"}]})", "layer 0"},
        {"a missing picture", R"({"size": [4, 4], "layers": [{"svg": "gone.svg"}]})", "gone.svg"},
        {"a recipe without a size", R"({"size": [4, 4], "layers": [{"svg": "back.svg"}, {"recipe": "rect"}]})",
         "layer 1"},
        {"an unknown recipe", R"({"size": [4, 4], "layers": [{"size": [2, 2], "recipe": "volcano"}]})", "volcano"},
    };
    for (const refused_case& c : cases) {
        scratch_dir dir;
        // One SVG beside the scene and one above it, which the scene must not reach.
        dir.write("back.svg", assetc_test::svg_with_rect(4, 4, 0, 0, 4, 4));
        // This copy lets layer 0 of the recipe case succeed. The one above the folder really
        // exists, so "../back.svg" is refused for its path and not because the file is absent.
        dir.write("scenes/back.svg", assetc_test::svg_with_rect(4, 4, 0, 0, 4, 4));
        dir.write("scenes/scene.json", c.json);
        rt::bitmap picture;
        std::string error;
        EXPECT_FALSE(assetc::picture_scene::render(dir.path() / "scenes/scene.json", picture, error)) << c.what;
        EXPECT_NE(error.find("scene.json"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
