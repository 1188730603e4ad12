/*
 * Lets a tile test drive the row generator against a bare container in place of the game board.
 * set_chapter fills rules_, which make_row hands to the generator; make_row then appends one row
 * to tiles_ and one to boxes_, and the generator's box pass calls back into lay_box to fill the
 * new box row. Both grids are indexed row first, then column, with row 0 the oldest, so a box and
 * the tile under it share the same indices.
 */
#pragma once
// A headless screen holding a plain board container, with the built "tile"
// and "ingame" atlases registered, the stand-in game screen and the run's
// tables read from small rows written by each test; rows are generated
// into it as the board will generate them, boxes laid by a stand-in of the
// board's box layer.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "logic/table_file_fixture.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "obj/tile/util_tile.h"
#include "obj/wall/wall_data.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/container.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/tile/util/chapter_data.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"
#include "ui/popups/built_art.h"

namespace obj_test {

using obj::tile::logic::tile_rows;

class tile_board_fixture : public kolu_test::table_file_fixture {
protected:
    tile_board_fixture() {
        art_.register_atlas("tile");
        art_.register_atlas("ingame");
        phone_.stage().add_child(board_);
    }
    ~tile_board_fixture() override {
        // The generator is a singleton that outlives the fixture, so its pooled tiles and textures
        // are dropped here, while the atlases are still registered, and do not carry over into the
        // next test.
        generator().clear_pool();
        generator().clear_texture();
        rt::asset_registry::main().remove_atlas("tile");
        rt::asset_registry::main().remove_atlas("ingame");
    }

    static obj::tile::logic::tile_generator& generator() { return obj::tile::logic::tile_generator::getInstance(); }

    // The chapter's tile rules from a chapter row.
    void set_chapter(const std::string& in_row, logic::tile::tile_index in_ban = logic::tile::tile_enum::TILE_NONE) {
        chapter_.load(rt::json_value::parse(in_row));
        // A failed ASSERT leaves just this helper, not the test that called it, so the test body
        // still runs on after a rejected chapter row.
        ASSERT_TRUE(rules_.set_info(&chapter_, in_ban));
    }

    obj::tile::logic::board_view view() { return {tiles_, boxes_, *board_, stage_}; }

    // One new row at the top, as the board makes it.
    const obj::tile::logic::tile_row& make_row(const std::optional<obj::wall::wall_row>& in_wall = std::nullopt,
                                               int in_hero_col = -1, bool in_make_dice = false) {
        auto row = generator().make_tiles(view(), in_hero_col, rules_, in_wall, in_make_dice);
        // Taken before the push, so it is the index the new row is about to get: with three rows
        // present it is 3, and the row's tiles go to y -324.
        const int number = static_cast<int>(tiles_.size());
        for (const auto& made : row)
            if (made) made->set_y(obj::tile::util_tile::calc_tile_list_pos_y(number));
        tiles_.push_back(row);
        // Both rows must be in place before the box pass, because lay_box looks up boxes_ and
        // tiles_ at this row number.
        boxes_.emplace_back(logic::tile::tile_enum::TILE_MAX_COL);
        last_box_ = generator().make_special_tiles(
            view(), number, in_hero_col, rules_.special_tile_percent(), rules_.special_tile_auto_show(),
            rules_.special_tile_x2_percent(), rules_.special_tile_x2_auto_show(), in_wall,
            [this](int in_col, int in_row, logic::tile::tile_index in_box) { return lay_box(in_col, in_row, in_box); },
            last_boxes_);
        // The reference points into tiles_, so read what is needed before the next call, which
        // grows tiles_ and may move its rows.
        return tiles_.back();
    }

    // Answers false when the cell already has a box or the generator supplies none, and the grid
    // then stays as it was. The cell must already hold a tile, since that tile is shrunk beneath
    // the new box.
    bool lay_box(int in_col, int in_row, logic::tile::tile_index in_box) {
        auto& cell = boxes_[static_cast<std::size_t>(in_row)][static_cast<std::size_t>(in_col)];
        if (cell) return false;
        cell = generator().make_tile_at_tile_list(in_box, *board_, false);
        if (!cell) return false;
        cell->set_array_pos(in_col, in_row);
        // real_x and real_y follow from the array position, so set_array_pos has to come first.
        cell->set_position(cell->real_x(), cell->real_y());
        tiles_[static_cast<std::size_t>(in_row)][static_cast<std::size_t>(in_col)]->small_scale();
        return true;
    }

    // An empty cell reads as 0, so tests can compare plain numbers without a null check.
    std::uint32_t index_at(int in_col, int in_row) const {
        const auto& cell = tiles_[static_cast<std::size_t>(in_row)][static_cast<std::size_t>(in_col)];
        return cell ? logic::tile::to_number(cell->index()) : 0;
    }
    std::uint32_t box_at(int in_col, int in_row) const {
        const auto& cell = boxes_[static_cast<std::size_t>(in_row)][static_cast<std::size_t>(in_col)];
        return cell ? logic::tile::to_number(cell->index()) : 0;
    }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    std::shared_ptr<rt::container> board_ = std::make_shared<rt::container>();
    kolu_test::stand_in_stage_field stage_;
    stages::game::chapter::chapter_data chapter_;
    stages::game::tile::util::chapter_data rules_;
    tile_rows tiles_;
    tile_rows boxes_;
    logic::tile::tile_index last_box_ = logic::tile::tile_enum::TILE_NONE;
    // One slot per column, passed to each box pass and not cleared between rows by the fixture.
    std::array<logic::tile::tile_index, logic::tile::tile_enum::TILE_MAX_COL> last_boxes_{};
};

}  // namespace obj_test
