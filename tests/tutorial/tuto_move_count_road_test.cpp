// The move-count lesson, which nothing in the game starts, started before
// a run of the first stage and driven by a player on the real field: the
// run starts with the guide, stops at a guide for one guided swap, then
// teaches the drag on the highlighted cells (touches elsewhere refused,
// swipes refused), and after three words hands the run back. A grab let
// go where it was takes the lesson on too, and the tile settles home.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/tile/tile.h"
#include "runtime/display/stage.h"
#include "runtime/io/file_roots.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/tutorial/drag_mode/state_tuto_drag_mode.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/help_tile/tile_highlight.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_tile_list_touch.h"
#include "support/app/first_start_road.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game/board_player.h"
#include "support/game/lesson_player.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/type_move_count.h"
#include "tutorial/ui/tools/msg.h"
#include "tutorial/ui/tutorial.h"
#include "ui/popups/start_info/btn_start.h"
#include "ui/popups/start_info/start_info.h"
#include "ui/util/gpu/button.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using tutorial::logic::tutorial_enum;
using tutorial::logic::type::type_move_count;

class tuto_move_count_road_test : public ::testing::Test {
protected:
    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        kolu_test::store_map_lessons_seen();
        program_.start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_.frames(2);
    }
    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    static std::uint32_t step() { return lessons().current_step(); }

    // A board cell's middle on the screen, in pixels.
    struct point {
        double x, y;
    };
    point middle_of(stages::game::stage_field& in_field, int in_col, int in_row) {
        auto tile = in_field.tile_list()->container_tiles()->get_tile(in_col, in_row);
        EXPECT_TRUE(tile) << in_col << "," << in_row;
        if (!tile) return {0, 0};
        const rt::rect box = tile->bounds_in(program_.app().get_stage().get());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void press(point in_at) {
        program_.app().pointer_down(in_at.x, in_at.y);
        program_.frames(1);
    }
    void release(point in_at) {
        program_.app().pointer_up(in_at.x, in_at.y);
        program_.frames(1);
    }

    // The lesson started on the first stage's start information, before
    // its START; the field once the run is on it.
    void start_on_the_first_stage() {
        kolu_test::first_start_road road(program_);
        ASSERT_TRUE(road.to_world_map());
        using info = ui::popups::start_info::start_info;
        auto* marker = road.world()->get_worldmap()->play_stage_btn();
        ASSERT_TRUE(program_.run_until([&] { return marker->visible() && marker->plate()->visible(); }));
        program_.frames(60);
        program_.tap(*marker->plate());
        ASSERT_TRUE(program_.run_until([] { return whole_program::popped_in<info>(layer_enum::LAYER_POPUP); }));
        ASSERT_TRUE(lessons().start(tutorial_enum::TYPE_MOVE_COUNT));
        auto popup = whole_program::on_layer<info>(layer_enum::LAYER_POPUP);
        for (int press = 0; press < 2; ++press) {
            program_.frames(40);
            program_.tap(*popup->start_button()->button());
        }
        EXPECT_TRUE(lessons().is_playing(tutorial_enum::TYPE_MOVE_COUNT)) << "the stage's own lesson waits";
        ASSERT_TRUE(program_.run_until([] { return stage_enum::ID_FIELD == whole_program::screens()->current_stage_id(); }));
        field_ = whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
        board_ = std::make_unique<kolu_test::board_player>(program_.app(), *field_);
        pupil_ = std::make_unique<kolu_test::lesson_player>(program_.app(), *board_);
    }
    // The player reads and swipes as the lesson asks until it stands at
    // the step, or it has ended.
    bool played_until(std::uint32_t in_step) {
        return program_.run_until(
            [&] {
                if (!lessons().is_playing() || in_step == step()) return true;
                if (0 == program_.app().frame_count() % 20) pupil_->act();
                return false;
            },
            60 * 120);
    }

    kolu_test::resource_dirs dirs_;
    kolu_test::game_settings shipped_;
    whole_program program_;
    std::shared_ptr<stages::game::stage_field> field_;
    std::unique_ptr<kolu_test::board_player> board_;
    std::unique_ptr<kolu_test::lesson_player> pupil_;
};

TEST_F(tuto_move_count_road_test, started_before_a_run_it_teaches_a_swap_and_the_drag_on_the_highlighted_cells) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> states;
    rt::subscription heard = lessons().listen_state_change(
        [&](const logic::help::tutorial_state_change& in_change) { states.emplace_back(step(), in_change.state); });
    ASSERT_NO_FATAL_FAILURE(start_on_the_first_stage());
    auto& field = field_;
    // The start, the guide's words and one guided swap.
    ASSERT_TRUE(played_until(type_move_count::STEP_DRAG1)) << "last step " << step();
    ASSERT_EQ(type_move_count::STEP_DRAG1, step());
    EXPECT_EQ(1, pupil_->guided_swaps());

    // First touch: only the highlighted cell takes the lesson on.
    auto* overlay = lessons().tutorial();
    ASSERT_TRUE(overlay->tile_highlight() && overlay->tile_highlight()->visible());
    ASSERT_TRUE(overlay->img_touch() && overlay->img_touch()->visible());
    EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_TUTO_MOVE_COUNT_7), overlay->msg()->text()->text());
    EXPECT_EQ(&stages::game::state::tutorial::drag_mode::state_tuto_drag_mode::getInstance(),
              field->state_machine()->current_state());
    auto* touch = field->tile_list()->util_tile_list_touch();
    const point from = middle_of(*field, type_move_count::DRAG_FROM_COL, type_move_count::DRAG_ROW);
    const point to = middle_of(*field, type_move_count::DRAG_TO_COL, type_move_count::DRAG_ROW);
    const point elsewhere = middle_of(*field, 2, 2);
    press(elsewhere);
    release(elsewhere);
    EXPECT_EQ(type_move_count::STEP_DRAG1, step()) << "a touch on another cell is refused";
    const auto lifted = field->tile_list()->container_tiles()->get_tile(0, 1);
    press(from);
    EXPECT_EQ(type_move_count::STEP_DRAG2, step());
    // A slide of that press is no swipe.
    const point slid{from.x + (to.x - from.x) / 4, from.y};
    program_.app().pointer_move(slid.x, slid.y, true);
    program_.frames(2);
    EXPECT_EQ(type_move_count::DRAG_FROM_COL, lifted->array_pos_x()) << "the swipe is refused";
    release(slid);

    // Second touch: elsewhere refused, on the cell it grabs the tile.
    press(elsewhere);
    EXPECT_EQ(nullptr, touch->select_tile()) << "dropped";
    release(elsewhere);
    EXPECT_EQ(type_move_count::STEP_DRAG2, step());
    program_.frames(60);
    press(from);
    EXPECT_TRUE(touch->is_drag_mode()) << "grabbed however long after the tap";
    EXPECT_EQ(lifted, touch->select_tile());
    EXPECT_EQ(type_move_count::STEP_DRAG3, step());

    // Dragged along the row and let go where the highlight now stands.
    for (int i = 1; i <= 8; ++i) {
        program_.app().pointer_move(from.x + (to.x - from.x) * i / 8, from.y, true);
        program_.frames(2);
    }
    EXPECT_EQ(type_move_count::DRAG_TO_COL, lifted->array_pos_x()) << "the tile went along";
    release(to);
    EXPECT_EQ(type_move_count::STEP_DESC4, step());
    EXPECT_FALSE(touch->is_drag_mode());

    // Three words, and the run is the player's.
    ASSERT_TRUE(played_until(type_move_count::STEP_END));
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_EQ(&stages::game::state::state_play::getInstance(), field->state_machine()->current_state());
    using E = tutorial_enum;
    EXPECT_EQ(states, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                          {1, E::STATE_PLAY},
                          {2, E::STATE_PAUSE},
                          {4, E::STATE_PLAY},
                          {5, E::STATE_STOP_NEAR_GUIDE},
                          {6, E::STATE_PAUSE},
                          {7, E::STATE_DRAG_MODE},
                          {10, E::STATE_PAUSE},
                          {13, E::STATE_PLAY_GAME},
                      }))
        << "each step's state, in order";
    EXPECT_EQ(0, common_lib::layer::gpu::layer_manager::getInstance()->get_layer(layer_enum::LAYER_TUTORIAL)->num_children());
}

TEST_F(tuto_move_count_road_test, a_grab_let_go_where_it_was_goes_on_and_the_tile_settles_home) {
    ASSERT_NO_FATAL_FAILURE(start_on_the_first_stage());
    ASSERT_TRUE(played_until(type_move_count::STEP_DRAG1));
    ASSERT_EQ(type_move_count::STEP_DRAG1, step());
    const point from = middle_of(*field_, type_move_count::DRAG_FROM_COL, type_move_count::DRAG_ROW);
    const auto lifted = field_->tile_list()->container_tiles()->get_tile(0, 1);
    press(from);
    release(from);
    press(from);
    ASSERT_EQ(type_move_count::STEP_DRAG3, step());
    release(from);
    EXPECT_EQ(type_move_count::STEP_DESC4, step()) << "let go unmoved, the lesson goes on";
    auto* touch = field_->tile_list()->util_tile_list_touch();
    EXPECT_FALSE(touch->is_drag_mode());
    EXPECT_EQ(nullptr, touch->select_tile());
    EXPECT_EQ(lifted, field_->tile_list()->container_tiles()->get_tile(0, 1));
    program_.frames(30);
    EXPECT_DOUBLE_EQ(lifted->real_x(), lifted->x()) << "back in its cell";
    EXPECT_DOUBLE_EQ(lifted->real_y(), lifted->y());
}

}  // namespace
