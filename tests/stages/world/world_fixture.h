#pragma once
// The world screen on a headless phone: the shipped tables (or a test's
// own) loaded by their loaders, the map's pictures, clips and the shared
// atlases unpacked from the built archive into a temporary resource root,
// the shipped font, and the real screen manager, popup manager and stat bar.
// A frame handler on the GPU root measures the frame time first, as the
// program's own does, so the screen's frame step runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world_tables_fixture.h"
#include "runtime/app/app.h"
#include "runtime/display/display_object.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/stage_btn/btn_list.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/app/game_screens.h"
#include "support/world_art.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_button_manager.h"

namespace world_test {

namespace fs = std::filesystem;
using common_lib::stage::stage_enum;

inline kolu_test::world_tables shipped_tables() { return kolu_test::shipped_world_tables(); }

class world_fixture : public ::testing::Test {
public:
    explicit world_fixture(int in_width_px = 1080, int in_height_px = 1920) : phone_(in_width_px, in_height_px) {}

    void SetUp() override {
        // The popups that open before the archive is unpacked come with the program.
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        unpack_art();
        logic::game::save_data::getInstance().load();
        logic::lang::lang_manager::getInstance().set_lang(0);
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui::popup::gpu::popup_manager::install_hooks();
        logic::game::game_manager& game = logic::game::game_manager::getInstance();
        game.set_gpu_root(kolu_test::game_screens::gpu());
        frame_clock_ = kolu_test::game_screens::gpu()->add_listener(rt::display_events::ENTER_FRAME, [](rt::event&) {
            const double dt = logic::game::game_manager::getInstance().update_fps();
            if (0 != dt) ui::tween::tween_button_manager::getInstance().update(dt);
        });
        phone_.add_screens();
    }
    void TearDown() override {
        screens()->change_stage(stage_enum::ID_IDLE);
        frames(2);
    }

    bool load_tables(const kolu_test::world_tables& in_tables = shipped_tables()) {
        const bool loaded = kolu_test::load_world_tables(dirs_.cache(), in_tables);
        // The first world is open from the start.
        logic::world::info::world_info_manager::getInstance().reset(false);
        return loaded;
    }

    void unpack_art() {
        ASSERT_EQ(kolu_test::unpack_world_art(dirs_.cache()), "");
        conf::set_cdnurl(dirs_.cache().string() + "/");
    }

    static const std::shared_ptr<common_lib::stage::stage_manager>& screens() {
        return common_lib::stage::stage_manager::getInstance();
    }
    static std::shared_ptr<stages::world::stage_world> screen() {
        return std::dynamic_pointer_cast<stages::world::stage_world>(screens()->get_stage(stage_enum::ID_WORLD));
    }
    static stages::world::worldmap::worldmap* map() { return screen() ? screen()->get_worldmap() : nullptr; }
    // The button of a global stage level on the maps, or none.
    static std::shared_ptr<stages::world::worldmap::stage_btn::stage_btn> button_at_level(std::uint32_t in_level) {
        if (!map()) return nullptr;
        for (const auto& each : map()->map_vec())
            for (const auto& button : each->stage_btns()->buttons())
                if (button->level() == in_level) return button;
        return nullptr;
    }
    static bool shown() {
        auto s = screen();
        return s && s->visible() && common_lib::stage::stage_abstract::COMPLETE_LOAD == s->loading_state();
    }
    bool frames_until(const std::function<bool()>& in_done, int in_frames = 600) {
        for (int i = 0; i < in_frames && !in_done(); ++i) phone_.frame();
        return in_done();
    }
    void frames(int in_count) {
        for (int i = 0; i < in_count; ++i) phone_.frame();
    }
    // Switches to the world map as the prologue does, and waits until it shows.
    void open() {
        ASSERT_TRUE(screens()->change_stage(stage_enum::ID_WORLD));
        ASSERT_TRUE(frames_until(shown));
    }
    void save_shot(const std::string& in_name) {
        const fs::path folder = fs::path(KOLU_APP_DIR).parent_path() / "shots";
        fs::create_directories(folder);
        EXPECT_TRUE(rt::app::save_picture(phone_.app().screenshot(), (folder / in_name).string()));
    }

    // The first object of that class on the popup layers of the GPU tree.
    template <class T>
    static std::shared_ptr<T> find_popup() {
        auto layers = kolu_test::game_screens::gpu();
        for (int l = 0; l < layers->num_children(); ++l) {
            auto holder = std::dynamic_pointer_cast<rt::container>(layers->child_at(l));
            for (int i = 0; holder && i < holder->num_children(); ++i)
                if (auto found = std::dynamic_pointer_cast<T>(holder->child_at(i))) return found;
        }
        return nullptr;
    }

protected:
    kolu_test::resource_dirs dirs_;
    kolu_test::game_settings settings_;
    kolu_test::game_screens phone_;
    rt::subscription frame_clock_;
};

}  // namespace world_test
