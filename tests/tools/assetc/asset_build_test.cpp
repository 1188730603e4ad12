/*
 * Runs the whole asset build over a small source tree in a scratch directory and judges it by what
 * lands on disk and by the error text. The fixture writes a set of sources that builds; a test
 * adds, changes or removes sources, runs the build and then looks at the application directory,
 * the staged files, the names inside resource.zip and the generated C++ source. Several tests run
 * the build again over the same directories, so the outputs of an earlier run are part of what
 * they check. Failing builds must return false with an error that names the culprit.
 */
#include "asset_build.h"

#include "file_io.h"
#include "scratch_dir.h"

#include "runtime/codec/aes_cipher.h"
#include "runtime/codec/raw_inflate.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/font_pack.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace fs = std::filesystem;
using assetc_test::scratch_dir;

// The fixture writes this pair into the settings file, and the table test builds its own cipher
// from it, so both sides have to use the same constants. Each is sixteen characters long, the size
// of an AES-128 key and of the AES block; a build with a shorter key is expected to fail.
constexpr const char* KEY = "0123456789abcdef";
constexpr const char* IV = "fedcba9876543210";

// Entry names of an archive, read from its central directory.
std::set<std::string> archive_names(const fs::path& in_zip) {
    // Call this only after a run that made the archive: the result of the read is used without a
    // check.
    const std::vector<std::uint8_t> zip = *assetc::read_file(in_zip);
    // ZIP numbers are little-endian, low byte first: the bytes 0x2E 0x01 give 0x2E | 0x01 << 8 =
    // 302.
    auto u16 = [&](std::size_t at) { return std::size_t(zip[at] | (zip[at + 1] << 8)); };
    auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    std::set<std::string> out;
    // The end record of a ZIP is 22 bytes long when no archive comment follows it, so it is found
    // by counting back from the end of the file. Its offset 16 holds where the central directory
    // starts. With an archive comment this position would be wrong.
    std::size_t at = u32(zip.size() - 22 + 16);
    // Offset 10 of the end record is the number of entries; the loop trusts that count and does
    // not look at entry signatures.
    for (std::size_t i = 0, count = u16(zip.size() - 22 + 10); i < count; ++i) {
        const std::size_t name_size = u16(at + 28);
        // The name follows the 46 fixed bytes of an entry's header and has no terminator, so its
        // length, read from offset 28, bounds it. Because the names go into a set, two entries of
        // one name would count once.
        out.emplace(zip.begin() + at + 46, zip.begin() + at + 46 + name_size);
        // After the name come an extra field and a comment, both of variable length, and the next
        // header starts behind them. For "data/kolly_stage.json", 21 characters, with neither of
        // the two, the step is 46 + 21 = 67 bytes.
        at += 46 + name_size + u16(at + 30) + u16(at + 32);
    }
    return out;
}

// A complete set of sources that builds as it stands, so that a test states only its difference
// from it. googletest makes a new fixture object for each test, and no test relies on the outputs
// of another.
class asset_build_test : public ::testing::Test {
protected:
    // Also called by hand from the broken-sources test to put the sources back. It overwrites the
    // files it lists but deletes nothing, so files a test added stay until the caller removes
    // them. A source added here also changes the exact archive listing the first test expects.
    void SetUp() override {
        dir_.write("assets/data/stage.json", "{\"rows\": [{\"idx\": 1, \"name\": \"첫 번째\"}]}\n");
        dir_.write("assets/data/world.json", "[1, 2, 3]");
        dir_.write("assets/lang/lang_chn.json", "{\"TXT_OK\": \"확인\"}");
        dir_.write("assets/art/outgame/btn/btn_close.svg", assetc_test::svg_with_rect(20, 20, 2, 2, 16, 16));
        dir_.write("assets/particle/star/particle.pex", "<particleEmitterConfig/>");
        dir_.write("assets/packaged/images/login/logo.png", "logo bytes");
        dir_.write("assets/version.json", "{\"version\": 7}");
        dir_.write("assets/embedded/bg_white.svg", assetc_test::svg_with_rect(4, 4, 0, 0, 4, 4, "#ffffff"));
        dir_.write("config/build_settings.json",
                   std::string("{\"crypto_key\": \"") + KEY + "\", \"crypto_iv\": \"" + IV + "\"}");
        dir_.write("fonts/nanum/NanumGothic.ttf", "nanum font bytes");
        dir_.write("fonts/wqy/wqy-microhei.ttc", "wqy font bytes");
    }

    // Sources and outputs lie in separate folders below the scratch directory. That lets a test
    // delete "app", "work" and "generated" for a build from nothing, or "assets" for new sources,
    // without touching the rest.
    assetc::build_options options() const {
        assetc::build_options out;
        out.source_dir = dir_.path() / "assets";
        out.app_dir = dir_.path() / "app";
        out.work_dir = dir_.path() / "work";
        out.settings_file = dir_.path() / "config/build_settings.json";
        out.embedded_source = dir_.path() / "generated/embedded_data.cpp";
        out.font_root = dir_.path() / "fonts";
        return out;
    }

    // Makes a new builder for each call, so a repeated run in a test starts from the files the
    // last one left, not from a builder object kept in memory.
    bool run(std::string& out_error) const { return assetc::asset_build(options()).run(out_error); }

    // app() is the finished application directory; staged() is the work folder holding the files
    // as they go into the archive. Checking the staged file spares the tests from unpacking
    // resource.zip.
    fs::path app(const std::string& in_relative) const { return dir_.path() / "app" / in_relative; }
    fs::path staged(const std::string& in_relative) const { return dir_.path() / "work/stage" / in_relative; }

    scratch_dir dir_;
};

TEST_F(asset_build_test, makes_the_application_directory) {
    dir_.write("assets/embedded/loading.svg", assetc_test::svg_with_rect(8, 8, 0, 0, 8, 8, "#336699"));
    dir_.write("assets/skeleton/hop/hop.json", R"({"name": "hop", "armatures": [{"name": "hop",
        "bones": [{"name": "b", "display": {"texture": "parts/dot"}}]}]})");
    dir_.write("assets/skeleton/hop/parts/dot.svg", assetc_test::svg_with_rect(4, 4, 0, 0, 4, 4));
    dir_.write("assets/packaged_art/common_popup/common_popup/btn_ok_up.svg", assetc_test::svg_with_rect(8, 4, 0, 0, 8, 4));
    dir_.write("assets/fonts/texture_font_number.json",
               R"({"face": "number_font", "line_height": 16, "style": {"recipe": "digit"}, "glyphs": [{"chars": "1"}]})");
    std::string error;
    ASSERT_TRUE(run(error)) << error;

    // The whole set is compared, so an entry too many fails as well as one missing. The language
    // file, the bitmap font, the packaged logo and the common_popup atlas are left out on purpose:
    // they reach the application by other ways, checked below.
    EXPECT_EQ(archive_names(app("resource.zip")),
              (std::set<std::string>{"archive_manifest.json", "data/kolly_stage.json", "data/kolly_stage_e.json",
                                     "data/kolly_world.json",
                                     "data/kolly_world_e.json", "images/atf/outgame.atf",
                                     "images/atlas/outgame.png", "images/atlas/outgame.xml",
                                     "images/skeleton_anim/hop/hop.pack", "particle/star/particle.pex"}));
    // The settings are copied byte for byte, while the version file is written anew from its
    // value: the space after the colon in the source is gone in the result.
    EXPECT_EQ(assetc::read_text_file(app("settings.json")),
              assetc::read_text_file(dir_.path() / "config/build_settings.json"));
    EXPECT_EQ(assetc::read_text_file(app("version.json")), "{\"version\":7}");
    EXPECT_EQ(assetc::read_text_file(app("images/login/logo.png")), "logo bytes");
    EXPECT_FALSE(fs::exists(staged("images/login/logo.png"))) << "packaged files stay out of the archive";
    // An atlas from packaged_art lands as loose files beside the archive, its three files in one
    // folder, unlike outgame, whose .atf goes to images/atf inside the archive.
    for (const char* file : {"common_popup.xml", "common_popup.png", "common_popup.atf"})
        EXPECT_TRUE(fs::exists(app("images/common_popup/" + std::string(file)))) << file;
    EXPECT_NE(assetc::read_text_file(app("images/common_popup/common_popup.xml"))->find("name=\"btn_ok_up\""),
              std::string::npos);

    const std::string embedded = *assetc::read_text_file(dir_.path() / "generated/embedded_data.cpp");
    // The search text includes the closing quote and the comma, so "kolly_lang_chn" cannot be
    // satisfied by the entry of "kolly_lang_chn_e".
    for (const char* blob : {"kolly_lang_chn", "kolly_lang_chn_e", "bg_white", "loading", "texture_font_number",
                             "texture_font_number_xml"})
        EXPECT_NE(embedded.find("{\"" + std::string(blob) + "\", BLOB_"), std::string::npos) << blob;

    struct font_case {
        const char* pack;
        const char* name;
        const char* bytes;
    };
    // Pack and face names differ from the source file's name: wqy-microhei.ttc comes out as the
    // face "mingliu" in font/mingliu.pack. The font's bytes must come back from the pack
    // unchanged.
    for (const font_case& font : {font_case{"font/nanum.pack", "nanumgothic", "nanum font bytes"},
                                  font_case{"font/mingliu.pack", "mingliu", "wqy font bytes"}}) {
        const std::vector<std::uint8_t> pack = *assetc::read_file(app(font.pack));
        std::vector<rt::font_pack_face> faces;
        ASSERT_TRUE(rt::font_pack::decode(pack.data(), pack.size(), faces, error)) << font.pack << ": " << error;
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_EQ(faces[0].name, font.name);
        EXPECT_EQ(std::string(faces[0].file_bytes.begin(), faces[0].file_bytes.end()), font.bytes);
    }
}

TEST_F(asset_build_test, popup_atlases_go_into_the_archive_below_their_own_folders) {
    dir_.write("assets/popup_art/popups/noti_msg/noti_msg/atlas.json",
               R"({"bg": {"size": [40, 12], "recipe": "panel", "color": "dark_brown"}})");
    dir_.write("assets/popup_art/popups/noti_msg/noti_msg/icon/pic.svg", assetc_test::svg_with_rect(6, 6, 0, 0, 6, 6));
    // The innermost folder is the atlas and gives the file its name; the folders above it only
    // place it. Here that is "reward" below event/daily/reward, hence
    // images/popups/event/daily/reward/reward.xml, while the .atf drops the path and becomes
    // images/atf/reward.atf.
    dir_.write("assets/popup_art/popups/event/daily/reward/reward/box.svg", assetc_test::svg_with_rect(8, 8, 0, 0, 8, 8));
    std::string error;
    ASSERT_TRUE(run(error)) << error;

    const std::set<std::string> names = archive_names(app("resource.zip"));
    for (const char* entry : {"images/popups/noti_msg/noti_msg.xml", "images/popups/noti_msg/noti_msg.png",
                              "images/atf/noti_msg.atf", "images/popups/event/daily/reward/reward.xml",
                              "images/popups/event/daily/reward/reward.png", "images/atf/reward.atf",
                              "images/atlas/outgame.xml"})
        EXPECT_EQ(names.count(entry), 1u) << entry;
    // A folder inside an atlas is part of its texture names, not an atlas of its own.
    EXPECT_EQ(names.count("images/popups/noti_msg/noti_msg/icon.xml"), 0u);
    const std::string xml = *assetc::read_text_file(staged("images/popups/noti_msg/noti_msg.xml"));
    for (const char* texture : {"name=\"bg\"", "name=\"icon/pic\"", "imagePath=\"noti_msg.png\""})
        EXPECT_NE(xml.find(texture), std::string::npos) << texture;

    // Gone from the sources, gone from the archive.
    fs::remove_all(dir_.path() / "assets/popup_art/popups/event");
    // Runs over the work folder of the first build, where the files of the removed atlas were
    // staged, so they must be cleared away rather than packed again. The second check guards
    // against clearing too much.
    ASSERT_TRUE(run(error)) << error;
    EXPECT_EQ(archive_names(app("resource.zip")).count("images/atf/reward.atf"), 0u);
    EXPECT_EQ(archive_names(app("resource.zip")).count("images/atf/noti_msg.atf"), 1u);
}

TEST_F(asset_build_test, drawn_pictures_go_into_the_archive_as_jpeg_and_rebuild_only_when_their_scene_changes) {
    dir_.write("assets/pictures/story/img/1.json",
               R"({"size": [48, 64], "layers": [{"size": [48, 64], "recipe": "story_page", "sky": "dusk"}]})");
    dir_.write("assets/pictures/story/img/2.json",
               R"({"size": [48, 64], "layers": [{"svg": "sky.svg"}, {"at": [8, 8], "size": [30, 50],
                   "recipe": "story_figure", "who": "kolu", "pose": "run"}]})");
    dir_.write("assets/pictures/story/img/sky.svg", assetc_test::svg_with_rect(48, 64, 0, 0, 48, 64, "#336699"));
    std::string error;
    ASSERT_TRUE(run(error)) << error;

    const std::set<std::string> names = archive_names(app("resource.zip"));
    for (const char* entry : {"images/story/img/1.jpg", "images/story/img/2.jpg"}) EXPECT_EQ(names.count(entry), 1u) << entry;
    EXPECT_EQ(names.count("images/story/img/sky.svg"), 0u) << "a scene's own drawings are not shipped";
    const rt::bitmap first = rt::bitmap::decode(*assetc::read_file(staged("images/story/img/1.jpg")));
    EXPECT_EQ(first.width(), 48);
    EXPECT_EQ(first.height(), 64);

    // The two pictures are checked in different ways: an unchanged write time shows that the first
    // was not made again, and different bytes show that the second was.
    const fs::file_time_type first_time = fs::last_write_time(staged("images/story/img/1.jpg"));
    const std::vector<std::uint8_t> second = *assetc::read_file(staged("images/story/img/2.jpg"));
    // Only the colour changes and the text keeps its length, so the file's size alone would not
    // give the change away. The scene file 2.json itself is untouched; the build has to know that
    // it draws this SVG.
    dir_.write("assets/pictures/story/img/sky.svg", assetc_test::svg_with_rect(48, 64, 0, 0, 48, 64, "#ff9900"));
    ASSERT_TRUE(run(error)) << error;
    EXPECT_EQ(fs::last_write_time(staged("images/story/img/1.jpg")), first_time) << "its scene did not change";
    EXPECT_NE(*assetc::read_file(staged("images/story/img/2.jpg")), second) << "the SVG it draws changed";

    // This scene asks for a drawing one folder up, where none lies. The error has to name the
    // scene that asks, not just the drawing.
    dir_.write("assets/pictures/story/img/3.json", R"({"size": [48, 64], "layers": [{"svg": "../sky.svg"}]})");
    EXPECT_FALSE(run(error));
    EXPECT_NE(error.find("3.json"), std::string::npos) << error;
}

// The scene's file name chooses the format: without ".json", "tile1.png.json" already ends in
// ".png" and stays a PNG, while "1.json" of the test above becomes "1.jpg".
TEST_F(asset_build_test, a_picture_scene_named_png_keeps_its_transparency) {
    // Pictures shown over other art (a tile kind's picture on a result
    // screen) need the see-through corners a JPEG cannot keep.
    dir_.write("assets/pictures/overview_img/tile/normal/tile1.png.json",
               R"({"size": [54, 54], "layers": [{"size": [54, 54], "recipe": "tile_creature", "kind": "cake"}]})");
    std::string error;
    ASSERT_TRUE(run(error)) << error;
    const std::set<std::string> names = archive_names(app("resource.zip"));
    EXPECT_EQ(names.count("images/overview_img/tile/normal/tile1.png"), 1u);
    EXPECT_EQ(names.count("images/overview_img/tile/normal/tile1.jpg"), 0u);
    const std::vector<std::uint8_t> bytes = *assetc::read_file(staged("images/overview_img/tile/normal/tile1.png"));
    ASSERT_GT(bytes.size(), 8u);
    // A PNG file starts with one non-text byte followed by the letters PNG, so characters 1 to 3
    // are compared. This proves the content is PNG and not a JPEG under a PNG name.
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    const rt::bitmap picture = rt::bitmap::decode(bytes);
    ASSERT_EQ(picture.width(), 54);
    // The lowest byte of a pixel is its alpha: 0 is fully see-through, 255 solid. One corner and a
    // point near the middle of the 54 by 54 picture are enough to tell a kept background from a
    // filled one.
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFu, 0u) << "the corner stays see-through";
    EXPECT_GT(picture.pixel(27, 30) & 0xFFu, 200u) << "the creature is drawn";
}

// Atlases share the flat folder images/atf, where only the last folder name counts, so
// popups/a/box and popups/b/box would both become box.atf. The build must refuse this instead of
// letting one replace the other.
TEST_F(asset_build_test, two_atlases_of_one_name_fail_the_build_naming_both) {
    struct clash_case {
        const char* what;
        const char* first;
        const char* second;
    };
    const std::vector<clash_case> cases = {
        {"two popups", "assets/popup_art/popups/a/box", "assets/popup_art/popups/b/box"},
        {"a popup and an atlas of art", "assets/art/outgame", "assets/popup_art/popups/shop/outgame"},
    };
    for (const clash_case& c : cases) {
        // Without this the two "box" atlases of the first case would still clash in the second,
        // and that build would fail for the wrong reason.
        fs::remove_all(dir_.path() / "assets/popup_art");
        dir_.write(std::string(c.first) + "/one.svg", assetc_test::svg_with_rect(4, 4, 0, 0, 4, 4));
        dir_.write(std::string(c.second) + "/two.svg", assetc_test::svg_with_rect(4, 4, 0, 0, 4, 4));
        std::string error;
        EXPECT_FALSE(run(error)) << c.what;
        // Both folders must appear in the error, since either one may be the one to rename.
        for (const char* folder : {c.first, c.second})
            EXPECT_NE(error.find(folder), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(asset_build_test, enciphered_tables_decipher_back_to_the_plain_ones) {
    std::string error;
    ASSERT_TRUE(run(error)) << error;
    const rt::aes_cipher cipher(KEY, IV);
    for (const char* name : {"stage", "world"}) {
        const std::optional<std::string> plain = assetc::read_text_file(staged("data/kolly_" + std::string(name) + ".json"));
        const std::optional<std::string> enciphered =
            assetc::read_text_file(staged("data/kolly_" + std::string(name) + "_e.json"));
        ASSERT_TRUE(plain && enciphered) << name;
        // The plain table is staged byte for byte, with its spaces and line end. Both sides are
        // optional texts, and the one on the left is known to be there from the check above.
        EXPECT_EQ(plain, assetc::read_text_file(dir_.path() / "assets/data" / (std::string(name) + ".json")));
        // Guards against a build that writes the plain text under the "_e" name.
        EXPECT_NE(*enciphered, *plain);
        EXPECT_EQ(cipher.decrypt(*enciphered), *plain) << name;
    }
}

TEST_F(asset_build_test, rebuilds_only_what_changed_and_removes_what_is_gone) {
    std::string error;
    ASSERT_TRUE(run(error)) << error;
    // Write times taken after the first build are the measure for the later ones: an equal time
    // means the file was left alone, a different one that it was written again.
    const fs::file_time_type stage_time = fs::last_write_time(staged("data/kolly_stage.json"));
    const fs::file_time_type zip_time = fs::last_write_time(app("resource.zip"));
    const fs::file_time_type font_time = fs::last_write_time(app("font/nanum.pack"));

    ASSERT_TRUE(run(error)) << error;
    EXPECT_EQ(fs::last_write_time(app("resource.zip")), zip_time) << "nothing changed, nothing rewritten";
    EXPECT_EQ(fs::last_write_time(app("font/nanum.pack")), font_time);

    dir_.write("assets/data/world.json", "[4]");
    dir_.write("assets/embedded/loading.json", R"({"size": [4, 4], "layers": [{"svg": "sky.svg"}]})");
    dir_.write("assets/embedded/sky.svg", assetc_test::svg_with_rect(4, 4, 0, 0, 4, 4, "#0000ff"));
    ASSERT_TRUE(run(error)) << error;
    // Kept to compare with the next build, in which nothing but the colour in sky.svg differs. The
    // scene loading.json stays the same, so a build that watched only the scene would leave the
    // generated source as it was.
    const std::string blue = *assetc::read_text_file(dir_.path() / "generated/embedded_data.cpp");
    dir_.write("assets/embedded/sky.svg", assetc_test::svg_with_rect(4, 4, 0, 0, 4, 4, "#00ff00"));
    ASSERT_TRUE(run(error)) << error;
    EXPECT_NE(*assetc::read_text_file(dir_.path() / "generated/embedded_data.cpp"), blue)
        << "a picture a scene draws is one of the embedded step's inputs";
    EXPECT_EQ(assetc::read_text_file(staged("data/kolly_world.json")), "[4]");
    // Still the time of the first build, four builds ago by now, although the table next to it was
    // rebuilt.
    EXPECT_EQ(fs::last_write_time(staged("data/kolly_stage.json")), stage_time);
    EXPECT_NE(fs::last_write_time(app("resource.zip")), zip_time);

    // One removed source of each sort: a table, which has a plain and an enciphered output in the
    // stage, and a packaged file, which was copied straight into the application directory. Both
    // places have to be cleaned.
    fs::remove(dir_.path() / "assets/data/world.json");
    fs::remove(dir_.path() / "assets/packaged/images/login/logo.png");
    ASSERT_TRUE(run(error)) << error;
    EXPECT_FALSE(fs::exists(staged("data/kolly_world.json")));
    EXPECT_FALSE(fs::exists(staged("data/kolly_world_e.json")));
    EXPECT_FALSE(fs::exists(app("images/login/logo.png")));
    EXPECT_EQ(archive_names(app("resource.zip")).count("data/kolly_world.json"), 0u);
    EXPECT_EQ(archive_names(app("resource.zip")).count("data/kolly_stage.json"), 1u);
}

TEST_F(asset_build_test, a_skeleton_may_name_the_place_of_its_pack) {
    // "pack" is a path below images/skeleton_anim without its ending: "character/hop1" gives
    // character/hop1.pack. It takes the place of the default Hop/Hop.pack, which must not be made
    // as well.
    dir_.write("assets/skeleton/Hop/Hop.json", R"({"name": "Hop", "pack": "character/hop1", "armatures": [{"name": "Hop",
        "bones": [{"name": "b", "display": {"texture": "parts/dot"}}]}]})");
    dir_.write("assets/skeleton/Hop/parts/dot.svg", assetc_test::svg_with_rect(4, 4, 0, 0, 4, 4));
    std::string error;
    ASSERT_TRUE(run(error)) << error;
    EXPECT_EQ(1u, archive_names(app("resource.zip")).count("images/skeleton_anim/character/hop1.pack"));
    EXPECT_FALSE(fs::exists(staged("images/skeleton_anim/Hop/Hop.pack")));

    // A place that climbs out of the folder, an absolute path and an empty name are refused, so a
    // pack cannot be written outside its folder or without a name.
    for (const char* place : {"../hop1", "/tmp/hop1", ""}) {
        dir_.write("assets/skeleton/Hop/Hop.json", std::string(R"({"name": "Hop", "pack": ")") + place +
                                                       R"(", "armatures": [{"name": "Hop", "bones": []}]})");
        EXPECT_FALSE(run(error)) << place;
        EXPECT_NE(error.find("Hop.json"), std::string::npos) << place << ": " << error;
    }
}

TEST_F(asset_build_test, broken_sources_fail_the_build_naming_the_file) {
    struct broken_case {
        const char* what;
        const char* file;
        const char* text;
        const char* expected;
    };
    // The last column is a piece of text the error must contain. Mostly it is the file's name; for
    // the short key it is the name of the setting, which tells more than the file would.
    const std::vector<broken_case> cases = {
        {"a table that is not JSON", "assets/data/world.json", "[1, 2,", "world.json"},
        {"a table with trailing text", "assets/data/world.json", "[1] [2]", "world.json"},
        {"a language file that is not an object", "assets/lang/lang_chn.json", "[]", "lang_chn.json"},
        {"skeleton data that is not JSON", "assets/skeleton/hop/hop.json", "{\"name\":", "hop.json"},
        {"a bitmap font that is not JSON", "assets/fonts/texture_font_arial.json", "{", "texture_font_arial.json"},
        {"a version that is not a number", "assets/version.json", "{\"version\": \"7\"}", "version.json"},
        {"a key of the wrong length", "config/build_settings.json",
         "{\"crypto_key\": \"short\", \"crypto_iv\": \"fedcba9876543210\"}", "crypto_key"},
    };
    // Each case starts from the fixture's sources alone, so a broken file
    // that only one case adds does not linger into the next.
    auto fresh_sources = [&] {
        fs::remove_all(dir_.path() / "assets");
        // Only "assets" is deleted, yet the settings file that a case breaks is repaired too,
        // because SetUp writes it again.
        SetUp();
    };
    for (const broken_case& c : cases) {
        fresh_sources();
        dir_.write(c.file, c.text);
        std::string error;
        EXPECT_FALSE(run(error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
    // Fixed sources build again after a failure.
    fresh_sources();
    // This run uses the work folder the failed builds left behind, so it also shows that a failure
    // leaves nothing there that blocks a good build.
    std::string error;
    EXPECT_TRUE(run(error)) << error;
}

TEST_F(asset_build_test, two_full_builds_of_the_same_sources_are_byte_identical) {
    // Enough steps with drawn text that the workers finish them in varying orders.
    for (const char* atlas : {"alpha", "beta", "gamma", "delta"}) {
        dir_.write("assets/art/" + std::string(atlas) + "/atlas.json",
                   R"({"title": {"size": [60, 24], "recipe": "word", "text": "확인 OK", "color": "gold"},
                       "chip": {"size": [24, 24], "recipe": "badge", "text": "7"},
                       "pal": {"size": [40, 40], "recipe": "creature"}})");
        dir_.write("assets/pictures/story/" + std::string(atlas) + ".json",
                   R"({"size": [48, 64], "layers": [{"size": [48, 64], "recipe": "story_page", "sky": "dusk"}]})");
    }
    std::string error;
    ASSERT_TRUE(run(error)) << error;
    const std::vector<std::uint8_t> archive = *assetc::read_file(app("resource.zip"));
    const std::string embedded = *assetc::read_text_file(dir_.path() / "generated/embedded_data.cpp");

    // Removing the outputs and the work folder forces each step to run again; otherwise the second
    // build could keep the first one's files and the comparison would prove nothing.
    for (const char* made : {"app", "work", "generated"}) fs::remove_all(dir_.path() / made);
    ASSERT_TRUE(run(error)) << error;
    // Compared inside EXPECT_TRUE so that a difference does not print archive bytes into the test
    // log.
    EXPECT_TRUE(*assetc::read_file(app("resource.zip")) == archive);
    EXPECT_EQ(*assetc::read_text_file(dir_.path() / "generated/embedded_data.cpp"), embedded);
}

// Steps run at the same time, so the first failure in time can change from run to run. Reporting
// the first in build order keeps the message the same for the same sources.
TEST_F(asset_build_test, of_several_failing_steps_the_first_in_build_order_is_reported) {
    // The atlas comes first in the build but fails late, after a large
    // drawing; the version file comes last and fails at once.
    dir_.write("assets/art/aaa/atlas.json", R"({"big": {"size": [2048, 2048], "recipe": "creature"},
                                              "zbad": {"size": [8, 8], "recipe": "no_such_recipe"}})");
    dir_.write("assets/version.json", "{\"version\": \"7\"}");
    std::string error;
    EXPECT_FALSE(run(error));
    EXPECT_NE(error.find("atlas 'aaa'"), std::string::npos) << error;
}

TEST_F(asset_build_test, a_missing_font_fails_the_build_naming_it) {
    // The fonts lie outside "assets", in the font root of the options. The other font is still
    // there, so one missing font is enough to fail the build.
    fs::remove(dir_.path() / "fonts/wqy/wqy-microhei.ttc");
    std::string error;
    EXPECT_FALSE(run(error));
    EXPECT_NE(error.find("wqy-microhei.ttc"), std::string::npos) << error;
}

}  // namespace
