// Stage 21 in the whole program, offline, for a player who has cleared
// world 1: its START opens the drag lesson, and the run stands still while
// the guide speaks and a finger shows the drag on the bottom row, three
// times by itself and then over and over until the player presses on; the
// row is whole again when the lesson hands the run back. Every start of
// the stage plays it again, and a program killed in the middle of it plays
// it from its start.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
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
#include "stages/game/game_ui/hud/btm/hud_btm.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/tutorial/state_tuto_pause.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_tile_list_touch.h"
#include "stages/login/stage_login.h"
#include "support/app/drag_lesson_road.h"
#include "support/app/first_start_road.h"
#include "support/app/package_offer.h"
#include "support/app/program_restart.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game/board_player.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "support/screenshot_file.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/drag_pointer.h"
#include "tutorial/ui/tools/msg.h"
#include "tutorial/ui/tools/next_btn.h"
#include "tutorial/ui/tutorial.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/pause/pause.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::drag_lesson_player;
using kolu_test::whole_program;
using tutorial::logic::tutorial_enum;
using E = tutorial_enum;

// What one bottom-row cell shows: its creature and whether it is seen.
struct cell {
    int index = -1;
    bool shown = false;
    bool operator==(const cell&) const = default;
};
void PrintTo(const cell& in_cell, std::ostream* out) { *out << in_cell.index << (in_cell.shown ? "" : " hidden"); }

struct heard {
    std::uint32_t step;
    std::uint32_t state;
    bool operator==(const heard&) const = default;
};

class tuto_drag_mode_road_test : public ::testing::Test {
protected:
    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        kolu_test::store_map_lessons_seen();
        program_->start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_->frames(2);
    }

    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    static std::shared_ptr<stages::game::stage_field> field() {
        return whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
    }
    static int on_layer(common_lib::layer::layer_id in_layer) {
        return common_lib::layer::gpu::layer_manager::getInstance()->get_layer(in_layer)->num_children();
    }
    static const void* field_state() {
        auto screen = field();
        return screen && screen->state_machine() ? screen->state_machine()->current_state() : nullptr;
    }

    // The first start's road to the map, world 1 cleared in the stores,
    // and the program started again on them.
    bool to_world_2() {
        kolu_test::first_start_road road(*program_);
        if (!road.to_world_map()) return false;
        kolu_test::seed_world_1_cleared();
        return restart_to_the_map();
    }
    // The program killed and started again, logged in to the map.
    bool restart_to_the_map() {
        kolu_test::restart_program(program_);
        road_ = std::make_unique<kolu_test::first_start_road>(*program_);
        auto login = [] { return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN); };
        if (!program_->run_until([&] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                 2400))
            return false;
        program_->tap(*login()->start_button());
        return road_->map_shown() && kolu_test::close_package_offer(*program_);
    }
    bool start_stage_21() {
        return 1 == road_->start_current_stage(drag_lesson_player::FIRST_STAGE_OF_WORLD_2) &&
               program_->run_until([] { return stage_enum::ID_FIELD == whole_program::screens()->current_stage_id(); });
    }

    static std::vector<cell> bottom_row() {
        std::vector<cell> row;
        auto* grid = field()->tile_list()->container_tiles();
        for (int col = 0; col < kolu_test::board_player::COLS; ++col) {
            auto tile = grid->get_tile(col, 0);
            row.push_back(tile ? cell{static_cast<int>(tile->index()), tile->visible()} : cell{});
        }
        return row;
    }

    kolu_test::resource_dirs dirs_;
    // The shipped settings, selling for real money in every build: a
    // returning player meets the login offer.
    kolu_test::game_settings shipped_{kolu_test::with_real_money_sales()};
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
    std::unique_ptr<kolu_test::first_start_road> road_;
};

TEST_F(tuto_drag_mode_road_test, stage_21_shows_the_drag_then_hands_the_run_back_and_plays_it_at_every_start) {
    ASSERT_TRUE(to_world_2());
    ASSERT_TRUE(start_stage_21());
    ASSERT_TRUE(lessons().is_playing(E::TYPE_DRAG_MODE)) << "the start info started it";
    std::vector<heard> states;
    rt::subscription listened = lessons().listen_state_change(
        [&](const logic::help::tutorial_state_change& in_change) { states.push_back({lessons().current_step(), in_change.state}); });

    std::vector<cell> whole_row;
    drag_lesson_player pupil(*program_);
    pupil.on_step([&](std::uint32_t in_step) {
        auto* overlay = lessons().tutorial();
        const auto& pointer = overlay->drag_pointer();
        ASSERT_TRUE(pointer) << "made at step 0";
        switch (in_step) {
            case 1: {
                // The run stands still under the guide, and waits for the button.
                EXPECT_EQ(&stages::game::state::tutorial::state_tuto_pause::getInstance(), field_state());
                EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_TUTO_DRAG_MODE_1),
                          overlay->msg()->text()->text());
                EXPECT_TRUE(overlay->btn_next()->visible());
                EXPECT_FALSE(pointer->visible());
                EXPECT_FALSE(lessons().gpu_mask()->rect(tutorial::ui::gpu_mask::TOP)->visible()) << "no mask";
                whole_row = bottom_row();
                program_->frames(120);
                EXPECT_EQ(1u, lessons().current_step());
                break;
            }
            case 2: {
                EXPECT_TRUE(pointer->visible());
                EXPECT_FALSE(overlay->btn_next()->visible());
                EXPECT_DOUBLE_EQ(pointer->x(), 6 + 108 * 1) << "over the bottom row's second cell";
                // Mid-drag: the tile is lifted and carried.
                ASSERT_TRUE(program_->run_until([&] { return !states.empty() && E::STATE_DRAG_MODE_HIDE_TILE == states.back().state; }));
                program_->frames(20);
                kolu_test::save_screenshot(program_->app().capture_stage(), "tuto_drag_mode.png");
                ASSERT_TRUE(program_->run_until([&] { return E::STATE_DRAG_MODE_BREAK_TILE == states.back().state; }));
                const std::vector<cell> broken = bottom_row();
                for (int col : {4, 5, 6}) EXPECT_FALSE(broken[col].shown) << "the completed row breaks at " << col;
                break;
            }
            case 5: {
                // The finger goes on until the player presses on: at a
                // press while it waits to come back, it stays away.
                ASSERT_TRUE(program_->run_until([&] { return pointer->repeat_pending(); }));
                ASSERT_TRUE(program_->run_until([&] { return pointer->visible(); })) << "once more";
                ASSERT_TRUE(program_->run_until([&] { return pointer->repeat_pending(); }));
                EXPECT_EQ(5u, lessons().current_step());
                program_->tap(*overlay->btn_next()->button());
                break;
            }
            case 6: {
                EXPECT_FALSE(pointer->visible());
                EXPECT_FALSE(pointer->repeat_pending());
                EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_TUTO_DRAG_MODE_3),
                          overlay->msg()->text()->text());
                program_->frames(60);
                EXPECT_FALSE(pointer->visible()) << "no finger comes back";
                EXPECT_EQ(whole_row, bottom_row()) << "the row is whole again";
                break;
            }
            default: break;
        }
    });
    ASSERT_TRUE(pupil.play_through());
    EXPECT_EQ(pupil.steps(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6}));
    // One cycle at each of steps 2 to 4, two at step 5, the row made whole
    // at step 6 and play at 7.
    std::vector<heard> expected{{1, E::STATE_PAUSE}};
    for (std::uint32_t step : {2u, 3u, 4u, 5u, 5u})
        for (std::uint32_t state : {E::STATE_DRAG_MODE_RESET_TILE, E::STATE_DRAG_MODE_HIDE_TILE, E::STATE_DRAG_MODE_BREAK_TILE})
            expected.push_back({step, state});
    expected.push_back({6, E::STATE_DRAG_MODE_RESET_TILE});
    expected.push_back({7, E::STATE_PLAY_GAME});
    EXPECT_EQ(states, expected);

    // The run is the player's: play, no overlay, the board takes a swipe.
    EXPECT_EQ(&stages::game::state::state_play::getInstance(), field_state());
    EXPECT_EQ(0, on_layer(layer_enum::LAYER_TUTORIAL));
    EXPECT_EQ(0, on_layer(layer_enum::LAYER_TUTORIAL_MASK));
    EXPECT_EQ(whole_row, bottom_row());
    // A press on a creature of the board picks it up.
    auto screen = field();
    auto* touch = screen->tile_list()->util_tile_list_touch();
    std::shared_ptr<obj::tile::tile> pressed;
    for (int col = 0; col < kolu_test::board_player::COLS && !pressed; ++col)
        if (auto tile = screen->tile_list()->container_tiles()->get_tile(col, 2); tile && tile->visible()) pressed = tile;
    ASSERT_TRUE(pressed);
    const rt::rect box = pressed->bounds_in(program_->app().get_stage().get());
    program_->app().pointer_down(box.x + box.width / 2, box.y + box.height / 2);
    program_->frames(1);
    EXPECT_EQ(pressed, touch->select_tile()) << "the board takes touches again";
    program_->app().pointer_up(box.x + box.width / 2, box.y + box.height / 2);
    program_->frames(1);

    // Left through the pause popup, the stage started again plays it again.
    program_->tap(*screen->ui_scene()->hud_btm()->btn_pause());
    std::shared_ptr<ui::popups::pause::pause> pause;
    ASSERT_TRUE(program_->run_until([&] {
        pause = std::dynamic_pointer_cast<ui::popups::pause::pause>(
            ui::popup::gpu::popup_manager::getInstance().top_open_popup());
        return pause && pause->visible() && 0 == pause->tween_state();
    }));
    program_->tap(*pause->btn_exit());
    ASSERT_TRUE(road_->map_shown());
    ASSERT_TRUE(start_stage_21());
    EXPECT_TRUE(lessons().is_playing(E::TYPE_DRAG_MODE));
    drag_lesson_player again(*program_);
    ASSERT_TRUE(again.play_through());
    EXPECT_EQ(again.steps(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(tuto_drag_mode_road_test, a_program_killed_mid_lesson_plays_it_again_from_its_start) {
    ASSERT_TRUE(to_world_2());
    ASSERT_TRUE(start_stage_21());
    // Pressed on past the guide's first word, and killed while the finger
    // shows the drag.
    ASSERT_TRUE(program_->run_until([] { return 1u == lessons().current_step(); }, 60 * 30));
    program_->frames(40);
    program_->tap(*lessons().tutorial()->btn_next()->button());
    ASSERT_TRUE(program_->run_until([] { return 3u == lessons().current_step(); }, 60 * 30));

    ASSERT_TRUE(restart_to_the_map());
    EXPECT_FALSE(lessons().is_playing()) << "a lesson is never stored";
    ASSERT_TRUE(start_stage_21());
    ASSERT_TRUE(lessons().is_playing(E::TYPE_DRAG_MODE));
    EXPECT_EQ(0u, lessons().current_step());
    drag_lesson_player again(*program_);
    ASSERT_TRUE(again.play_through());
    EXPECT_EQ(again.steps(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(&stages::game::state::state_play::getInstance(), field_state());
}

}  // namespace
