#include "skeleton_builder.h"

#include "file_io.h"
#include "scratch_dir.h"

#include "runtime/core/loop.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/skeleton/armature.h"
#include "runtime/skeleton/skeleton_data.h"
#include "runtime/skeleton/skeleton_pack.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using assetc_test::scratch_dir;

std::optional<rt::skeleton_pack> read_pack(const fs::path& in_file) {
    std::optional<std::vector<std::uint8_t>> bytes = assetc::read_file(in_file);
    if (!bytes) return std::nullopt;
    return rt::skeleton_pack::read(*bytes);
}

TEST(skeleton_builder, the_loading_skeleton_packs_and_every_pose_stays_inside_its_150_by_152_box) {
    rt::loop::reset(rt::clock::mode::stepped);
    scratch_dir dir;
    const fs::path pack_file = dir.path() / "loading.pack";
    std::string error;
    ASSERT_TRUE(assetc::skeleton_builder::build("loading", KOLU_SOURCE_DIR "/assets/skeleton/loading", pack_file, error))
        << error;

    std::optional<rt::skeleton_pack> pack = read_pack(pack_file);
    ASSERT_TRUE(pack);
    std::shared_ptr<const rt::skeleton_data> data = rt::skeleton_data::parse(pack->json, &error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->name(), "loading");
    const rt::skeleton_armature_data* armature_data = data->armature("loading");
    ASSERT_NE(armature_data, nullptr);
    ASSERT_FALSE(armature_data->animations.empty());
    const rt::skeleton_animation_data& animation = armature_data->animations.front();
    EXPECT_TRUE(animation.loop);
    ASSERT_GT(animation.duration, 0);

    const rt::bitmap sheet = rt::bitmap::decode(pack->sheet.data(), pack->sheet.size());
    ASSERT_FALSE(sheet.empty());
    std::shared_ptr<rt::texture_atlas> atlas = rt::texture_atlas::parse(rt::texture::from_bitmap(sheet), pack->atlas_xml);
    ASSERT_TRUE(atlas);
    rt::armature armature(data, *armature_data, atlas);
    armature.play(animation.name);
    // Half-frame steps through one whole loop, so the squash, the top of the
    // hop and the stars' largest turn are all seen.
    for (double frame = 0; frame <= animation.duration; frame += 0.5) {
        const rt::rect box = armature.bounds_in(&armature);
        ASSERT_GT(box.width, 0) << "frame " << frame;
        EXPECT_GE(box.x, 0) << "frame " << frame;
        EXPECT_GE(box.y, 0) << "frame " << frame;
        EXPECT_LE(box.x + box.width, 150) << "frame " << frame;
        EXPECT_LE(box.y + box.height, 152) << "frame " << frame;
        armature.advance_sec(0.5 / rt::armature::AUTHORED_FPS);
    }
}

TEST(skeleton_builder, refuses_data_the_game_could_not_use) {
    const std::string part = R"({"parts/dot": {"size": [8, 8], "recipe": "rect"}})";
    auto skeleton = [](const std::string& in_name, const std::string& in_texture) {
        return R"({"name": ")" + in_name + R"(", "armatures": [{"name": ")" + in_name +
               R"(", "bones": [{"name": "b", "display": {"texture": ")" + in_texture + R"("}}]}]})";
    };
    struct refused_case {
        const char* what;
        std::string json;
        const char* expected;
    };
    const std::vector<refused_case> cases = {
        {"not JSON", "{\"name\": ", "hop.json"},
        {"a data name other than the folder's", skeleton("jump", "parts/dot"), "'jump'"},
        {"a part the folder does not draw", skeleton("hop", "parts/missing"), "parts/missing"},
    };
    for (const refused_case& c : cases) {
        scratch_dir dir;
        dir.write("hop/atlas.json", part);
        dir.write("hop/hop.json", c.json);
        std::string error;
        EXPECT_FALSE(assetc::skeleton_builder::build("hop", dir.path() / "hop", dir.path() / "hop.pack", error))
            << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
        EXPECT_FALSE(fs::exists(dir.path() / "hop.pack")) << c.what;
    }
}

}  // namespace
