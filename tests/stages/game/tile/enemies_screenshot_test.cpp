// The run's enemies drawn headless on the sandbox board: two column warnings
// sliding in and blinking at the top, a ball and a robot on their way down
// and a sickle blinking its danger mark. Left in the build's screenshots
// folder for looking at.
#include <gtest/gtest.h>


#include "obj/monster/monster.h"
#include "obj/monster/monster_enum.h"
#include "runtime/display/image.h"
#include "stages/game/tile/enemy_fixture.h"
#include "support/screenshot_file.h"

namespace {

using obj::monster::monster_enum;

class enemies_screenshot_test : public stages_test::enemy_fixture {
protected:
    enemies_screenshot_test() {
        auto backdrop = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFF95D46A)));
        backdrop->set_width(768);
        backdrop->set_height(1366);
        phone_.stage().add_child_at(backdrop, 0);
    }

    void save(const std::string& in_name) {
        kolu_test::save_screenshot(phone_.screenshot(), in_name);
    }
};

TEST_F(enemies_screenshot_test, warnings_and_enemies_read_clearly_on_the_board) {
    board_->set_y(1100);
    board_->util_physics().set_tile_velocity(0);
    board_->util_physics().set_tile_accel(0);
    using V = std::vector<std::uint32_t>;
    lay({V{5, 4, 3, 2, 5, 4, 5}, V{1, 1, 0, 1, 2, 3, 4}, V{2, 3, 1, 4, 5, 2, 4}, V{3, 5, 4, 0, 1, 5, 3},
         V{4, 2, 5, 3, 2, 1, 5}, V{1, 4, 0, 5, 3, 4, 2}, V{5, 3, 1, 2, 4, 0, 1}, V{2, 1, 4, 3, 5, 2, 3}});
    obj::monster::monster& ball = make(monster_enum::TYPE_BALL, 2);
    ball.set_y(640);
    obj::monster::monster& robot = make(monster_enum::TYPE_ROBOT, 4);
    robot.set_y(430);
    obj::monster::monster& blade = make(monster_enum::TYPE_SICKLE, 0, obj::monster::sickle_additional_data{0, 0, 300, 0});
    for (int frame = 0; frame < 3; ++frame) {
        enemies_->update(1.0 / 60);
        phone_.frame();
    }
    EXPECT_EQ(monster_enum::MODE_READY, blade.current_mode());

    ASSERT_TRUE(dangers_->show(monster_enum::TYPE_BALL, 1, row(monster_enum::TYPE_BALL), false));
    ASSERT_TRUE(dangers_->show(monster_enum::TYPE_ROBOT, 5, row(monster_enum::TYPE_ROBOT), true));
    for (int frame = 0; frame < 30; ++frame) phone_.frame();
    save("enemies_warning_sliding.png");
    for (int frame = 0; frame < 32; ++frame) phone_.frame();
    save("enemies_on_board.png");
}

}  // namespace
