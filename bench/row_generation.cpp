// One new board row with a wall pattern running and the chapter's item
// quota asked, as the board makes it every time its top row has scrolled
// in: the generator's decisions, tiles taken from the pool and re-set for
// their index, and the boxes laid. The board keeps twelve rows; the row
// that drops off the bottom goes back to the pool outside the measured time.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "obj/tile/logic/tile_generator.h"
#include "obj/wall/local_data.h"
#include "obj/wall/wall_manager.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/render/bitmap.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/chapter/chapter_manager.h"
#include "stages/game/tile/util/chapter_data.h"
#include "support/game/stand_in_stage_field.h"
#include "support/game_settings.h"

namespace {

using obj::tile::logic::tile_generator;
using obj::tile::logic::tile_rows;

// The limit is tested after a new row is pushed, so the board holds up to thirteen rows while a
// row is being measured and falls back to twelve before the next.
constexpr std::size_t BOARD_ROWS = 12;

// Each row string has seven comma-separated cells, and an empty cell still needs its comma:
// ",,,W,,," is one filled cell in the middle of seven.
constexpr const char* PATTERNS = R"([
    {"index": 1, "0": "W,W,E,N,E,W,W", "1": "L,T3,C,,G,M1,D2", "2": "S,R,L2,K5,Q,O,V", "3": "I1,,,X,Y,A,B",
     "4": "T1T2,N,,S,,,G", "g": [{"r": 4, "c": 3, "t": 2}], "m": [{"r": 1, "c": 2, "t": 0}]},
    {"index": 2, "0": "C,C,C,C,C,C,C", "1": ",,,W,,,", "2": "G,,L,,L,,G", "3": "N,N,N,N,N,N,N"}
])";

// The two wall entries carry types 1 and 2, the same numbers as the indexes in PATTERNS, and their
// counts of 20 and 20 add up to the "max" of 40.
constexpr const char* CHAPTER = R"({"dist": 200, "tile": "1,1,1,1,1,1,1", "lock": 6, "lock_auto_show": true,
    "special_tile": 12, "sas": true, "sx2": 5, "count": 40,
    "wall": {"max": 40, "a": {"type": 1, "count": 20}, "b": {"type": 2, "count": 20}}})";

// The tile atlas as the game has it in during a run: four idle frames for
// every animated tile, so the frame lists are found and shared.
void register_tile_atlas() {
    std::string xml = "<TextureAtlas>";
    int x = 0;
    // The slash belongs to the set's name, so "cake/" gives "tile_idle/cake/0001" while "bread"
    // gives "tile_idle/bread0001".
    for (const char* set : {"cake/", "mummy/", "bear/", "candle/", "zombie/", "bread", "cotton", "coin/",
                            "special_coin/", "5tile/"})
        for (int frame = 1; frame <= 4; ++frame, x += 2)
            xml += "<SubTexture name=\"tile_idle/" + std::string(set) + "000" + std::to_string(frame) + "\" x=\"" +
                   std::to_string(x) + "\" y=\"0\" width=\"2\" height=\"2\"/>";
    xml += "</TextureAtlas>";
    // By now x is the total width: 10 sets of 4 frames at 2 pixels each make a bitmap 80 pixels
    // wide, which just covers the last frame at x 78.
    rt::asset_registry::main().add_atlas(
        "tile", rt::texture_atlas::parse(rt::texture::from_bitmap(rt::bitmap(x, 2, 0xFFFFFFFF)), xml));
}

// Takes the oldest row, at the front, off both lists together, so one row number keeps meaning the
// same row in tiles and boxes. Neither list may be empty.
void drop_bottom_row(tile_rows& io_tiles, tile_rows& io_boxes) {
    tile_generator& generator = tile_generator::getInstance();
    for (tile_rows* rows : {&io_tiles, &io_boxes}) {
        // A tile that remove_tile turns down is still on the display tree, so it is detached here
        // by hand.
        for (const auto& cell : rows->front())
            if (cell && !generator.remove_tile(cell)) cell->remove_from_parent();
        rows->erase(rows->begin());
        // Runs after the erase, when each remaining row already sits one index lower.
        for (auto& row : *rows)
            for (const auto& cell : row)
                if (cell) cell->update_when_tile_row_removed();
    }
}

void row_generation(benchmark::State& in_state) {
    kolu_test::game_settings desktop(R"({"build_mode":"local"})");
    obj::wall::local_data::getInstance().process_after_load(PATTERNS, false);
    register_tile_atlas();
    stages::game::chapter::chapter_data chapter;
    chapter.load(rt::json_value::parse(CHAPTER));
    stages::game::tile::util::chapter_data rules;
    rules.set_info(&chapter, logic::tile::tile_enum::TILE_NONE);
    kolu_test::stand_in_stage_field stage;
    auto board = std::make_shared<rt::container>();
    tile_generator& generator = tile_generator::getInstance();
    generator.init_pool(*board);
    obj::wall::wall_manager& walls = obj::wall::wall_manager::getInstance();
    auto& quota = stages::game::chapter::chapter_manager::getInstance();
    // The order matters: the quota is worked out from the item count of the appear list, so that
    // list has to be set first. The walls and the quota are given addresses inside chapter, which
    // is declared before the loop and outlives it.
    auto start_chapter = [&] {
        walls.reset();
        walls.set_appear_vec(&chapter.wall_data(), chapter.wall_max_count());
        walls.calc_appear_distance(chapter.dist());
        quota.set_chapter_item_info(&chapter.item_data(), walls.item_count_in_appear_vec());
        walls.select_appear();
    };
    start_chapter();
    tile_rows tiles;
    tile_rows boxes;
    std::array<logic::tile::tile_index, logic::tile::tile_enum::TILE_MAX_COL> made_boxes{};
    const obj::tile::logic::board_view view{tiles, boxes, *board, stage};
    int hero_col = 3;
    for (auto _ : in_state) {
        walls.select_appear();
        const std::optional<obj::wall::wall_row> wall_row = walls.get_row();
        tiles.push_back(generator.make_tiles(view, hero_col, rules, wall_row, false));
        // The box row must exist before make_special_tiles runs, because the callback below writes
        // straight into boxes by row and column.
        boxes.emplace_back(logic::tile::tile_enum::TILE_MAX_COL);
        // The new row's index in both lists: 0 on the first pass, rising to 12 on the thirteenth
        // and staying there, since a row is dropped after each later push.
        const int number = static_cast<int>(tiles.size()) - 1;
        generator.make_special_tiles(
            view, number, hero_col, rules.special_tile_percent(), rules.special_tile_auto_show(),
            rules.special_tile_x2_percent(), rules.special_tile_x2_auto_show(), wall_row,
            [&](int in_col, int in_row, logic::tile::tile_index in_box) {
                auto& cell = boxes[static_cast<std::size_t>(in_row)][static_cast<std::size_t>(in_col)];
                cell = generator.make_tile_at_tile_list(in_box, *board, false);
                return nullptr != cell;
            },
            made_boxes);
        in_state.PauseTiming();
        if (0 == walls.current_type_length()) {
            walls.reset_current_type();
            walls.calc_appear_distance(chapter.dist());
        }
        // Reads the length again after the reset above. Starting over when the list has run out
        // lets any number of iterations keep meeting walls.
        if (walls.appear_vec().empty() && walls.current_type_length() < 0) start_chapter();
        if (BOARD_ROWS < tiles.size()) drop_bottom_row(tiles, boxes);
        hero_col = (hero_col + 1) % logic::tile::tile_enum::TILE_MAX_COL;
        in_state.ResumeTiming();
    }
    // The generator is a singleton that outlives this function, while the board its pool was set
    // up with is local, and the benchmark library calls the function again for each repetition.
    generator.clear_pool();
    // One iteration makes one row, so the reported items per second are rows per second.
    in_state.SetItemsProcessed(in_state.iterations());
}

BENCHMARK(row_generation)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
