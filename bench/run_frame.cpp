// One frame of play on the game screen: the run's frame handler (the play
// state, the board with its break queue and touch input, the HUD scene, the
// heroine, the pets, the background, the finish line and the enemies) and
// the traversal of the display tree into the recording (headless)
// renderer, which batches and counts draw calls but rasterises nothing. The
// whole screen runs: the real game screen on the headless phone of the
// tests with the shipped tables and the built art, in play on the first
// stage with the board full, two tile bursts under way, three enemies on
// screen and the whole HUD shown. Printed beside the time: the most draw
// calls of a frame and the distinct textures in view.
// Targets: at most 0.5 ms a frame, at most 30 draw calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/coin/local_data.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/local_data.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/level/local_data.h"
#include "logic/reward/local_data.h"
#include "logic/score/local_data.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/stage_help/local_data.h"
#include "logic/tile/tile_enum.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/world_manager.h"
#include "logic/world_tables_fixture.h"
#include "main.h"
#include "obj/monster/local_data.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_list.h"
#include "obj/tile/tile.h"
#include "obj/wall/local_data.h"
#include "runtime/display/display_object.h"
#include "runtime/io/file_roots.h"
#include "runtime/render/recording_renderer.h"
#include "runtime/text/fonts.h"
#include "stages/game/brain.h"
#include "stages/game/chapter/local_data.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/game_data.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "support/app/game_screens.h"
#include "support/built_archive.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "support/world_art.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/pause/pause_popups.h"
#include "ui/tween/tween_button_manager.h"

namespace {

using common_lib::stage::stage_enum;

struct scene {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings;
    kolu_test::game_screens phone{768, 1366};
    rt::subscription frame_clock;
    std::shared_ptr<stages::game::stage_field> field;
    int frame = 0;

    static bool fail(const std::string& in_why) {
        std::fprintf(stderr, "run_frame: %s\n", in_why.c_str());
        return false;
    }

    bool unpack_pictures() {
        std::string error;
        const auto archive = kolu_test::built_archive_files(error);
        if (!error.empty()) return fail(error);
        for (const auto& [name, data] : archive) {
            if (!name.starts_with("images/") || name.starts_with("images/atf/")) continue;
            const std::filesystem::path target = dirs.cache() / name;
            std::filesystem::create_directories(target.parent_path());
            std::ofstream(target, std::ios::binary)
                .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        }
        return true;
    }

    bool load_tables() {
        if (!kolu_test::load_world_tables(dirs.cache(), kolu_test::shipped_world_tables())) return false;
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
                dirs.cache() / (std::string(each.file_name) + (plain ? ".json" : "_e.json")),
                kolu_test::table_file_text(kolu_test::shipped_table(each.source)));
            if (!kolu_test::load_table(each.loader)) return fail(std::string("table ") + each.source);
        }
        return true;
    }

    static bool in_play(const stages::game::stage_field& in_field) {
        return in_field.state_machine() &&
               in_field.state_machine()->current_state() == &stages::game::state::state_play::getInstance();
    }

    bool build() {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        if (!unpack_pictures()) return false;
        conf::set_cdnurl(dirs.cache().string() + "/");
        logic::game::save_data::getInstance().load();
        logic::lang::lang_manager::getInstance().set_lang(0);
        rt::fonts::current().register_pack_file(std::filesystem::path(KOLU_APP_DIR) / "font/nanum.pack");
        ui::popup::gpu::popup_manager::install_hooks();
        ui::popups::pause::pause_popups::install();
        logic::game::game_manager& game = logic::game::game_manager::getInstance();
        game.set_gpu_root(kolu_test::game_screens::gpu());
        game.init_frame_calculator();
        frame_clock = kolu_test::game_screens::gpu()->add_listener(rt::display_events::ENTER_FRAME, [](rt::event&) {
            const double dt = logic::game::game_manager::getInstance().update_fps();
            if (0 != dt) ui::tween::tween_button_manager::getInstance().update(dt);
        });
        // The tables load once a process, as at start-up; later repetitions
        // find them loaded.
        static const bool features = (main::install_features(), true);
        static const bool tables_loaded = load_tables();
        if (!features || !tables_loaded) return fail("the tables do not load");
        phone.add_screens();
        logic::world::info::world_info_manager::getInstance().reset(false);
        logic::stage_data::stage_data_manager::getInstance().set_current_stage(
            logic::stage_data::local_data::getInstance().get_data_using_index(101));
        logic::world::world_manager::getInstance().set_current_world_info(0);

        auto screens = common_lib::stage::stage_manager::getInstance();
        screens->hold_loading_tuto();
        screens->change_stage(stage_enum::ID_FIELD);
        field = std::dynamic_pointer_cast<stages::game::stage_field>(screens->get_stage(stage_enum::ID_FIELD));
        for (int i = 0; i < 2400 && !(field && in_play(*field)); ++i) phone.frame();
        if (!field || !in_play(*field)) return fail("the run did not reach play");
        fill();
        std::size_t tiles = 0;
        for (const auto& row : field->tile_list()->container_tiles()->tiles())
            for (const auto& tile : row) tiles += tile ? 1 : 0;
        std::fprintf(stderr, "run_frame: in play %d, %zu rows, %zu tiles, %zu enemies, HUD %d\n", in_play(*field) ? 1 : 0,
                     field->tile_list()->container_tiles()->length(), tiles, field->monster_list()->data().size(),
                     field->ui_scene()->visible() ? 1 : 0);
        return true;
    }

    // Rows of the run's own making up to the top of the screen, the whole
    // HUD, three enemies.
    void fill() {
        auto* board = field->tile_list();
        for (int i = 0; i < 600 && board->container_tiles()->length() < 14; ++i) {
            board->util_physics().set_tile_velocity(600);
            phone.frame();
        }
        keep_playing();
        field->set_visible_ui(true);
        const auto* ball = obj::monster::local_data::getInstance().get_data(obj::monster::monster_enum::TYPE_BALL);
        const auto* robot = obj::monster::local_data::getInstance().get_data(obj::monster::monster_enum::TYPE_ROBOT);
        auto* enemies = field->monster_list();
        if (ball) enemies->make_item(obj::monster::monster_enum::TYPE_BALL, 1, ball, std::nullopt);
        if (robot) enemies->make_item(obj::monster::monster_enum::TYPE_ROBOT, 3, robot, std::nullopt);
        if (ball) enemies->make_item(obj::monster::monster_enum::TYPE_BALL, 5, ball, std::nullopt);
    }

    // The board runs at a steady walking speed and the heroine never stops:
    // the frame measured is always one of play.
    void keep_playing() {
        auto& physics = field->tile_list()->util_physics();
        physics.set_tile_velocity(60);
        physics.set_tile_velocity_end(60);
        physics.set_tile_accel(0);
        field->game_data().set_is_reserved_stage_end(false);
        if (!in_play(*field)) field->state_machine()->change_state(&stages::game::state::state_play::getInstance());
    }

    // Two bursts on board tiles every half second.
    void keep_breaking() {
        if (0 != frame++ % 30) return;
        auto* grid = field->tile_list()->container_tiles();
        int made = 0;
        for (std::size_t row = 2; row < grid->length() && made < 2; ++row)
            for (int col = 0; col < logic::tile::tile_enum::TILE_MAX_COL && made < 2; col += 3)
                if (auto tile = grid->get_tile(col, static_cast<int>(row)))
                    if (field->tile_effect()->make_effect(tile.get(), 0, logic::tile::tile_enum::TILE_NONE, false)) ++made;
    }
};

void run_frame(benchmark::State& in_state) {
    scene frame_scene;
    if (!frame_scene.build()) {
        in_state.SkipWithError("the game screen could not be built (is the art built?)");
        return;
    }
    int most_calls = 0;
    std::set<std::uint64_t> textures;
    auto& recording = dynamic_cast<rt::recording_renderer&>(frame_scene.phone.app().app().backend());
    for (auto _ : in_state) {
        frame_scene.phone.frame();
        in_state.PauseTiming();
        most_calls = std::max(most_calls, frame_scene.phone.app().app().draw_calls());
        for (const auto& batch : recording.batches()) textures.insert(batch.texture_id);
        frame_scene.keep_playing();
        frame_scene.keep_breaking();
        in_state.ResumeTiming();
    }
    in_state.counters["draw_calls"] = static_cast<double>(most_calls);
    in_state.counters["textures"] = static_cast<double>(textures.size());
    common_lib::stage::stage_manager::getInstance()->change_stage(stage_enum::ID_IDLE);
    frame_scene.phone.frame();
}

BENCHMARK(run_frame)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
