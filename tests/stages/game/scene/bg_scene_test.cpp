// The background layer: its children built in drawing order, the run-start
// reset, how it moves with the board (by the run's factor, not at all while
// a boss shows; the finish line coming down and going back up, the end
// scenery stopping at the top of the screen) and the teardown.
#include "stages/game/scene/bg_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "logic/enums.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/table_file_fixture.h"
#include "obj/boss/boss_enum.h"
#include "obj/boss/boss_list.h"
#include "runtime/codec/json_codec.h"
#include "runtime/codec/picture_encoder.h"
#include "stages/game/bg/bg.h"
#include "stages/game/bg/bg_fever.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/bg/help_bg.h"
#include "stages/game/game_end/game_end.h"
#include "stages/game/game_end/obj/finish_line.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"

namespace {

using stages::game::scene::bg_scene;
using stages::game::game_end::obj::finish_line;

class bg_scene_test : public kolu_test::table_file_fixture {
protected:
    bg_scene_test() {
        // The numbers in the tests rest on this design space: 1366 is the bottom edge that the
        // finish line passes and on which the reset background stands.
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        stage_.game_data().set_is_game_start(true);
        // The picture has to be on disk before load_background asks for it, and save_png needs its
        // folder to exist.
        const auto path = dirs_.cache() / "images" / "bg" / "world1" / "bg.jpg";
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(rt::picture_encoder::save_png(rt::bitmap(384, 400, 0x8899aaff), path.string()));
        phone_.stage().add_child(scene_);
    }
    ~bg_scene_test() override {
        // phone_ is declared first and so destroyed last, and its stage still holds the layers
        // after stage_ is gone. Clearing them in the destructor's body lets them drop their
        // children while the screen they were made with still exists.
        scene_->clear();
        bosses_->clear();
    }

    // The world's background loaded, current and placed for a run.
    void load_background() {
        ASSERT_FALSE(scene_->bg()->change(1, 0, 1));
        ASSERT_TRUE(kolu_test::resource_dirs::pump_until(
            [&] { return !stage_.calls_named("complete_load_bg").empty(); }));
        ASSERT_TRUE(scene_->bg()->change(1, 0, 1));
        ASSERT_TRUE(scene_->reset());
    }
    double background_y() const { return scene_->bg()->current_bg()->y(); }
    void set_base_type(std::uint32_t in_base_type) {
        record_.load(rt::json_codec::parse(R"({"i": 1, "b": )" + std::to_string(in_base_type) + "}").value);
        ASSERT_TRUE(stage_.game_data().set_stage_info(&record_));
    }

    kolu_test::stepped_app phone_;
    kolu_test::stand_in_stage_field stage_;
    logic::stage_data::data::stage_data record_;
    std::shared_ptr<bg_scene> scene_ = std::make_shared<bg_scene>(stage_);
    std::shared_ptr<obj::boss::boss_list> bosses_ = std::make_shared<obj::boss::boss_list>(stage_);
};

TEST_F(bg_scene_test, the_children_are_built_on_attachment_in_drawing_order) {
    const std::vector<const rt::display_object*> order = {scene_->bg(), scene_->bg_fever(), scene_->help_bg(),
                                                          scene_->game_end(), scene_->finish_line()};
    ASSERT_EQ(5, scene_->num_children());
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_NE(nullptr, order[i]);
        EXPECT_EQ(order[i], scene_->child_at(static_cast<int>(i)).get());
    }
}

TEST_F(bg_scene_test, the_background_scrolls_by_twice_the_board_in_stages_and_three_times_in_survival) {
    load_background();
    struct run {
        std::uint32_t base_type;
        double factor;
    };
    // Base types 0 and 4 scroll by 2 and base type 2 by 3, so a board step of 10 moves the
    // background by 20, 20 and 30. The moves add up, which is why the start is read again for each
    // row.
    for (const run& each : {run{0, 2}, run{4, 2}, run{2, 3}}) {
        set_base_type(each.base_type);
        EXPECT_EQ(each.factor, scene_->bg_move_offset());
        const double before = background_y();
        EXPECT_TRUE(scene_->move(10));
        EXPECT_DOUBLE_EQ(before + 10 * each.factor, background_y()) << "base type " << each.base_type;
    }
}

TEST_F(bg_scene_test, while_a_boss_shows_no_background_moves) {
    load_background();
    phone_.stage().add_child(bosses_);
    stage_.bosses = bosses_.get();
    ASSERT_TRUE(bosses_->make_item(obj::boss::boss_enum::TYPE_1, 3));
    const double before = background_y();
    // The boss stops both ways of moving: the direct update, which reports false, and the move
    // with the board.
    EXPECT_FALSE(scene_->update_bg(20));
    scene_->move(10);
    EXPECT_EQ(before, background_y());
    bosses_->clear();
    EXPECT_TRUE(scene_->update_bg(20));
    // update_bg takes the distance as it is: 20 moves the background by 20, with no factor
    // applied.
    EXPECT_EQ(before + 20, background_y());
}

TEST_F(bg_scene_test, the_finish_line_comes_down_with_the_board_and_goes_back_up_hidden_below_the_screen) {
    load_background();
    finish_line& line = *scene_->finish_line();
    EXPECT_EQ(-507, line.y());
    EXPECT_FALSE(line.visible());
    EXPECT_FALSE(scene_->update_finish_line(100)) << "not out yet";
    EXPECT_EQ(-507, line.y());

    line.show();
    const double background = background_y();
    scene_->move(100);
    EXPECT_EQ(-407, line.y()) << "by the board's travel, without the factor";
    EXPECT_EQ(background + 200, background_y());
    // From -407 a travel of 1773 ends at exactly 1366, the screen's height, and the line still
    // counts as on the screen there. Only the next step of 1 takes it past the edge and back to
    // its start.
    scene_->move(1366 + 407);
    EXPECT_EQ(1366, line.y());
    EXPECT_TRUE(line.visible()) << "its top still on the screen's edge";
    scene_->move(1);
    EXPECT_EQ(-507, line.y());
    EXPECT_FALSE(line.visible());
}

TEST_F(bg_scene_test, the_end_scenery_comes_in_from_above_and_stops_at_the_top_of_the_screen) {
    stages::game::game_end::game_end& scenery = *scene_->game_end();
    scenery.show(1);
    EXPECT_EQ(-700, scenery.y());
    EXPECT_TRUE(scene_->update_game_end(300));
    EXPECT_EQ(-400, scenery.y());
    // From -400 a step of 500 would reach 100, so it is cut to 0. The call still returns true
    // because the scenery moved; false comes only when it already stands at 0.
    EXPECT_TRUE(scene_->update_game_end(500));
    EXPECT_EQ(0, scenery.y());
    EXPECT_FALSE(scene_->update_game_end(50)) << "stopped";
    EXPECT_EQ(0, scenery.y());
}

TEST_F(bg_scene_test, the_run_start_reset_hides_the_darkening_and_the_scenery_and_sends_the_finish_line_up) {
    load_background();
    scene_->help_bg()->show();
    scene_->game_end()->show(1);
    scene_->finish_line()->show();
    scene_->move(300);
    EXPECT_TRUE(scene_->reset());
    EXPECT_FALSE(scene_->help_bg()->visible());
    EXPECT_FALSE(scene_->game_end()->visible());
    EXPECT_FALSE(scene_->finish_line()->visible());
    EXPECT_EQ(-507, scene_->finish_line()->y());
    // The background's bottom edge lies on the bottom of the screen, whatever the picture's height
    // after scaling.
    EXPECT_EQ(1366 - scene_->bg()->current_bg()->img_height(), background_y());
}

TEST_F(bg_scene_test, clear_drops_every_child_and_the_screen) {
    load_background();
    EXPECT_TRUE(scene_->clear());
    // The stage still holds the layer itself; only its children are gone, so the updates below
    // return false while a reset still returns true.
    EXPECT_EQ(0, scene_->num_children());
    for (const void* each : std::vector<const void*>{scene_->bg(), scene_->help_bg(), scene_->game_end(),
                                                     scene_->finish_line()})
        EXPECT_EQ(nullptr, each);
    EXPECT_FALSE(scene_->update_bg(10));
    EXPECT_FALSE(scene_->update_finish_line(10));
    EXPECT_FALSE(scene_->update_game_end(10));
    EXPECT_TRUE(scene_->reset());
    // A second of frames runs over the emptied layer, which is still on the stage.
    phone_.step_ms(1000);
}

}  // namespace
