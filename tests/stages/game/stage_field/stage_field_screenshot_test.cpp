// Pictures of the game screen for the eye: the start word at the end of
// the opening, and play with the whole HUD over a full board.
#include <gtest/gtest.h>

#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field/field_fixture.h"
#include "stages/game/state/ready/state_start.h"
#include "stages/game/state/state_play.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"

namespace field_test {
namespace {

using field_screenshot_test = field_fixture;

TEST_F(field_screenshot_test, the_start_word_over_the_board_that_has_come_in) {
    enter();
    ASSERT_TRUE(frames_until(
        [] { return &stages::game::state::ready::state_start::getInstance() == current_state(); }, 1200));
    // Half way through the word's show, in the middle of the screen.
    frames(20);
    const auto* word = field()->start();
    EXPECT_TRUE(word->visible());
    EXPECT_NEAR(logic::enums::HEIGHT / 2, word->y() + word->height() / 2, 1);
    shoot("run_start_word.png");
}

TEST_F(field_screenshot_test, play_with_the_whole_hud) {
    enter();
    ASSERT_TRUE(frames_until(
        [] { return &stages::game::state::state_play::getInstance() == current_state(); }, 1200));
    auto* board = field()->tile_list();
    const auto* play = &stages::game::state::state_play::getInstance();
    // The board fills its screen fast; a run that is left blocked ends,
    // so the picture is taken while she still plays.
    for (int i = 0; i < 600 && board->container_tiles()->length() < 11 && play == current_state(); ++i) {
        board->util_physics().set_tile_velocity(600);
        phone_.frame();
    }
    board->util_physics().set_tile_velocity(60);
    frames(30);
    EXPECT_FALSE(field()->brain().is_end_mode());
    shoot("run_play_hud.png");
}

}  // namespace
}  // namespace field_test
