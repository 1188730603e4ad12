// The sandbox board drawn headless: scrolling rows with breaks, numbers
// and a strike in flight. The pictures are left in the build's screenshots
// folder for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "obj/tile/util_tile.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/display/image.h"
#include "stages/game/tile/board_fixture.h"
#include "stages/game/tile/util/util_tile_move.h"

namespace {

using obj::tile::tile_enum;

class board_screenshot_test : public stages_test::board_fixture {
protected:
    board_screenshot_test() {
        auto backdrop = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFF3B2A4A)));
        backdrop->set_width(768);
        backdrop->set_height(1366);
        phone_.stage().add_child_at(backdrop, 0);
    }

    void save(const std::string& in_name) {
        const auto png = rt::picture_encoder::png(phone_.screenshot());
        ASSERT_TRUE(png);
        const std::filesystem::path dir = std::filesystem::path(KOLU_APP_DIR).parent_path() / "screenshots";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / in_name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }
};

TEST_F(board_screenshot_test, rows_scrolling_with_breaks_numbers_and_a_strike) {
    set_chapter(R"({"tile": "1,1,1,1,1,1,0", "lock": 8, "special_tile": 10, "speed_start": 120,
                    "speed_end": 120, "dist": 10})");
    board_->set_y(obj::tile::tile_enum::TILE_LIST_START_Y);
    board_->set_ready();
    phone_.step_ms(150);
    run_frames(60);
    ASSERT_LE(7u, board_->tile_length());
    // Numbers and a strike already under way when three cells of row 2 break.
    score_effect_->make_effect({3, 2}, 300, board_->y(),
                               obj::tile::util_tile::get_tile_text_color(tile_enum::TILE_NORMAL_3));
    score_effect_->make_gold_effect({5, 1}, 12, board_->y());
    attack_effect_->make(0, obj::tile::util_tile::calc_real_pos(1, 0, static_cast<int>(board_->y())));
    run_frames(20);
    for (int col = 2; col < 5; ++col) {
        auto cell = grid().get_tile(col, 2);
        if (!cell) continue;
        board_->break_tile(cell, tile_enum::BREAK_TYPE_3TILE, col == 3, tile_enum::TILE_COIN);
    }
    run_frames(6);
    EXPECT_LT(0, tile_effect_->num_children());
    save("board_scrolling.png");
}

TEST_F(board_screenshot_test, a_four_line_breaking_and_a_swap_in_its_first_leg) {
    load_scores();
    board_->set_y(900);
    board_->util_physics().set_tile_velocity(0);
    board_->util_physics().set_tile_accel(0);
    using V = std::vector<std::uint32_t>;
    lay({V{5, 4, 3, 2, 5, 4, 5}, V{1, 1, 0, 1, 2, 3, 4}, V{2, 3, 1, 4, 5, 2, 4}, V{3, 5, 4, 2, 1, 5, 3},
         V{4, 2, 5, 3, 2, 1, 5}, V{1, 4, 2, 5, 3, 4, 2}, V{5, 3, 1, 2, 4, 3, 1}});
    auto& moves = *board_->util_tile_move();
    ASSERT_TRUE(moves.move(*board_, 2, 2, 2, 1, stages::game::tile::util::util_tile_move::MOVE_BOTTOM));
    // Landed, the line broken and its coins laid, the cell below waiting its 0.15 s.
    run_frames(13);
    save("board_four_break.png");
    ASSERT_TRUE(moves.move(*board_, 3, 5, 4, 5, stages::game::tile::util::util_tile_move::MOVE_RIGHT));
    run_frames(4);
    EXPECT_GT(1.0, grid().get_tile(4, 5)->scale_x());
    save("board_swap_leg.png");
}

}  // namespace
