#pragma once
// Screen 1, the game stage, on a headless phone: the shipped tables read by
// their own loaders, the built art unpacked under a temporary resource root,
// the game atlases in the registry, the real screen manager and popup
// manager, and a frame handler on the GPU root that measures the frame time
// first, as the program's own does. open() makes a stage record current (a
// shipped stage or one a test writes) and switches to screen 1; frames then
// carry the visit's build and the run's opening on the stepped clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/coin/local_data.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/local_data.h"
#include "logic/level/local_data.h"
#include "logic/reward/local_data.h"
#include "logic/stage_help/local_data.h"
#include "obj/character/hero/hero_enum.h"
#include "obj/tile/tile_enum.h"
#include "obj/wall/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/score/local_data.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/starmode/local_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/world/world_manager.h"
#include "logic/table/guarded_local_data.h"
#include "logic/world_tables_fixture.h"
#include "obj/item/item_info_manager.h"
#include "obj/monster/local_data.h"
#include "runtime/codec/json_codec.h"
#include "runtime/core/loop.h"
#include "runtime/core/random.h"
#include "runtime/display/display_object.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "stages/game/brain.h"
#include "stages/game/chapter/chapter_entries.h"
#include "stages/game/chapter/local_data.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/game_data.h"
#include "stages/game/stage_field.h"
#include "support/app/game_screens.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "support/screenshot_file.h"
#include "support/world_art.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/built_art.h"
#include "ui/popups/help/help.h"
#include "ui/tween/tween_button_manager.h"

namespace kolu_test {

class stage_field_fixture : public ::testing::Test {
public:
    static constexpr const char* GAME_ATLASES[] = {"tile", "tile_attack", "ingame", "outgame"};

    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        rt::loop::current().set_random(rt::random(11));
        unpack_all_art();
        logic::game::save_data::getInstance().load();
        logic::lang::lang_manager::getInstance().set_lang(0);
        ASSERT_TRUE(rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui::popup::gpu::popup_manager::install_hooks();
        // Made before the screen's first build, as start-up makes it, so it
        // outlives the screen to the end of the process.
        ui::popup::gpu::popup_manager::getInstance();
        // As start-up does: the help popup, and the stages' lengths from their chapters.
        ui::popups::help::help::install();
        stages::game::chapter::chapter_entries::install();
        logic::help::help_manager::getInstance().reset();
        auto& game = logic::game::game_manager::getInstance();
        game.set_gpu_root(game_screens::gpu());
        // The frame clock start-up makes: without it no frame has a time.
        game.init_frame_calculator();
        frame_clock_ = game_screens::gpu()->add_listener(rt::display_events::ENTER_FRAME, [](rt::event&) {
            const double dt = logic::game::game_manager::getInstance().update_fps();
            if (0 != dt) ui::tween::tween_button_manager::getInstance().update(dt);
        });
        ASSERT_TRUE(load_tables());
        using obj::character::hero::hero_enum;
        hero_enum::START_POS_Y = logic::enums::HEIGHT - hero_enum::START_POS_FROM_BOTTOM;
        obj::tile::tile_enum::TILE_LIST_START_Y = hero_enum::START_POS_Y - obj::tile::tile_enum::ROWS_ABOVE_HEROINE;
        phone_.add_screens();
    }
    void TearDown() override {
        screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
        frames(2);
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
        // What a run leaves in the process-wide managers.
        logic::dress_room::full_set::full_set_manager::getInstance().reset_trial();
        obj::item::item_info_manager::getInstance().validate();
    }

    // Every file of the built archive under the resource root, and the game
    // atlases already in the registry, as a visit from the world map finds them.
    void unpack_all_art() {
        std::string error;
        const auto archive = built_archive_files(error);
        ASSERT_TRUE(error.empty()) << error;
        for (const auto& [name, data] : archive) {
            const std::filesystem::path target = dirs_.cache() / name;
            std::filesystem::create_directories(target.parent_path());
            resource_dirs::write(target, std::span<const std::uint8_t>(data));
        }
        conf::set_cdnurl(dirs_.cache().string() + "/");
        for (const char* name : GAME_ATLASES) art_.register_atlas(name);
    }

    // The shipped world and game tables, read as start-up reads them.
    bool load_tables() {
        // Each test reads the tables afresh, past the guard against a second load.
        logic::stage_data::local_data::getInstance().reset_load();
        logic::world::local_data::getInstance().reset_load();
        if (!load_world_tables(dirs_.cache(), shipped_world_tables())) {
            ADD_FAILURE() << "the world tables";
            return false;
        }
        logic::world::info::world_info_manager::getInstance().reset(false);
        const auto read = [&](logic::game::table_loader& in_table, const char* in_file, const char* in_shipped) {
            if (auto* guarded = dynamic_cast<logic::table::guarded_local_data*>(&in_table)) guarded->reset_load();
            const bool plain = conf::is_debug() && !conf::is_mobile();
            resource_dirs::write(dirs_.cache() / (std::string(in_file) + (plain ? ".json" : "_e.json")),
                                 table_file_text(shipped_table(in_shipped)));
            const bool loaded = load_table(in_table);
            if (!loaded) ADD_FAILURE() << in_shipped;
            return loaded;
        };
        return read(stages::game::chapter::local_data::getInstance(), stages::game::chapter::local_data::FILENAME,
                    "data.json") &&
               read(stages::game::fever::logic::local_data::getInstance(),
                    stages::game::fever::logic::local_data::FILENAME, "fever.json") &&
               read(logic::coin::local_data::getInstance(), logic::coin::local_data::FILENAME, "coin.json") &&
               read(logic::score::local_data::getInstance(), logic::score::local_data::FILENAME, "score.json") &&
               read(logic::starmode::local_data::getInstance(), logic::starmode::local_data::FILENAME,
                    "starmode.json") &&
               read(logic::level::local_data::getInstance(), logic::level::local_data::FILENAME, "level.json") &&
               read(obj::monster::local_data::getInstance(), obj::monster::local_data::FILENAME, "monster.json") &&
               read(obj::wall::local_data::getInstance(), obj::wall::local_data::FILENAME, "map.json") &&
               read(logic::dress_room::local_data::getInstance(), logic::dress_room::local_data::FILENAME,
                    "dress_room.json") &&
               read(logic::dress_room::full_set::data::local_data::getInstance(),
                    logic::dress_room::full_set::data::local_data::FILENAME, "fullset.json") &&
               read(logic::reward::local_data::getInstance(), logic::reward::local_data::FILENAME, "reward.json") &&
               read(logic::stage_help::local_data::getInstance(), logic::stage_help::local_data::FILENAME,
                    "stage_help.json");
    }

    // Makes the shipped stage of that number current in its world.
    void open_stage(std::uint32_t in_stage_index) {
        auto* record = logic::stage_data::local_data::getInstance().get_data_using_index(in_stage_index);
        ASSERT_NE(nullptr, record) << in_stage_index;
        open_record(record);
    }
    // Makes a stage record of the test's own current (a row of the stage
    // table's keys), in the world its number names.
    void open_own_stage(const std::string& in_row) {
        own_stage_ = std::make_unique<logic::stage_data::data::stage_data>();
        ASSERT_TRUE(own_stage_->load(rt::json_codec::parse(in_row).value));
        open_record(own_stage_.get());
    }

    // The visit's build, the tips' three seconds and the run's opening:
    // frames until the run is set up.
    void open_record(logic::stage_data::data::stage_data* in_record) {
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(in_record);
        const auto world = static_cast<std::int32_t>(in_record->index() / 100) - 1;
        logic::world::world_manager::getInstance().set_current_world_info(world < 0 || world > 7 ? 0 : world);
        // As the world map leaves it: the loading tips up.
        screens()->hold_loading_tuto();
        ASSERT_TRUE(screens()->change_stage(common_lib::stage::stage_enum::ID_FIELD));
        ASSERT_TRUE(frames_until([] {
            auto* s = screen();
            return s && s->visible() && common_lib::stage::stage_abstract::COMPLETE_LOAD == s->loading_state() &&
                   s->state_machine() && s->state_machine()->current_state();
        })) << "the run never started: screen " << (screen() != nullptr) << " visible "
                   << (screen() && screen()->visible()) << " load " << (screen() ? screen()->loading_state() : -1)
                   << " brain " << (screen() && screen()->brain_if_built()) << " state "
                   << (screen() && screen()->state_machine() && screen()->state_machine()->current_state());
    }

    static const std::shared_ptr<common_lib::stage::stage_manager>& screens() { return game_screens::screens(); }
    static stages::game::stage_field* screen() {
        return dynamic_cast<stages::game::stage_field*>(
            screens()->get_stage(common_lib::stage::stage_enum::ID_FIELD).get());
    }
    static stages::game::game_data& run() { return screen()->game_data(); }
    static const stages::game::brain::play_state* current_state() {
        auto* s = screen();
        return s && s->state_machine() ? s->state_machine()->current_state() : nullptr;
    }
    void shoot(const std::string& in_name) { save_screenshot(phone_.app().screenshot(), in_name); }

    bool frames_until(const std::function<bool()>& in_done, int in_frames = 900) {
        for (int i = 0; i < in_frames && !in_done(); ++i) phone_.frame();
        return in_done();
    }
    void frames(int in_count) {
        for (int i = 0; i < in_count; ++i) phone_.frame();
    }

protected:
    resource_dirs dirs_;
    game_settings settings_;
    game_screens phone_{768, 1366};
    ui_test::built_art art_;
    std::unique_ptr<logic::stage_data::data::stage_data> own_stage_;
    rt::subscription frame_clock_;
};

}  // namespace kolu_test
