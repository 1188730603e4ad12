// One frame of the board in play: a full screen of rows scrolling at the
// chapter's speed, two breaks in flight with their explosions, numbers and
// a strike; measured are the board's update (its scroll, break queue and
// touch step, the row making and dropping it does now and then), the
// animation clock's advance for the effects' clips and tweens, and the
// traversal of the display tree into the recording (headless) renderer,
// which batches and counts draw calls but rasterises nothing. Printed
// beside the time: the draw calls of a frame and the distinct textures in
// view. Targets: at most 0.25 ms a frame, at most 8 draw calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "logic/enums.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/util_tile.h"
#include "obj/wall/wall_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/codec/json_codec.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/stage.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/render/bitmap.h"
#include "runtime/render/painter.h"
#include "runtime/render/recording_renderer.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/effect/attack_effect.h"
#include "stages/game/effect/gain_item_effect.h"
#include "stages/game/effect/score_effect.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "support/game/stand_in_stage_field.h"
#include "support/game_settings.h"

namespace {

constexpr int WIDTH = 768;
constexpr int HEIGHT = 1366;
constexpr double FRAME_SEC = 1.0 / 60;

// An atlas of every name the game's art recipe gives it, each a small
// cell of one sheet, so lookups, frame lists and batching are the game's.
void register_atlas(const std::string& in_name) {
    std::ifstream file(std::string(KOLU_SOURCE_DIR) + "/assets/art/" + in_name + "/atlas.json");
    std::stringstream text;
    text << file.rdbuf();
    const rt::json_value listed = rt::json_value::parse(text.str());
    std::vector<std::string> names;
    for (const auto& [name, ignored] : listed.items()) names.push_back(name);
    // An atlas whose recipe lists nothing takes every picture of its folders, named by folder and file.
    if (names.empty())
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::string(KOLU_SOURCE_DIR) + "/assets/art/" + in_name))
            if (".svg" == entry.path().extension())
                names.push_back(entry.path().parent_path().filename().string() + "/" + entry.path().stem().string());
    std::sort(names.begin(), names.end());
    std::string xml = "<TextureAtlas>";
    int x = 0;
    for (const auto& name : names) {
        xml += "<SubTexture name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"0\" width=\"4\" height=\"4\"/>";
        x += 4;
    }
    xml += "</TextureAtlas>";
    rt::asset_registry::main().add_atlas(
        in_name, rt::texture_atlas::parse(rt::texture::from_bitmap(rt::bitmap(x > 0 ? x : 4, 4, 0xFFFFFFFF)), xml));
}

struct scene {
    kolu_test::stand_in_stage_field field;
    stages::game::chapter::chapter_data chapter;
    std::shared_ptr<rt::stage> stage = rt::stage::create(WIDTH, HEIGHT);
    std::shared_ptr<stages::game::tile::tile_list> board = std::make_shared<stages::game::tile::tile_list>(field);
    std::shared_ptr<stages::game::effect::tile_effect> tiles =
        std::make_shared<stages::game::effect::tile_effect>(field);
    std::shared_ptr<stages::game::effect::score_effect> scores = std::make_shared<stages::game::effect::score_effect>();
    std::shared_ptr<stages::game::effect::attack_effect> strikes =
        std::make_shared<stages::game::effect::attack_effect>(field);
    rt::recording_renderer out{WIDTH, HEIGHT};
    rt::painter painter{out};
    int next_break_row = 2;

    scene() {
        logic::enums::init_layout(WIDTH, HEIGHT, 1.0 / 60);
        obj::wall::wall_manager::getInstance().reset();
        field.board = board.get();
        field.tile_effects = tiles.get();
        field.score_effects = scores.get();
        field.attack_effects = strikes.get();
        stage->add_child(board);
        stage->add_child(tiles);
        stage->add_child(strikes);
        stage->add_child(scores);
        board->init_pool();
        board->reset();
        chapter.load(rt::json_value::parse(
            R"({"tile": "1,1,1,1,1,1,1", "lock": 6, "special_tile": 8, "speed_start": 60, "speed_end": 60, "dist": 100})"));
        board->set_level(&chapter, logic::tile::tile_enum::TILE_NONE);
        // Rows from the top of the screen down to past the heroine's line.
        board->set_y(board->out_of_sight() - 1);
        while (board->tile_length() < 13) board->update(0);
    }

    // Keeps two breaks in flight: three cells of a row explode, with their
    // number and a strike, whenever the earlier ones have played out.
    void keep_breaks() {
        while (tiles->num_children() < 6) {
            const int row = next_break_row;
            // Rows low on the screen, so the strike above each stays in view.
            next_break_row = 2 + (next_break_row - 1) % 3;
            for (int col = 1; col < 4; ++col)
                if (auto cell = board->container_tiles()->get_tile(col, row))
                    tiles->make_effect(cell.get(), logic::tile::tile_enum::BREAK_TYPE_3TILE,
                                       logic::tile::tile_enum::TILE_NONE, false);
            scores->make_effect({2, static_cast<double>(row)}, 30, board->y(), 0xFF8800);
            strikes->make(0, obj::tile::util_tile::calc_real_pos(2, row, static_cast<int>(board->y())));
            if (tiles->num_children() == 0) break;
        }
    }

    void frame() {
        board->update(FRAME_SEC);
        rt::juggler::main().advance_sec(FRAME_SEC);
        stage->advance_frame_sec(FRAME_SEC);
        painter.begin_frame(0x000000);
        stage->render_tree(painter);
        painter.end_frame();
    }
};

void board_frame(benchmark::State& in_state) {
    kolu_test::game_settings desktop(R"({"build_mode":"local"})");
    for (const char* name : {"tile", "ingame", "tile_attack", "outgame"}) register_atlas(name);
    scene frame_scene;
    frame_scene.keep_breaks();
    frame_scene.frame();
    std::size_t most_calls = 0;
    std::set<std::uint64_t> textures;
    for (auto _ : in_state) {
        frame_scene.frame();
        in_state.PauseTiming();
        most_calls = std::max(most_calls, frame_scene.out.batches().size());
        for (const auto& batch : frame_scene.out.batches()) textures.insert(batch.texture_id);
        frame_scene.keep_breaks();
        in_state.ResumeTiming();
    }
    // The most draw calls of any frame, and every texture any frame drew from.
    in_state.counters["draw_calls"] = static_cast<double>(most_calls);
    in_state.counters["textures"] = static_cast<double>(textures.size());
    in_state.counters["rows"] = static_cast<double>(frame_scene.board->tile_length());
    frame_scene.board->clear();
    obj::tile::logic::tile_generator::getInstance().clear_texture();
}

BENCHMARK(board_frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
