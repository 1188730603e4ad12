/*
 * Checks which font names the finder hands out after the manager's init, for each kind of build.
 * Android is finished when init returns, while the desktop and iOS builds read a package and
 * finish later, so those tests pump the loop until the completion event is counted. Build
 * settings, device texts and package files must be in place before init is called.
 */
#include "common_lib/font/font_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "runtime/text/font_pack.h"
#include "runtime/text/fonts.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using common_lib::font::font_finder;
using common_lib::font::font_manager;
using kolu_test::resource_dirs;

struct font_manager_test : ::testing::Test {
    resource_dirs dirs;
    font_manager& fonts = font_manager::getInstance();
    const font_finder& finder = font_finder::getInstance();
    int completions = 0;
    // Declared after completions, so it is destroyed before the counter its handler writes to.
    rt::subscription listening =
        fonts.add_listener(font_manager::EVENT_COMPLETE_LOAD, [this](rt::event&) { ++completions; });

    // The packages the asset build made, where the program finds them.
    void ship_package(const char* in_package) const {
        // copy_file makes no directories, so font must exist first. It also throws when the source
        // is missing or the target is already there.
        std::filesystem::create_directories(dirs.app() / "font");
        std::filesystem::copy_file(std::filesystem::path(KOLU_APP_DIR) / in_package, dirs.app() / in_package);
    }
    void as_device(const char* in_os, const char* in_manufacturer) {
        logic::enums::OS_TEXT = in_os;
        logic::enums::MANUFACTURER_TEXT = in_manufacturer;
    }
    // The state after a failed package: the title and string fonts fall back to arial, while the
    // name font stays empty.
    void expect_default_face_only() const {
        EXPECT_EQ(fonts.get_font_name(font_manager::TYPE_MINGLIU), "");
        EXPECT_EQ(finder.title_font_gpu(), "arial");
        EXPECT_EQ(finder.string_font_gpu(), "arial");
        EXPECT_EQ(finder.name_font_gpu(), "");
        EXPECT_EQ(finder.number_font_classic(), 0u);
    }
};

TEST_F(font_manager_test, an_android_phone_names_the_device_font_before_init_returns) {
    kolu_test::game_settings phone(R"({"build_mode":"release_mobile_android"})");
    as_device("Linux 3.4.0", "Android Linux");
    fonts.init();
    // Counted without pumping the loop and with no package shipped, so the event was sent inside
    // init.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fonts.get_font_name(font_manager::TYPE_ARIAL), "arial");
    EXPECT_EQ(fonts.get_font_name(font_manager::TYPE_MINGLIU), "mingliu");
    EXPECT_EQ(finder.string_font_gpu(), "mingliu");
    EXPECT_EQ(finder.title_font_gpu(), "mingliu");
    EXPECT_EQ(finder.number_font_gpu(), "mingliu");
    EXPECT_EQ(finder.name_font_gpu(), "mingliu");
    EXPECT_EQ(finder.string_font_classic(), 1u);
    EXPECT_EQ(finder.name_font_classic(), 0u);
    // A type number without a font gives an empty name.
    EXPECT_EQ(fonts.get_font_name(7), "");
}

TEST_F(font_manager_test, a_desktop_build_registers_the_packaged_font_when_it_arrives) {
    kolu_test::game_settings desktop(R"({"build_mode":"local"})");
    ship_package(font_manager::PACK_NANUM);
    fonts.init();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(finder.string_font_gpu(), "arial") << "until the package has arrived";
    ASSERT_TRUE(resource_dirs::pump_until([&] { return completions > 0; }));
    // Exactly one event, as the wait above would also end on two.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(finder.string_font_gpu(), "nanumgothic");
    EXPECT_TRUE(rt::fonts::current().has("nanumgothic"));
    // Read from its own file in the cache as glyphs are drawn, not held in memory.
    int cached = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dirs.cache() / "fonts"))
        cached += entry.path().extension() == ".ttf" ? 1 : 0;
    EXPECT_EQ(1, cached);
}

// Unlike Android, this phone build takes mingliu from a package, so the face has to be registered
// as well as named.
TEST_F(font_manager_test, an_ios_phone_registers_the_mingliu_package) {
    kolu_test::game_settings phone(R"({"build_mode":"release_mobile"})");
    as_device("iPhone OS 7.1", "iOS Apple");
    ship_package(font_manager::PACK_MINGLIU);
    fonts.init();
    ASSERT_TRUE(resource_dirs::pump_until([&] { return completions > 0; }));
    EXPECT_EQ(finder.title_font_gpu(), "mingliu");
    EXPECT_TRUE(rt::fonts::current().has("mingliu"));
}

TEST_F(font_manager_test, a_missing_or_unusable_package_falls_back_to_the_default_face_and_still_completes) {
    kolu_test::game_settings desktop(R"({"build_mode":"local"})");
    // An empty vector means no file is written. The other two are well-formed packs: one lacks
    // nanumgothic, the other has it with three bytes that are no font.
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"missing", {}},
        {"without the face", rt::font_pack::encode({{"otherface", 0, {1, 2, 3}}})},
        {"whose face is no font", rt::font_pack::encode({{"nanumgothic", 0, {1, 2, 3}}})},
    };
    for (const auto& [what, package] : cases) {
        // The previous case's package must go first, or a case that writes none would find it.
        // Removing a file that is not there is no error.
        std::filesystem::remove(dirs.app() / font_manager::PACK_NANUM);
        if (!package.empty()) resource_dirs::write(dirs.app() / font_manager::PACK_NANUM, package);
        // A count left from the previous case would end the wait below at once.
        completions = 0;
        fonts.init();
        EXPECT_TRUE(resource_dirs::pump_until([&] { return completions > 0; })) << what;
        expect_default_face_only();
    }
}

}  // namespace
