/*
 * Checks the atlas loader against real files: each test writes an XML, a PNG and an ATF into the
 * fixture's cache directory, asks for the atlas, lets the work settle and then looks at what the
 * callback collected in answers. The two sheets differ in colour, so one pixel tells which file an
 * atlas was built from. A game_settings object selects the build and has to exist before the
 * request. The later tests follow a sheet through being kept, emptied and refilled, comparing
 * source pointers to tell a shared sheet from a fresh one.
 */
#include "common_lib/file_loader/texture_atlas_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/owner/owners.h"
#include "picture_files.h"
#include "runtime/render/atf_codec.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using common_lib::file_loader::file_loader;
using common_lib::file_loader::texture_atlas_loader;
using kolu_test::resource_dirs;

// Two 4×4 regions side by side fill an 8×4 sheet exactly: btn/btn_close starts at x 0 and gold at
// x 4.
constexpr const char* ATLAS_XML =
    "<TextureAtlas><SubTexture name=\"btn/btn_close\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>"
    "<SubTexture name=\"gold\" x=\"4\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>";

struct atlas_paths {
    std::string xml, png, atf;
};

struct texture_atlas_loader_test : ::testing::Test {
    resource_dirs dirs;
    // Bound when the fixture is built. A test that ends the owners has to call getInstance again
    // instead of using this reference.
    texture_atlas_loader& loader = texture_atlas_loader::getInstance();
    std::vector<std::shared_ptr<rt::texture_atlas>> answers;

    atlas_paths paths(const std::string& in_name) const {
        return {(dirs.cache() / ("images/atlas/" + in_name + ".xml")).string(),
                (dirs.cache() / ("images/atlas/" + in_name + ".png")).string(),
                (dirs.cache() / ("images/atf/" + in_name + ".atf")).string()};
    }
    // The PNG is 0xFF8000FF and the ATF 0x0080FFFF, both 8×4 to fit the regions. The files are
    // written anew on each call, so a second pass starts from whole ones.
    atlas_paths write_atlas(const std::string& in_name) const {
        const atlas_paths p = paths(in_name);
        resource_dirs::write(p.xml, ATLAS_XML);
        loader_test_files::write_png(p.png, 8, 4, 0xFF8000FF);
        resource_dirs::write(p.atf, rt::atf_codec::encode(rt::bitmap(8, 4, 0x0080FFFF)));
        return p;
    }
    // The case in a desktop build (PNG sheets) and in a phone build (ATF
    // sheets), each with no answer yet.
    template <class Case>
    void in_each_build(Case in_case) {
        for (const char* mode : {"local", "release_mobile_android"}) {
            // Lives for one turn of the loop, so each mode's settings are gone before the next are
            // made. For "local" the text is {"build_mode":"local"}.
            kolu_test::game_settings build(std::string(R"({"build_mode":")") + mode + "\"}");
            answers.clear();
            // A failed ASSERT inside the case returns from the case alone, so the other build
            // still runs; that is why the cases print the mode.
            in_case(mode);
        }
    }
    void request(const atlas_paths& in_paths) {
        // Checks only that the request was accepted. The atlas, or null, reaches answers through
        // the callback, so callers settle before they look.
        ASSERT_TRUE(loader.load(in_paths.xml, in_paths.png, in_paths.atf,
                                [this](std::shared_ptr<rt::texture_atlas> in_atlas) { answers.push_back(in_atlas); }));
    }
};

TEST_F(texture_atlas_loader_test, a_desktop_build_builds_the_atlas_from_the_png_and_leaves_nothing_cached) {
    kolu_test::game_settings desktop(R"({"build_mode":"local"})");
    const atlas_paths p = write_atlas("common");
    request(p);
    resource_dirs::settle();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_NE(answers[0], nullptr);
    ASSERT_NE(answers[0]->get_texture("btn/btn_close"), nullptr);
    EXPECT_EQ(answers[0]->sheet()->source()->pixels().pixel(0, 0), 0xFF8000FFu);
    // dispose_img returning false means it found no picture under that path to drop.
    EXPECT_FALSE(file_loader::getInstance().dispose_img(p.png)) << "the PNG left the picture cache";
}

TEST_F(texture_atlas_loader_test, a_phone_build_builds_the_atlas_from_the_atf_sheet) {
    kolu_test::game_settings phone(R"({"build_mode":"release_mobile_android"})");
    request(write_atlas("outgame"));
    resource_dirs::settle();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[0]->sheet()->source()->pixels().pixel(0, 0), 0x0080FFFFu);
    EXPECT_NE(answers[0]->get_texture("gold"), nullptr);
}

// Both requests go out before anything settles, so the second cannot count on the first being
// finished. Two answers, each with both names, show that neither was lost, doubled or given half
// an atlas.
TEST_F(texture_atlas_loader_test, two_requests_for_the_same_files_each_get_the_complete_atlas_once) {
    in_each_build([&](const char* mode) {
        const atlas_paths p = write_atlas("common");
        request(p);
        request(p);
        resource_dirs::settle();
        ASSERT_EQ(answers.size(), 2u) << mode;
        for (const auto& atlas : answers) {
            ASSERT_NE(atlas, nullptr) << mode;
            EXPECT_EQ(atlas->get_names().size(), 2u) << mode;
        }
    });
}

TEST_F(texture_atlas_loader_test, an_atlas_asked_again_shares_the_kept_sheet_until_its_owner_ends) {
    in_each_build([&](const char* mode) {
        const atlas_paths p = write_atlas("shop");
        // The application's owner ends below: each ask finds the loader anew.
        auto ask = [&] {
            texture_atlas_loader::getInstance().load(p.xml, p.png, p.atf, [this](std::shared_ptr<rt::texture_atlas> in_atlas) {
                answers.push_back(in_atlas);
            });
            resource_dirs::settle();
        };
        ask();
        ASSERT_EQ(answers.size(), 1u) << mode;
        ASSERT_NE(answers[0], nullptr) << mode;
        // Holding the source keeps its address from being used again, so the pointer comparisons
        // below are sound, and its pixels can still be read after the owners have ended.
        const std::shared_ptr<rt::texture_source> first = answers[0]->sheet()->source_ptr();
        answers[0]->dispose();  // the popup closed
        ask();
        ASSERT_EQ(answers.size(), 2u) << mode;
        ASSERT_NE(answers[1], nullptr) << mode;
        EXPECT_EQ(answers[1]->sheet()->source(), first.get()) << mode << ": the kept sheet, not read again";
        EXPECT_NE(answers[1]->get_texture("gold"), nullptr) << mode;

        common_lib::owner::end_all();
        ask();
        ASSERT_EQ(answers.size(), 3u) << mode;
        ASSERT_NE(answers[2], nullptr) << mode;
        EXPECT_NE(answers[2]->sheet()->source(), first.get()) << mode << ": read again for a new owner";
        EXPECT_EQ(answers[2]->sheet()->source()->pixels().pixel(0, 0), first->pixels().pixel(0, 0)) << mode;
        // Drops the sheet kept by the third ask, so the next build's pass starts with a new owner.
        common_lib::owner::end_all();
    });
}

// The sheet goes through four states: loaded, emptied by set_aside, refilled by bring_back with
// take_back, then emptied again and refused twice, first for a changed file and then for a missing
// one.
TEST_F(texture_atlas_loader_test, a_sheet_set_aside_lets_its_pixels_go_and_takes_them_back_from_its_file) {
    in_each_build([&](const char* mode) {
        const atlas_paths p = write_atlas("lobby");
        // Read back as the lobby's show does when nothing started it before.
        const auto take_back_now = [&](const rt::texture_atlas& in_atlas) {
            // Nothing settles between the two calls, so take_back must give its answer without the
            // loop having been run for the read. Only the refusals at the end go this way.
            common_lib::file_loader::sheet_return back = loader.bring_back(p.png, p.atf);
            return loader.take_back(in_atlas, back);
        };
        request(p);
        resource_dirs::settle();
        ASSERT_EQ(answers.size(), 1u) << mode;
        ASSERT_NE(answers[0], nullptr) << mode;
        // Refers to the atlas itself, not to the vector's element, so it stays valid when a later
        // answer makes the vector grow.
        const rt::texture_atlas& lobby = *answers[0];
        rt::texture_source* sheet = lobby.sheet()->source();
        // Orange in the desktop pass and blue in the phone pass, so the later comparisons also
        // show that the same kind of file was read again.
        const std::uint32_t colour = sheet->pixels().pixel(0, 0);

        loader.set_aside(lobby);
        // Only the pixels go. The source object stays, and the atlas's textures still point at it.
        EXPECT_TRUE(sheet->pixels().empty()) << mode;
        request(p);
        resource_dirs::settle();
        ASSERT_EQ(answers.size(), 2u) << mode;
        ASSERT_NE(answers[1], nullptr) << mode;
        EXPECT_NE(answers[1]->sheet()->source(), sheet) << mode << ": the emptied sheet is no longer kept";
        EXPECT_EQ(answers[1]->sheet()->source()->pixels().pixel(0, 0), colour) << mode;

        // Read off the loop while the screen is still hidden, the sheet stays
        // empty until it is taken back.
        common_lib::file_loader::sheet_return back = loader.bring_back(p.png, p.atf);
        resource_dirs::settle();
        EXPECT_TRUE(sheet->pixels().empty()) << mode;
        EXPECT_TRUE(loader.take_back(lobby, back)) << mode;
        EXPECT_FALSE(loader.take_back(lobby, back)) << mode << ": a read is taken once";
        EXPECT_EQ(lobby.sheet()->source(), sheet) << mode << ": the same sheet, so every texture of the atlas draws again";
        EXPECT_EQ(lobby.get_texture("gold")->source(), sheet) << mode;
        // x 4 is the first column of the gold region, so the refilled pixels are checked where
        // that texture draws.
        EXPECT_EQ(sheet->pixels().pixel(4, 0), colour) << mode;

        // The file changed meanwhile (an update): its regions would not fit.
        loader.set_aside(lobby);
        // Both sheets grow from 8 to 16 wide and keep their colours, so whichever the build reads,
        // the size is what no longer matches.
        loader_test_files::write_png(p.png, 16, 4, 0xFF8000FF);
        resource_dirs::write(p.atf, rt::atf_codec::encode(rt::bitmap(16, 4, 0x0080FFFF)));
        EXPECT_FALSE(take_back_now(lobby)) << mode;
        // A refused read leaves the sheet empty instead of filling it with pixels of the wrong
        // size.
        EXPECT_TRUE(sheet->pixels().empty()) << mode;
        std::filesystem::remove(p.png);
        std::filesystem::remove(p.atf);
        EXPECT_FALSE(take_back_now(lobby)) << mode << ": nor a missing one";
    });
}

// One file is spoilt per atlas: the XML removed, the PNG removed, the XML replaced by text that is
// neither an atlas nor closed. The desktop build is chosen because there the PNG is the sheet that
// is read.
TEST_F(texture_atlas_loader_test, a_missing_or_broken_file_answers_with_no_atlas) {
    kolu_test::game_settings desktop(R"({"build_mode":"local"})");
    atlas_paths no_xml = write_atlas("a");
    std::filesystem::remove(no_xml.xml);
    atlas_paths no_png = write_atlas("b");
    std::filesystem::remove(no_png.png);
    atlas_paths bad_xml = write_atlas("c");
    resource_dirs::write(bad_xml.xml, "<html>no atlas</html");
    // request expects load to return true even here: a bad file is reported by a null answer, not
    // by refusing the request.
    for (const atlas_paths& p : {no_xml, no_png, bad_xml}) request(p);
    resource_dirs::settle();
    ASSERT_EQ(answers.size(), 3u);
    for (const auto& atlas : answers) EXPECT_EQ(atlas, nullptr);
}

// No files are written, as the refusal comes from load's return value and nothing needs to settle.
TEST_F(texture_atlas_loader_test, a_request_without_a_callback_is_refused) {
    const atlas_paths p = paths("common");
    EXPECT_FALSE(loader.load(p.xml, p.png, p.atf, nullptr));
}

}  // namespace
