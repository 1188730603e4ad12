#pragma once
// The real game screen on a headless phone: the world screen's stand (the
// screen manager with the program's seven screens, the font, the texts, the
// popup manager and the root's frame clock) with every picture of the
// built archive under the resource root, the shipped tables loaded by
// their own loaders, and a current stage chosen as the start information
// chooses it. Frames are 1/60 s on the stepped clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "logic/coin/local_data.h"
#include "main.h"
#include "ui/popups/pause/pause_popups.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/local_data.h"
#include "logic/game/table_loader.h"
#include "logic/level/local_data.h"
#include "logic/reward/local_data.h"
#include "logic/score/local_data.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/stage_help/local_data.h"
#include "logic/tile/tile_enum.h"
#include "logic/world/world_manager.h"
#include "obj/monster/local_data.h"
#include "obj/wall/local_data.h"
#include "runtime/core/loop.h"
#include "runtime/display/asset_registry.h"
#include "stages/game/brain.h"
#include "stages/game/chapter/local_data.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/game_data.h"
#include "stages/game/stage_field.h"
#include "stages/world/world_fixture.h"
#include "support/built_archive.h"
#include "support/screenshot_file.h"

namespace field_test {

namespace fs = std::filesystem;
using common_lib::stage::stage_enum;

class field_fixture : public world_test::world_fixture {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;
    static constexpr std::int32_t FIRST_STAGE = 101;

    // The 768-unit design on a phone of 768 x 1366 pixels, or on another phone.
    explicit field_fixture(int in_width_px = 768, int in_height_px = 1366) : world_fixture(in_width_px, in_height_px) {}

    void SetUp() override {
        world_fixture::SetUp();
        // Every feature takes its places as at start-up (the chapters give
        // the stages their distance).
        main::install_features();
        ui::popups::pause::pause_popups::install();
        ASSERT_EQ("", unpack_pictures());
        ASSERT_TRUE(load_tables());
        ASSERT_TRUE(load_run_tables());
        rt::loop::current().set_random(rt::random(11));
        // The root's frame clock measures real frame times, as at start-up.
        logic::game::game_manager::getInstance().init_frame_calculator();
        choose_stage(FIRST_STAGE);
    }
    void TearDown() override {
        world_fixture::TearDown();
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
    }

    // Every picture, atlas, clip and particle file the game reads.
    std::string unpack_pictures() {
        std::string error;
        const auto archive = kolu_test::built_archive_files(error);
        if (!error.empty()) return error;
        for (const auto& [name, data] : archive) {
            if (!name.starts_with("images/") || name.starts_with("images/atf/")) continue;
            const fs::path target = dirs_.cache() / name;
            fs::create_directories(target.parent_path());
            std::ofstream(target, std::ios::binary)
                .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        }
        return "";
    }

    // The tables of a run, as the game ships them.
    bool load_run_tables() {
        struct table {
            logic::game::table_loader& loader;
            const char* file_name;
            const char* source;
        };
        const table TABLES[] = {
            {stages::game::chapter::local_data::getInstance(), stages::game::chapter::local_data::FILENAME, "data.json"},
            {stages::game::fever::logic::local_data::getInstance(), stages::game::fever::logic::local_data::FILENAME,
             "fever.json"},
            {logic::score::local_data::getInstance(), logic::score::local_data::FILENAME, "score.json"},
            {logic::coin::local_data::getInstance(), logic::coin::local_data::FILENAME, "coin.json"},
            {logic::level::local_data::getInstance(), logic::level::local_data::FILENAME, "level.json"},
            {obj::monster::local_data::getInstance(), obj::monster::local_data::FILENAME, "monster.json"},
            {obj::wall::local_data::getInstance(), obj::wall::local_data::FILENAME, "map.json"},
            {logic::dress_room::local_data::getInstance(), logic::dress_room::local_data::FILENAME, "dress_room.json"},
            {logic::dress_room::full_set::data::local_data::getInstance(),
             logic::dress_room::full_set::data::local_data::FILENAME, "fullset.json"},
            {logic::reward::local_data::getInstance(), logic::reward::local_data::FILENAME, "reward.json"},
            {logic::stage_help::local_data::getInstance(), logic::stage_help::local_data::FILENAME, "stage_help.json"},
        };
        const bool plain = conf::is_debug() && !conf::is_mobile();
        for (const table& each : TABLES) {
            kolu_test::resource_dirs::write(
                dirs_.cache() / (std::string(each.file_name) + (plain ? ".json" : "_e.json")),
                kolu_test::table_file_text(kolu_test::shipped_table(each.source)));
            if (!kolu_test::load_table(each.loader)) {
                ADD_FAILURE() << each.source;
                return false;
            }
        }
        return true;
    }

    // The stage and its world, as the start information sets them.
    static void choose_stage(std::int32_t in_index) {
        auto* stage = logic::stage_data::local_data::getInstance().get_data_using_index(in_index);
        ASSERT_NE(nullptr, stage) << in_index;
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(stage);
        logic::world::world_manager::getInstance().set_current_world_info(in_index / 100 - 1);
    }

    static std::shared_ptr<stages::game::stage_field> field() {
        return std::dynamic_pointer_cast<stages::game::stage_field>(screens()->get_stage(stage_enum::ID_FIELD));
    }
    static stages::game::game_data* run() {
        auto screen = field();
        return screen && screen->brain_if_built() ? screen->brain_if_built()->game_data() : nullptr;
    }
    static const stages::game::brain::play_state* current_state() {
        auto screen = field();
        return screen && screen->state_machine() ? screen->state_machine()->current_state() : nullptr;
    }
    // The run's setup proper has begun: the screen shows.
    static bool playing() {
        auto screen = field();
        return screen && screen->visible() && common_lib::stage::stage_abstract::COMPLETE_LOAD == screen->loading_state();
    }

    // Enters the game screen as the world map does (its tips up), and waits
    // until the first run's setup has begun.
    void enter() {
        screens()->hold_loading_tuto();
        ASSERT_TRUE(screens()->change_stage(stage_enum::ID_FIELD));
        ASSERT_TRUE(frames_until(playing, 900));
    }
    // Leaves for the world map; the game screen's hide tears it down.
    void leave() { ASSERT_TRUE(screens()->change_stage(stage_enum::ID_IDLE)); }

    void shoot(const std::string& in_name) { kolu_test::save_screenshot(phone_.app().screenshot(), in_name); }
};

}  // namespace field_test
