// The game screen's moments of the card-shop and drag lessons: the drag
// demonstration lifts the bottom row's second tile, puts it down at the
// row's far end where the row breaks, and makes the row whole again, the
// tile it put aside back in its cell; the heroine walks up the end scene
// and fades away, a full second each time.
#include <gtest/gtest.h>

#include <memory>

#include "../play_fixture.h"
#include "obj/character/hero/hero.h"
#include "obj/tile/tile.h"
#include "obj/tile/util_tile.h"
#include "stages/game/effect/pop_effect.h"
#include "stages/game/state/tutorial/card_shop/state_tuto_card_shop_kolu_disappear.h"
#include "stages/game/state/tutorial/drag_mode/state_tuto_drag_mode.h"
#include "stages/game/state/tutorial/state_tuto_pause.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"

namespace {

using tutorial::logic::tutorial_enum;
namespace lesson_states = stages::game::state::tutorial;

class lesson_scene_states_test : public play_test::play_fixture {
public:
    void SetUp() override {
        play_fixture::SetUp();
        if (HasFatalFailure()) return;
        // Every cell holds a creature, so the bottom row is full.
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, ONE_KIND)));
        ASSERT_EQ("play", states_until(&stages::game::state::state_play::getInstance()).back());
    }
    static void raise(std::uint32_t in_state) {
        tutorial::logic::tutorial_manager::getInstance().dispatch_state_change_event(in_state);
    }
    static std::shared_ptr<obj::tile::tile> cell(int in_col) {
        return screen()->tile_list()->container_tiles()->get_tile(in_col, 0);
    }
    static const lesson_states::state_tuto_pause* paused() { return &lesson_states::state_tuto_pause::getInstance(); }
};

TEST_F(lesson_scene_states_test, the_drag_demonstration_lifts_puts_down_breaks_and_restores_the_bottom_row) {
    const auto lifted = cell(1);
    const auto put_down = cell(4);
    const auto end_tiles = std::make_pair(cell(5), cell(6));
    ASSERT_TRUE(lifted && put_down && end_tiles.first && end_tiles.second);

    // Raised as the finger first shows, on a whole row: nothing moves.
    raise(tutorial_enum::STATE_DRAG_MODE_RESET_TILE);
    EXPECT_EQ(lifted, cell(1));
    EXPECT_EQ(put_down, cell(4));

    raise(tutorial_enum::STATE_DRAG_MODE_HIDE_TILE);
    EXPECT_FALSE(lifted->visible());
    phone_.frame();
    EXPECT_EQ(paused(), current());

    raise(tutorial_enum::STATE_DRAG_MODE_BREAK_TILE);
    EXPECT_EQ(nullptr, cell(1)) << "her old cell is empty until the row is restored";
    EXPECT_EQ(lifted, cell(4)) << "it took over the put-down cell";
    EXPECT_EQ(obj::tile::util_tile::calc_tile_list_pos_x(4), lifted->x());
    for (const auto& broken : {lifted, put_down, end_tiles.first, end_tiles.second}) EXPECT_FALSE(broken->visible());
    phone_.frame();
    EXPECT_EQ(paused(), current());

    // Made whole: both tiles back in their cells, every one seen.
    raise(tutorial_enum::STATE_DRAG_MODE_RESET_TILE);
    EXPECT_EQ(lifted, cell(1));
    EXPECT_EQ(put_down, cell(4)) << "the tile set aside comes back";
    EXPECT_EQ(obj::tile::util_tile::calc_tile_list_pos_x(1), lifted->x());
    EXPECT_EQ(obj::tile::util_tile::calc_tile_list_pos_x(4), put_down->x());
    EXPECT_EQ(1, lifted->array_pos_x()) << "its cell set anew";
    EXPECT_EQ(4, put_down->array_pos_x());
    for (const auto& whole : {lifted, put_down, end_tiles.first, end_tiles.second}) EXPECT_TRUE(whole->visible());

    // Raised again: nothing moves, the rest shows again.
    phone_.frame();
    end_tiles.first->hide();
    raise(tutorial_enum::STATE_DRAG_MODE_RESET_TILE);
    EXPECT_EQ(lifted, cell(1));
    EXPECT_EQ(put_down, cell(4));
    EXPECT_TRUE(end_tiles.first->visible());
}

TEST_F(lesson_scene_states_test, in_drag_play_the_board_stands_still) {
    raise(tutorial_enum::STATE_DRAG_MODE);
    EXPECT_EQ(&lesson_states::drag_mode::state_tuto_drag_mode::getInstance(), current());
    const double hero_y = screen()->hero()->y();
    const double board_y = screen()->tile_list()->y();
    for (int i = 0; i < 60; ++i) phone_.frame();
    EXPECT_EQ(&lesson_states::drag_mode::state_tuto_drag_mode::getInstance(), current()) << "it stays";
    EXPECT_EQ(hero_y, screen()->hero()->y());
    EXPECT_EQ(board_y, screen()->tile_list()->y());
}

TEST_F(lesson_scene_states_test, the_heroine_walks_up_and_fades_away_a_full_second_every_time) {
    auto* hero = screen()->hero();
    for (int visit = 0; visit < 2; ++visit) {
        hero->set_alpha(1);
        hero->set_y(800);
        raise(tutorial_enum::STATE_CARD_SHOP_KOLU_MOVE);
        // 300 units at 200 a second.
        EXPECT_NEAR(90, frames_in_state(), 2) << visit;
        EXPECT_EQ(&lesson_states::card_shop::state_tuto_card_shop_kolu_disappear::getInstance(), current());
        EXPECT_LE(hero->y(), 500);
        EXPECT_GT(hero->y(), 500 - 4) << "the last step is not clamped";
        EXPECT_NEAR(60, frames_in_state(), 2) << visit;
        EXPECT_EQ(paused(), current());
        EXPECT_DOUBLE_EQ(0, hero->alpha());
    }
}

TEST_F(lesson_scene_states_test, without_a_reward_figure_the_frog_question_shows_nothing_and_pauses) {
    const int marks = screen()->pop_effect()->num_children();
    raise(tutorial_enum::STATE_CARD_SHOP_FROG_QUESTION);
    EXPECT_EQ(marks, screen()->pop_effect()->num_children());
    phone_.frame();
    EXPECT_EQ(paused(), current());
}

}  // namespace
