#pragma once
// A headless sandbox board: the stepped app with the built game atlases,
// the stand-in game screen holding real effect layers and mission targets,
// and a real board attached to the stage, its pool made, reset and set to
// a chapter. Rows are laid cell by cell through the grid's own make_tile.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "logic/enums.h"
#include "logic/score/local_data.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/table_file_fixture.h"
#include "logic/tile/tile_enum.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "obj/wall/wall_manager.h"
#include "runtime/core/loop.h"
#include "runtime/display/asset_registry.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/effect/attack_effect.h"
#include "stages/game/effect/gain_item_effect.h"
#include "stages/game/effect/score_effect.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_group.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"
#include "ui/popups/built_art.h"

namespace stages_test {

class board_fixture : public kolu_test::table_file_fixture {
protected:
    // Constructor and destructor both walk this list, so the atlases registered are exactly the
    // ones removed again.
    static constexpr const char* ATLASES[] = {"tile", "ingame", "tile_attack", "outgame"};
    // A chapter of five kinds with no locks or boxes, climbing from 100 to 200 px/s.
    static constexpr const char* PLAIN_CHAPTER = R"({"tile": "1,1,1,1,1,0,0", "speed_start": 100,
                                                     "speed_end": 200, "dist": 10})";

    board_fixture() {
        for (const char* name : ATLASES) art_.register_atlas(name);
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        // A fixed seed makes the random sequence start the same in every test; another seed could
        // change which tiles a test sees.
        rt::loop::current().set_random(rt::random(7));
        // The wall manager is a singleton, so walls from an earlier test in the same process would
        // otherwise carry over.
        obj::wall::wall_manager::getInstance().reset();

        board_ = std::make_shared<stages::game::tile::tile_list>(stage_);
        tile_effect_ = std::make_shared<stages::game::effect::tile_effect>(stage_);
        score_effect_ = std::make_shared<stages::game::effect::score_effect>();
        attack_effect_ = std::make_shared<stages::game::effect::attack_effect>(stage_);
        gain_item_effect_ = std::make_shared<stages::game::effect::gain_item_effect>();
        remain_group_ = std::make_shared<stages::game::game_ui::hud::top::remain_get_item::remain_group>();
        remain_group_->set_position(300, 40);
        // The stage holds plain pointers and owns nothing here. They are filled in before
        // init_pool, reset and set_level run, so the board finds its layers from its first use.
        stage_.board = board_.get();
        stage_.tile_effects = tile_effect_.get();
        stage_.score_effects = score_effect_.get();
        stage_.attack_effects = attack_effect_.get();
        stage_.gain_item_effects = gain_item_effect_.get();
        stage_.remain_group = remain_group_.get();

        phone_.stage().add_child(board_);
        // The element type is spelled out because the five pointers have different types, from
        // which a braced list could not deduce one.
        for (const auto& layer : std::initializer_list<std::shared_ptr<rt::display_object>>{
                 tile_effect_, score_effect_, attack_effect_, remain_group_, gain_item_effect_})
            phone_.stage().add_child(layer);
        tile_effect_->init();
        board_->init_pool();
        board_->reset();
        set_chapter(PLAIN_CHAPTER);
    }
    // The board is cleared while its layers and stage still exist, then the generator's textures
    // go, and the atlases last.
    ~board_fixture() override {
        board_->clear();
        obj::tile::logic::tile_generator::getInstance().clear_texture();
        for (const char* name : ATLASES) rt::asset_registry::main().remove_atlas(name);
    }

    // Reloads the one chapter_ member whose address the board is given, so it must outlive this
    // call. The assertion sits in a void helper because a constructor cannot use ASSERT; a failure
    // during construction makes gtest skip the test body.
    void set_chapter(const std::string& in_row) {
        chapter_.load(rt::json_value::parse(in_row));
        ASSERT_TRUE(board_->set_level(&chapter_, logic::tile::tile_enum::TILE_NONE));
    }

    // The score table: 10 a tile, 20 and 50 more for four and five, 80 for a crossing.
    void load_scores() {
        // Every f_ value is twice its unprefixed partner, such as t4 at 20 and f_t4 at 40.
        ASSERT_EQ(report::loaded, load(logic::score::local_data::getInstance(), "data/kolly_score",
                                       R"([{"t": 10, "t4": 20, "t5": 50, "t33": 80, "s": 40, "s2": 60, "t5m": 15,
                                            "f_t": 20, "f_t4": 40, "f_t5": 100, "f_t33": 160, "f_s": 80,
                                            "f_s2": 120, "f_t5m": 30}])"));
    }

    // The run asks for these tiles (index, count) before it is won.
    void set_missions(const std::string& in_needs) {
        // in_needs is pasted in as raw JSON, so it must be a complete JSON value by itself.
        logic::stage_data::data::stage_data stage;
        ASSERT_TRUE(stage.load(rt::json_value::parse(R"({"tl_b": )" + in_needs + "}")));
        ASSERT_TRUE(stage_.game_data().set_stage_info(&stage));
    }

    stages::game::tile::container::container_tiles& grid() { return *board_->container_tiles(); }
    stages::game::tile::container::special_tiles& boxes() { return *board_->container_special_tiles(); }

    // Lays rows bottom first, each a list of seven tile indices (0 empty).
    void lay(std::initializer_list<std::vector<std::uint32_t>> in_rows) {
        // Each list needs at least TILE_MAX_COL entries, as the indexing is unchecked.
        for (const auto& indices : in_rows) {
            // Taken before the push, the old length is the new row's index: on a grid of two rows
            // the first list becomes row 2 and the next row 3.
            const int row = static_cast<int>(grid().length());
            grid().push_row(obj::tile::logic::tile_row(logic::tile::tile_enum::TILE_MAX_COL));
            for (int col = 0; col < logic::tile::tile_enum::TILE_MAX_COL; ++col)
                if (0 != indices[static_cast<std::size_t>(col)])
                    grid().make_tile(col, row, logic::tile::to_tile_index(indices[static_cast<std::size_t>(col)]));
        }
    }

    // An empty cell reads as 0, the same mark lay() uses, so row_at() can be compared directly
    // with the list that was laid.
    std::uint32_t index_at(int in_col, int in_row) {
        auto cell = grid().get_tile(in_col, in_row);
        return cell ? logic::tile::to_number(cell->index()) : 0;
    }
    std::vector<std::uint32_t> row_at(int in_row) {
        std::vector<std::uint32_t> indices;
        for (int col = 0; col < logic::tile::tile_enum::TILE_MAX_COL; ++col) indices.push_back(index_at(col, in_row));
        return indices;
    }

    // Frames of 1/60 s through the board's own frame road.
    void run_frames(int in_count) {
        // The board is stepped before the app's frame, always by the same fixed time, so 60 calls
        // make one second whatever the real clock does.
        for (int i = 0; i < in_count; ++i) {
            board_->update(1.0 / 60);
            phone_.frame();
        }
    }

    // Members are destroyed in reverse order, so the art outlasts the app, and the stage is
    // already built when the constructor hands it to the board.
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    kolu_test::stand_in_stage_field stage_;
    stages::game::chapter::chapter_data chapter_;
    std::shared_ptr<stages::game::tile::tile_list> board_;
    std::shared_ptr<stages::game::effect::tile_effect> tile_effect_;
    std::shared_ptr<stages::game::effect::score_effect> score_effect_;
    std::shared_ptr<stages::game::effect::attack_effect> attack_effect_;
    std::shared_ptr<stages::game::effect::gain_item_effect> gain_item_effect_;
    std::shared_ptr<stages::game::game_ui::hud::top::remain_get_item::remain_group> remain_group_;
};

}  // namespace stages_test
