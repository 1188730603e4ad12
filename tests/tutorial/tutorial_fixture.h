#pragma once
// The tutorial engine on a headless phone: both layer trees on the stage,
// the tutorial atlas, the tool animations and the loading circle unpacked
// from the built archive into a temporary resource root, the shared
// "common" atlas in the registry, the shipped font and texts, and the
// engine given to the port as the program gives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "runtime/core/random.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/texture.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "runtime/render/bitmap.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "runtime/text/fonts.h"
#include "support/app/game_screens.h"
#include "support/built_archive.h"
#include "support/game_settings.h"
#include "tutorial/logic/tutorial_entries.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/tutorial.h"

namespace tutorial_test {

namespace fs = std::filesystem;

class tutorial_fixture : public ::testing::Test {
public:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("kolu_tuto_" + std::to_string(rt::random::entropy_u64()));
        fs::create_directories(root_ / "storage");
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        conf::set_cdnurl(root_.string() + "/");
        unpack_art();
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        logic::lang::lang_manager::getInstance().set_lang(0);
        tutorial::logic::tutorial_entries::install();
    }
    void TearDown() override {
        rt::asset_registry::main().remove_atlas("common");
        // A store write still under way would refill the folder being removed.
        rt::local_store::wait_for_writes();
        fs::remove_all(root_);
    }

    static tutorial::logic::tutorial_manager& mgr() { return tutorial::logic::tutorial_manager::getInstance(); }
    static tutorial::ui::tutorial* overlay() { return mgr().tutorial(); }

    // One frame, with the skeleton clock the game's root advances.
    void frame() {
        phone_.frame();
        rt::skeleton_clock::main().advance_sec(1.0 / rt::app::FRAME_RATE);
    }
    // Frames until the condition holds, at most in_max of them (two seconds).
    bool frames_until(const std::function<bool()>& in_done, int in_max = 120) {
        for (int i = 0; i < in_max && !in_done(); ++i) frame();
        return in_done();
    }
    // Frames until the running tutorial's atlas is in and the loading
    // circle has faded away.
    bool loaded() {
        return frames_until([] {
            const auto& circle = loading::loading_manager::getInstance().circle();
            return overlay() && overlay()->is_loaded() && !(circle && circle->blocking());
        });
    }
    void frames(int in_count) {
        for (int i = 0; i < in_count; ++i) frame();
    }
    double px(double in_design) { return in_design * phone_.app().ratio(); }
    void down(double in_x, double in_y) { phone_.app().app().pointer_down(px(in_x), px(in_y)); }
    void up(double in_x, double in_y) { phone_.app().app().pointer_up(px(in_x), px(in_y)); }
    void tap(double in_x, double in_y) {
        down(in_x, in_y);
        up(in_x, in_y);
    }
    // Takes the tutorial atlas away, as on a broken install.
    void remove_atlas() { fs::remove(root_ / "images/tutorial/tutorial.xml"); }

protected:
    void unpack_art() {
        std::string error;
        auto archive = kolu_test::built_archive_files(error);
        ASSERT_TRUE(error.empty()) << error;
        for (const auto& [name, data] : archive) {
            if (!name.starts_with("images/tutorial/") && !name.starts_with("images/skeleton_anim/tutorial/") &&
                !name.starts_with("images/skeleton_anim/loading/") && !name.starts_with("images/skeleton_anim/matching/"))
                continue;
            fs::create_directories((root_ / name).parent_path());
            std::ofstream(root_ / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        }
        const auto& xml = archive["images/atlas/common.xml"];
        ASSERT_FALSE(xml.empty());
        rt::asset_registry::main().add_atlas(
            "common",
            rt::texture_atlas::parse(rt::texture::from_bitmap(rt::bitmap::decode(archive["images/atlas/common.png"])),
                                     std::string(xml.begin(), xml.end())));
    }

    // A desktop build reads atlas sheets as PNG.
    kolu_test::game_settings settings_{R"({"build_mode": "local"})"};
    kolu_test::game_screens phone_;
    fs::path root_;
};

}  // namespace tutorial_test
