#pragma once
// The prologue screen on a headless phone with the shipped (phone) settings,
// its atlas, pages and the loading circle unpacked from the built archive
// into a temporary resource root, the game store in a temporary folder and
// the shipped font and texts. Screens are switched through the real screen
// manager and touches go through the real display tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "runtime/app/app.h"
#include "runtime/core/random.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "runtime/text/fonts.h"
#include "stages/prologue/prologue.h"
#include "stages/prologue/stage_prologue.h"
#include "support/app/game_screens.h"
#include "support/game_settings.h"
#include "support/built_archive.h"

namespace prologue_test {

namespace fs = std::filesystem;
using common_lib::stage::stage_enum;

class prologue_fixture : public ::testing::Test {
public:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("kolu_prologue_" + std::to_string(rt::random::entropy_u64()));
        fs::create_directories(root_ / "storage");
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        conf::set_cdnurl(root_.string() + "/");
        unpack_art();
        logic::game::save_data::getInstance().load();
        logic::lang::lang_manager::getInstance().set_lang(0);
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        phone_.add_screens();
    }
    void TearDown() override {
        // The screen manager outlives the test: leave it on a screen that holds nothing.
        screens()->change_stage(stage_enum::ID_IDLE);
        frames(2);
        rt::local_store::wait_for_writes();
        fs::remove_all(root_);
    }

    // What the asset build put in the archive under the screen's folder, and
    // the loading circle the screen change shows.
    void unpack_art() {
        std::string error;
        const auto archive = kolu_test::built_archive_files(error);
        ASSERT_TRUE(error.empty()) << error;
        int unpacked = 0;
        for (const auto& [name, data] : archive) {
            if (!name.starts_with("images/prologue/") && name != "images/atf/prologue.atf" &&
                !name.starts_with("images/skeleton_anim/loading/"))
                continue;
            fs::create_directories((root_ / name).parent_path());
            std::ofstream(root_ / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
            ++unpacked;
        }
        ASSERT_GE(unpacked, 6 + 11 + 3);
    }

    static const std::shared_ptr<common_lib::stage::stage_manager>& screens() {
        return common_lib::stage::stage_manager::getInstance();
    }
    static std::shared_ptr<stages::prologue::stage_prologue> screen() {
        return std::dynamic_pointer_cast<stages::prologue::stage_prologue>(screens()->get_stage(stage_enum::ID_PROLOGUE));
    }
    static bool shown() {
        auto s = screen();
        return s && s->visible() && common_lib::stage::stage_abstract::COMPLETE_LOAD == s->loading_state();
    }

    // Frames until the condition holds, at most five seconds of them.
    bool frames_until(const std::function<bool()>& in_done) {
        for (int i = 0; i < 300 && !in_done(); ++i) phone_.frame();
        return in_done();
    }
    void frames(int in_count) {
        for (int i = 0; i < in_count; ++i) phone_.frame();
    }
    // Switches to the prologue as the end of start-up does and waits until it shows.
    void open() {
        ASSERT_TRUE(screens()->change_stage(stage_enum::ID_PROLOGUE));
        ASSERT_TRUE(frames_until(shown));
    }
    // A press and release at the middle of the object, as a finger would.
    void tap_on(const rt::display_object& in_object) {
        const rt::rect box = in_object.bounds_in(&phone_.app().stage());
        tap_px(box.x + box.width / 2, box.y + box.height / 2);
    }
    void tap_px(double in_x, double in_y) {
        phone_.app().app().pointer_down(in_x, in_y);
        phone_.frame();
        phone_.app().app().pointer_up(in_x, in_y);
        phone_.frame();
    }
    void save_shot(const std::string& in_name) {
        const fs::path folder = fs::path(KOLU_APP_DIR).parent_path() / "shots";
        fs::create_directories(folder);
        EXPECT_TRUE(rt::app::save_picture(phone_.app().screenshot(), (folder / in_name).string()));
    }

    kolu_test::game_settings settings_;
    kolu_test::game_screens phone_;
    fs::path root_;
};

}  // namespace prologue_test
