/*
 * Builds skeleton packs and loads them back through the runtime, from the JSON and the sheet to a
 * posed armature. One test steps a whole animation and checks its bounds, one expects faulty
 * sources to be refused, and one compares skeletons that share a sheet with the same skeletons
 * packed alone. Tests that pose an armature first reset the loop to a stepped clock and then move
 * the armature only through advance_sec().
 */
#include "skeleton_builder.h"

#include "file_io.h"
#include "scratch_dir.h"

#include "runtime/core/loop.h"
#include "runtime/render/headless_renderer.h"
#include "runtime/render/painter.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/skeleton/armature.h"
#include "runtime/skeleton/skeleton_data.h"
#include "runtime/skeleton/skeleton_pack.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

namespace fs = std::filesystem;
using assetc_test::scratch_dir;

// Gives nothing both when the file cannot be read and when its bytes are not a valid pack, so a
// caller cannot tell the two apart.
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
    // Only the first animation is played and measured.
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
        // The box is measured before each step, so the first pass sees the pose right after play()
        // and the last one the pose at the full duration. A duration of 24 frames, for example,
        // gives 49 poses.
        const rt::rect box = armature.bounds_in(&armature);
        // An armature that shows nothing could satisfy the limits below with an empty box, so some
        // width is required first.
        ASSERT_GT(box.width, 0) << "frame " << frame;
        EXPECT_GE(box.x, 0) << "frame " << frame;
        EXPECT_GE(box.y, 0) << "frame " << frame;
        EXPECT_LE(box.x + box.width, 150) << "frame " << frame;
        EXPECT_LE(box.y + box.height, 152) << "frame " << frame;
        // The loop counts in frames but the armature advances in seconds, so half a frame is
        // divided by the authored frame rate.
        armature.advance_sec(0.5 / rt::armature::AUTHORED_FPS);
    }
}

TEST(skeleton_builder, refuses_data_the_game_could_not_use) {
    const std::string part = R"({"parts/dot": {"size": [8, 8], "recipe": "rect"}})";
    // Gives the data and its single armature the same name and hangs one texture on a bone "b".
    // Each raw string ends right after a JSON quote, so the names land inside quotes: "hop" gives
    // {"name": "hop", "armatures": [{"name": "hop", and so on.
    auto skeleton = [](const std::string& in_name, const std::string& in_texture) {
        return R"({"name": ")" + in_name + R"(", "armatures": [{"name": ")" + in_name +
               R"(", "bones": [{"name": "b", "display": {"texture": ")" + in_texture + R"("}}]}]})";
    };
    struct refused_case {
        const char* what;
        std::string json;
        const char* expected;
    };
    // Apart from the text that is not JSON, each source has one fault. "jump" uses a texture that
    // exists, and the missing part stands in data with the right name.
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
        // A refused build must leave no pack behind. The directory is new for each case, so a file
        // found here could only come from this build.
        EXPECT_FALSE(fs::exists(dir.path() / "hop.pack")) << c.what;
    }
}

// Skeletons on one sheet: every pack carries the same sheet, each atlas
// names only its own parts, every part keeps the pixels and the frame it has
// in a pack of its own, and the armature draws the same pixels in its poses.
TEST(skeleton_builder, skeletons_of_a_sheet_group_carry_one_sheet_and_their_own_parts) {
    rt::loop::reset(rt::clock::mode::stepped);
    scratch_dir dir;
    // The same list is passed to every grouped build, so each pack is made with knowledge of all
    // the parts on the common sheet.
    const std::vector<assetc::skeleton_folder> group = {{"balloon", KOLU_SOURCE_DIR "/assets/skeleton/balloon"},
                                                        {"slime", KOLU_SOURCE_DIR "/assets/skeleton/slime"},
                                                        {"c1_chaser", KOLU_SOURCE_DIR "/assets/skeleton/c1_chaser"}};
    // Keeps the decoded sheet beside the atlas, because the pixel comparison at the end reads the
    // bitmap directly.
    struct built {
        rt::skeleton_pack pack;
        std::shared_ptr<rt::texture_atlas> atlas;
        rt::bitmap sheet;
    };
    auto build = [&](const assetc::skeleton_folder& in_skeleton, bool in_grouped) {
        // The two kinds of build write to different names, so the grouped and the single pack of
        // one skeleton can stand in the same directory.
        const fs::path file = dir.path() / (in_skeleton.name + (in_grouped ? ".grouped.pack" : ".pack"));
        std::string error;
        const bool ok = in_grouped ? assetc::skeleton_builder::build(in_skeleton.name, in_skeleton.dir, file, error,
                                                                     "worldmap_test", group)
                                   : assetc::skeleton_builder::build(in_skeleton.name, in_skeleton.dir, file, error);
        // GoogleTest's ASSERT macros return without a value and cannot be used in a lambda that
        // returns one, hence EXPECT.
        EXPECT_TRUE(ok) << error;
        built out{*read_pack(file), nullptr, {}};
        out.sheet = rt::bitmap::decode(out.pack.sheet.data(), out.pack.sheet.size());
        out.atlas = rt::texture_atlas::parse(rt::texture::from_bitmap(out.sheet), out.pack.atlas_xml);
        return out;
    };
    // The armature in a pose, drawn enlarged by the painter as a screen draws it.
    auto drawn = [](const built& in_built, double in_seconds) {
        // Parses the data and makes a new armature on each call, so in_seconds counts from the
        // start of the animation and the poses of earlier calls have no influence.
        std::shared_ptr<const rt::skeleton_data> data = rt::skeleton_data::parse(in_built.pack.json);
        rt::armature armature(data, data->armatures().front(), in_built.atlas);
        // A skeleton without animations is drawn in the pose it has when created.
        if (!data->armatures().front().animations.empty()) armature.play(data->armatures().front().animations.front().name);
        armature.advance_sec(in_seconds);
        rt::headless_renderer out(256, 256);
        rt::painter painter(out);
        painter.begin_frame();
        // Scales by 1.7 and moves the armature's origin to (128, 160) on the 256x256 target. As
        // the scale is not a whole number, sheet pixels do not map one to one to drawn ones.
        armature.render(painter, rt::matrix2d{1.7, 0, 0, 1.7, 128, 160}, 1);
        painter.end_frame();
        return out.pixels();
    };
    const built balloon = build(group[0], true), slime = build(group[1], true);
    // Compares the encoded bytes, so the sheets must be identical and not merely look alike.
    EXPECT_EQ(balloon.pack.sheet, slime.pack.sheet);
    for (const assetc::skeleton_folder& each : group) {
        const built grouped = build(each, true), alone = build(each, false);
        for (double seconds : {0.0, 0.3, 0.71, 1.25}) {
            const rt::bitmap a = drawn(alone, seconds), g = drawn(grouped, seconds);
            // Both pictures come from renderers of the same 256x256 size, so the byte count of one
            // serves for both.
            EXPECT_EQ(0, std::memcmp(a.data(), g.data(), a.byte_size())) << each.name << " at " << seconds << " s";
        }
        ASSERT_TRUE(grouped.atlas && alone.atlas) << each.name;
        // The grouped atlas must list exactly the names of the single one. A part of another
        // skeleton on the shared sheet would show up here as an extra name.
        EXPECT_EQ(grouped.atlas->get_names(), alone.atlas->get_names()) << each.name;
        for (const std::string& name : alone.atlas->get_names()) {
            const auto a = alone.atlas->get_texture(name), g = grouped.atlas->get_texture(name);
            // Sizes must match but positions are not compared, since a part may lie elsewhere on
            // the shared sheet. The asserts also make the loop bounds below valid for both
            // regions.
            ASSERT_EQ(a->region().width, g->region().width) << name;
            ASSERT_EQ(a->region().height, g->region().height) << name;
            EXPECT_EQ(a->frame().has_value(), g->frame().has_value()) << name;
            // Frames are optional. The check above has already reported a frame present on one
            // side only, so offsets are compared just when both exist.
            if (a->frame() && g->frame()) {
                EXPECT_EQ(a->frame()->x, g->frame()->x) << name;
                EXPECT_EQ(a->frame()->y, g->frame()->y) << name;
            }
            // Walks the part by its offset from each region's own corner, so pixel (0, 0) of the
            // part is read at two different sheet positions but must have the same colour.
            for (int y = 0; y < static_cast<int>(a->region().height); ++y)
                for (int x = 0; x < static_cast<int>(a->region().width); ++x)
                    ASSERT_EQ(alone.sheet.pixel(static_cast<int>(a->region().x) + x, static_cast<int>(a->region().y) + y),
                              grouped.sheet.pixel(static_cast<int>(g->region().x) + x, static_cast<int>(g->region().y) + y))
                        << name << " at " << x << ", " << y;
        }
    }
}

}  // namespace
