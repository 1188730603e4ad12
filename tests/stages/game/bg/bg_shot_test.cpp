// Headless pictures of two worlds' backgrounds behind a sandbox board, as
// the run shows them once the picture has faded in. Kept beside the build
// as shots/bg_<world>.png for the eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "logic/enums.h"
#include "runtime/app/app.h"
#include "stages/game/bg/bg.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/tile/board_fixture.h"

namespace {

using V = std::vector<std::uint32_t>;

// Adds the background list to the sandbox board and takes one picture per test, with the real art
// unpacked into the cache.
class bg_shot_test : public stages_test::board_fixture {
protected:
    bg_shot_test() {
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        art_.unpack(dirs_.cache(), {"images/bg/world1/bg.jpg", "images/bg/world8/bg.jpg", "images/bg/survival/bg2.jpg"});
        stage_.game_data().set_is_game_start(true);
        // Index 0 puts the list behind the children already on the stage, so the board is drawn
        // over it.
        phone_.stage().add_child_at(list_, 0);
        board_->set_y(700);
        // Without speed and acceleration the board stays in place while the clock runs through the
        // fade.
        board_->util_physics().set_tile_velocity(0);
        board_->util_physics().set_tile_accel(0);
        lay({V{1, 2, 3, 4, 5, 1, 2}, V{3, 4, 5, 1, 2, 3, 4}, V{5, 1, 2, 3, 4, 5, 1}, V{2, 3, 4, 5, 1, 2, 3}});
    }
    ~bg_shot_test() override { list_->clear(); }

    // Meant for one call per test: the wait below ends on any recorded load, so a second call
    // would not wait for its own.
    void shoot(std::int32_t in_world, const std::string& in_name) {
        // World 99 is asked for with survival number 2, which matches the unpacked bg2.jpg; other
        // worlds use 0.
        ASSERT_FALSE(list_->change(in_world, 99 == in_world ? 2 : 0, 1));
        ASSERT_TRUE(kolu_test::resource_dirs::pump_until([&] { return !stage_.calls_named("complete_load_bg").empty(); }));
        ASSERT_TRUE(list_->change(in_world, 99 == in_world ? 2 : 0, 1));
        // Past the two-second fade-in, so the shot shows the picture at full strength.
        phone_.step_ms(2100);
        list_->move(300);
        phone_.frame();
        const rt::bitmap shot = phone_.screenshot();
        const auto folder = std::filesystem::path(KOLU_APP_DIR).parent_path() / "shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(rt::app::save_picture(shot, (folder / ("bg_" + in_name + ".png")).string()));
        // The picture covers the screen, with its scenery, not a plain fill.
        std::set<std::uint32_t> colours;
        // Samples one column near the left edge at every 16th row, 86 points from 0 to 1360; at
        // least 7 different colours are required.
        for (int y = 0; y < 1366; y += 16) colours.insert(shot.pixel(8, y));
        EXPECT_GT(colours.size(), 6u) << in_name;
        EXPECT_NE(0u, shot.pixel(8, 8) & 0xff) << "no empty band at the top";
    }

    std::shared_ptr<stages::game::bg::bg_list> list_ = std::make_shared<stages::game::bg::bg_list>(&stage_);
};

TEST_F(bg_shot_test, the_sunny_meadow) { shoot(1, "world1"); }
TEST_F(bg_shot_test, the_maple_ridge) { shoot(8, "world8"); }
TEST_F(bg_shot_test, the_acorn_wood_at_dusk) { shoot(99, "survival2"); }

}  // namespace
