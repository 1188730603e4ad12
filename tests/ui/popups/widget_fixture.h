#pragma once
// Widgets of the start information on the headless phone, drawn from the
// atlases the asset build made: the shared "common", "outgame" and "ingame"
// atlases in the registry, the shipped font and language table, and a
// resource root and storage in a temporary directory for pictures and
// stores. Helpers touch a display object at its centre and step time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "../ui_fixture.h"
#include "built_art.h"
#include "conf.h"
#include "logic/lang/lang_manager.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/core/random.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "runtime/text/fonts.h"
#include "support/game_settings.h"

namespace ui_test {

class widget_fixture : public ui_fixture {
public:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("kolu_widget_" + std::to_string(rt::random::entropy_u64()));
        std::filesystem::create_directories(root_ / "storage");
        conf::set_cdnurl(root_.string() + "/");
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        for (const char* atlas : {"common", "outgame", "ingame"}) art_.register_atlas(atlas);
        ASSERT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
        logic::lang::lang_manager::getInstance().set_lang(0);
    }
    void TearDown() override {
        for (const char* atlas : {"common", "outgame", "ingame"}) rt::asset_registry::main().remove_atlas(atlas);
        rt::local_store::wait_for_writes();
        std::filesystem::remove_all(root_);
    }

    // Writes the built archive's files of these names under the resource root.
    void unpack(std::initializer_list<std::string> in_names) { art_.unpack(root_, in_names); }

    // The start information's own atlas as the build made it.
    std::shared_ptr<rt::texture_atlas> start_info_atlas() {
        return art_.parse_atlas("images/popups/start_info_new/start_info_new");
    }

    // A press and release at the centre of the object, in design units.
    void touch(const std::shared_ptr<rt::display_object>& in_object) {
        const rt::rect box = in_object->bounds_in(screen().get());
        down(box.x + box.width / 2, box.y + box.height / 2);
        up(box.x + box.width / 2, box.y + box.height / 2);
    }
    void step(double in_ms) { phone_.step_ms(in_ms); }

    // Leaves a picture of the phone's screen in the build's screenshot folder.
    void save_screenshot(const std::string& in_name) {
        const auto png = rt::picture_encoder::png(phone_.app().screenshot());
        ASSERT_TRUE(png);
        const std::filesystem::path dir = std::filesystem::path(KOLU_APP_DIR).parent_path() / "screenshots";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / in_name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }

    kolu_test::game_settings settings_{R"({"build_mode": "local"})"};
    built_art art_;
    std::filesystem::path root_;
};

}  // namespace ui_test
