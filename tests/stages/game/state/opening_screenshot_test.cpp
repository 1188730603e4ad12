// Pictures of two openings as a player sees them: the heroine startled by
// the chaser behind her, and Zizi startled before she runs off.
#include <gtest/gtest.h>

#include "common_lib/image/image_manager.h"
#include "stages/game/state/play_fixture.h"

namespace {

using play_test::name_of;

class opening_screenshot_test : public play_test::play_fixture {};

TEST_F(opening_screenshot_test, the_heroine_notices_the_chaser) {
    // The pictures the login has loaded before any run: the question mark is one.
    auto& images = common_lib::image::image_manager::getInstance();
    images.init_outgame();
    ASSERT_TRUE(frames_until([&] { return nullptr != images.get_atlas(images.TEXTURE_ATLAS_OUTGAME); }));
    ASSERT_NO_FATAL_FAILURE(open_stage(FIRST_STAGE));
    ASSERT_EQ("chaser appear", name_of(current()));
    // Just after the question mark has popped up over her.
    frames(110);
    ASSERT_EQ("chaser appear", name_of(current()));
    shoot("opening_chaser_appear.png");
}

TEST_F(opening_screenshot_test, zizi_is_startled) {
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(4, OPEN_ROAD)));
    ASSERT_EQ("zizi surprise",
              states_until(&stages::game::state::ready::chase::state_ready_chase_zizi_surprise::getInstance()).back());
    frames(12);
    shoot("opening_zizi_surprise.png");
}

}  // namespace
