// Ten generated rows of a gentle first-world chapter and of a hard
// eighth-world one with its wall patterns, drawn headless from the built
// "tile" and "ingame" atlases. The pictures are left in the build's
// screenshots folder for looking at.
#include <gtest/gtest.h>


#include "logic/world/world_manager.h"
#include "obj/tile/tile_board_fixture.h"
#include "runtime/core/loop.h"
#include "runtime/display/image.h"
#include "stages/game/chapter/chapter_manager.h"
#include "support/screenshot_file.h"

namespace {

constexpr int ROWS = 10;


class row_screenshot_test : public obj_test::tile_board_fixture {
protected:
    row_screenshot_test() {
        logic::world::world_manager::getInstance().refresh_wall_texture_name();
        auto backdrop = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFF3B2A4A)));
        backdrop->set_width(768);
        backdrop->set_height(1366);
        phone_.stage().add_child_at(backdrop, 0);
        // Row 0 sits low on the screen, as near the heroine; row 9 at the top.
        board_->set_y(120 + tile_enum_height() * (ROWS - 1));
    }
    static double tile_enum_height() { return logic::tile::tile_enum::TILE_HEIGHT; }

    // Generates the rows, lets the clips run a little and checks the picture has ink in every row.
    void shoot(const std::string& in_name, const std::vector<std::optional<obj::wall::wall_row>>& in_walls) {
        rt::loop::current().set_random(rt::random(18));
        for (int row = 0; row < ROWS; ++row) make_row(in_walls[static_cast<std::size_t>(row)], row < 7 ? -1 : 3);
        for (int frame = 0; frame < 10; ++frame) phone_.frame();
        const rt::bitmap shot = phone_.screenshot();
        for (int row = 0; row < ROWS; ++row) {
            int shown = 0;
            for (const auto& cell : tiles_[static_cast<std::size_t>(row)]) shown += cell && cell->visible();
            EXPECT_LT(0, shown) << in_name << " row " << row;
        }
        kolu_test::save_screenshot(shot, in_name);
    }
};

TEST_F(row_screenshot_test, ten_rows_of_the_first_world) {
    set_chapter(R"({"tile": "1,1,1,1,1,0,0", "lock": 3, "special_tile": 6})");
    shoot("rows_world1.png", std::vector<std::optional<obj::wall::wall_row>>(ROWS));
}

TEST_F(row_screenshot_test, ten_rows_of_the_eighth_world_with_a_wall_pattern) {
    set_chapter(R"({"tile": "1,1,1,1,1,1,1", "lock": 9, "special_tile": 14, "sx2": 8, "lock_auto_show": true,
                    "sas": true, "count": 3})");
    ASSERT_TRUE(stages::game::chapter::chapter_manager::getInstance().set_chapter_item_info(&chapter_.item_data(), 2));
    std::vector<std::optional<obj::wall::wall_row>> walls(ROWS);
    walls[2] = obj::wall::wall_data::parse_row("W,W,N,E,N,W,W");
    walls[3] = obj::wall::wall_data::parse_row("L,T3,C,Q,C,K5,L");
    walls[4] = obj::wall::wall_data::parse_row("S,R,G,M,M1,O,S");
    walls[5] = obj::wall::wall_data::parse_row("W,N,N,E,N,N,W");
    shoot("rows_world8.png", walls);
}

}  // namespace
