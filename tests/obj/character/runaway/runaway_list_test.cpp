// The runaway on a headless screen: it weaves and runs at its speed, breaks
// beside it slow it for the hurt time, it escapes over its top limit with
// "event_dead" 3, and its rabbit figure changes view as it goes.
#include "obj/character/runaway/runaway_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "obj/character/runaway/runaway.h"
#include "obj/character/runaway/runaway_enum.h"
#include "obj/character/runaway/runaway_rabbit.h"
#include "obj/character/runaway/zizi.h"
#include "runtime/display/asset_registry.h"
#include "stages/game/effect/tile_effect.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"
#include "support/resource_dirs.h"
#include "ui/gpu/decoration.h"
#include "ui/popups/built_art.h"

namespace {

using obj::character::runaway::runaway_list;
using obj::character::runaway::zizi;

// Each test starts with one rabbit already made and its figure loaded. The listener collects the
// reason carried by each death event, so a test can check how often and why one was sent.
class runaway_list_test : public ::testing::Test {
protected:
    runaway_list_test() {
        // The layout is set before the rabbit is made, because the runaway's bottom limit is taken
        // from the screen height: 1366 - 372 - 100 = 894.
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        for (const char* atlas : {"outgame", "tile_attack", "ingame", "tile"}) art_.register_atlas(atlas);
        art_.unpack(dirs_.cache(), {"images/skeleton_anim/pet/zizi_front.pack", "images/skeleton_anim/pet/zizi.pack",
                                    "images/skeleton_anim/pet/zizi_slow.pack",
                                    "images/skeleton_anim/pet/zizi_catch.pack"});
        // The download address points at the cache folder the packs were just unpacked into, so
        // the figures load from disk.
        conf::set_cdnurl(dirs_.cache().string() + "/");
        effects_ = std::make_shared<stages::game::effect::tile_effect>(stage_);
        stage_.tile_effects = effects_.get();
        phone_.stage().add_child(runaways_);
        phone_.stage().add_child(effects_);
        effects_->init();
        dead_ = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_DEAD,
            [this](rt::event& in_event) { dead_reasons_.push_back(in_event.data["data"].as_int()); });
        EXPECT_TRUE(runaways_->make_item(obj::character::runaway::runaway_enum::TYPE_RABBIT));
        kolu_test::resource_dirs::settle();
    }
    // The asset registry is shared by the whole process, so the four atlases registered in the
    // constructor are taken out again here.
    ~runaway_list_test() override {
        runaways_->clear();
        effects_->clear();
        for (const char* atlas : {"outgame", "tile_attack", "ingame", "tile"})
            rt::asset_registry::main().remove_atlas(atlas);
    }

    // There must be a current runaway: the pointer is followed without a check, so neither this
    // nor the two helpers below may be used after clear.
    obj::character::runaway::runaway& runaway() { return *runaways_->current_item(); }
    // The cast holds only because the constructor makes a TYPE_RABBIT; another kind of runaway
    // would need its own accessor.
    zizi& figure() { return *static_cast<obj::character::runaway::runaway_rabbit&>(runaway()).figure(); }
    // Names the view on show by its armature, or gives "none" when no view is shown.
    std::string view() {
        const zizi& f = figure();
        const auto* shown = f.current_view();
        return !shown ? "none" : shown->armature_name();
    }

    kolu_test::resource_dirs dirs_;
    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    kolu_test::stand_in_stage_field stage_;
    std::shared_ptr<stages::game::effect::tile_effect> effects_;
    // Built from stage_ in its initializer, so it has to be declared after it: members are set up
    // in order of declaration.
    std::shared_ptr<runaway_list> runaways_ = std::make_shared<runaway_list>(stage_);
    std::vector<std::int64_t> dead_reasons_;
    // Declared last and so destroyed first, before the vector its listener writes to.
    rt::subscription dead_;
};

TEST_F(runaway_list_test, the_rabbit_waits_above_the_screen_and_runs_with_its_back_view_once_its_figure_loads) {
    EXPECT_EQ(310, runaway().x());
    EXPECT_EQ(-300, runaway().y());
    EXPECT_EQ(0, runaway().min_y());
    EXPECT_EQ(1366 - 372 - 100, runaway().max_y());
    EXPECT_TRUE(figure().is_loaded_all());
    EXPECT_EQ("zizi", view());
    EXPECT_FALSE(figure().gold_box()->visible());
    EXPECT_FALSE(runaways_->make_item(0)) << "one runaway at a time";
    EXPECT_TRUE(runaways_->set_pos_y_to_center());
    // The centre is halfway between its two limits, 0 and 894, so y becomes 447.
    EXPECT_EQ((1366 - 372 - 100) / 2.0, runaway().y());
}

TEST_F(runaway_list_test, it_weaves_100_a_second_turning_past_0_and_600_and_escapes_over_its_top_limit) {
    runaway().set_position(599, 100);
    runaways_->update(0.01);
    EXPECT_DOUBLE_EQ(598, runaway().x()) << "going left first";
    // Still heading left, it moves on to -2 and only then turns. The direction is tested after the
    // move, so it may overrun an edge by one step.
    runaway().set_position(-1, 100);
    runaways_->update(0.01);
    EXPECT_EQ(1, runaway().dir());
    runaway().set_position(599, 100);
    // Two hundredths at 100 a second are 2 units, from 599 to 601. The turn takes effect in the
    // next step, which brings it back to 600.
    runaways_->update(0.02);
    EXPECT_DOUBLE_EQ(601, runaway().x()) << "past 600 in that step";
    runaways_->update(0.01);
    EXPECT_DOUBLE_EQ(600, runaway().x()) << "back from the next one";

    ASSERT_TRUE(runaways_->set_vel(-100));
    // Half a second at -100 takes y from 100 to 50. The next 0.6 s would reach -10, so y is held
    // at 0 and the first event goes out; the step after that pushes past the top again and sends
    // the second.
    runaways_->update(0.5);
    EXPECT_EQ(50, runaway().y());
    EXPECT_TRUE(dead_reasons_.empty());
    runaways_->update(0.6);
    EXPECT_EQ(0, runaway().y()) << "held at its top limit";
    runaways_->update(0.1);
    EXPECT_EQ((std::vector<std::int64_t>{3, 3}), dead_reasons_) << "at every step that pushes it past the top";

    runaways_->set_vel(1000);
    // Two seconds at 1000 would carry it 2000 down, so y is held at the bottom limit of 894. No
    // event is expected for this edge.
    runaways_->update(2);
    EXPECT_EQ(runaway().max_y(), runaway().y()) << "and never below its bottom limit";
}

TEST_F(runaway_list_test, breaks_in_its_2_by_2_block_hurt_and_slow_it_with_one_burst_and_one_help_request) {
    // No board: rows count from screen y 0, so (222, -300) is column 2, row 3.
    runaway().set_position(222, -300);
    // The argument is the hurt time in seconds. With 2, a hurt outlasts the first one-second step
    // further down and ends within the second.
    runaways_->reset(2);
    struct hit_case {
        const char* name;
        runaway_list::cell_list cells;
        bool hits;
    };
    const std::vector<hit_case> cases = {
        {"its own cell", {{2, 3}}, true},
        {"the column to its right", {{3, 3}}, true},
        {"the row below", {{2, 2}}, true},
        {"below and right", {{3, 2}}, true},
        {"two columns right", {{4, 3}}, false},
        {"the row above", {{2, 4}}, false},
        {"two rows below", {{2, 1}}, false},
        {"no cells", {}, false},
    };
    for (const auto& c : cases) {
        // The hurt is cleared before each case, so that a hit in one row of the table cannot make
        // is_hurt true for a following miss.
        runaways_->reset_hurt();
        stage_.clear_calls();
        EXPECT_EQ(c.hits, runaways_->hurt_using_vec(&c.cells)) << c.name;
        EXPECT_EQ(2u, runaway().tile_x()) << c.name;
        EXPECT_EQ(3, runaway().tile_y()) << c.name;
        EXPECT_EQ(c.hits, runaway().is_hurt()) << c.name;
    }
    EXPECT_FALSE(runaways_->hurt_using_vec(nullptr));

    runaways_->reset_hurt();
    // Both counts are taken just before the break, because the cases above may already have added
    // help requests and bursts.
    const std::size_t helps = stage_.help_calls().size();
    const int effects = effects_->num_children();
    const runaway_list::cell_list four{{2, 3}, {3, 3}, {2, 2}, {3, 2}};
    EXPECT_TRUE(runaways_->hurt_using_vec(&four));
    EXPECT_EQ("zizi_slow", view());
    EXPECT_EQ(helps + 1, stage_.help_calls().size());
    EXPECT_EQ(logic::help::help_enum::TYPE_ZIZI_SLOW, stage_.help_calls().back());
    EXPECT_EQ(effects + 1, effects_->num_children()) << "one burst for the whole break";

    // Hurt, an upward speed of -100 becomes -50 and no weaving; after the hurt time it runs on.
    runaways_->set_vel(-100);
    runaway().set_position(222, 400);
    runaways_->update(1);
    EXPECT_EQ(222, runaway().x());
    EXPECT_EQ(350, runaway().y());
    // This step uses up the rest of the hurt time and already runs at full speed: 100 up, from 350
    // to 250, and 100 to the left.
    runaways_->update(1);
    EXPECT_FALSE(runaway().is_hurt());
    EXPECT_EQ("zizi", view());
    EXPECT_EQ(122, runaway().x()) << "the step that ends the hurt weaves again";
    EXPECT_EQ(250, runaway().y());
    runaways_->set_hurt();
    runaways_->set_vel(100);
    runaways_->update(1);
    EXPECT_EQ(400, runaway().y()) << "a downward 100 becomes 150";
}

TEST_F(runaway_list_test, a_hurt_time_of_0_only_shows_the_slow_view_until_the_next_step) {
    // Column 2, row -2 (below the board's row 0).
    runaway().set_position(222, 400);
    // With no hurt time the hit still counts and changes the view, but the next step ends it
    // before moving, so the runaway covers its full 10 units, from 400 to 390.
    runaways_->reset(0);
    runaways_->set_vel(-100);
    ASSERT_TRUE(runaways_->hurt({2, -2}));
    EXPECT_EQ("zizi_slow", view());
    runaways_->update(0.1);
    EXPECT_FALSE(runaway().is_hurt());
    EXPECT_EQ("zizi", view());
    EXPECT_DOUBLE_EQ(390, runaway().y()) << "not slowed";
}

TEST_F(runaway_list_test, once_caught_it_hangs_below_the_heroine_and_breaks_do_nothing) {
    // It hangs 110 below the y it is given: 800 + 110 here and 700 + 110 when it follows her.
    ASSERT_TRUE(runaways_->set_catch(300, 800));
    EXPECT_EQ(300, runaway().x());
    EXPECT_EQ(910, runaway().y());
    EXPECT_EQ("zizi_catch", view());
    EXPECT_FALSE(runaways_->move_along_hero(320, 700)) << "only once the run records the catch";
    // The catch has to be recorded in the game data as well; set_catch alone changes the place and
    // the view but does not let it follow her.
    stage_.game_data().set_current_stage_chase_is_caught(true);
    EXPECT_TRUE(runaways_->move_along_hero(320, 700));
    EXPECT_EQ(320, runaway().x());
    EXPECT_EQ(810, runaway().y());
    const runaway_list::cell_list all{{2, 0}, {3, 0}, {2, -1}, {3, -1}, {2, -7}, {3, -8}};
    EXPECT_FALSE(runaways_->hurt_using_vec(&all));
    EXPECT_FALSE(runaway().is_hurt());
}

TEST_F(runaway_list_test, it_collides_with_an_overlapping_box_but_not_a_touching_one) {
    runaway().set_position(100, 200);
    // With the runaway at x 100 its right edge is at 280. This box starts at 270 and overlaps by
    // 10, while the next one starts exactly on the edge and does not count.
    EXPECT_TRUE(runaways_->is_collision(rt::rect{270, 370, 20, 20}));
    EXPECT_FALSE(runaways_->is_collision(rt::rect{280, 200, 20, 20})) << "touching edges";
    EXPECT_FALSE(runaways_->is_collision(std::nullopt));
    EXPECT_TRUE(runaways_->clear());
    EXPECT_FALSE(runaways_->is_show());
    // The box lies where the runaway was. Once the list is empty every query and step returns
    // false, and only clear still reports true, so it can be called twice.
    EXPECT_FALSE(runaways_->is_collision(rt::rect{100, 200, 20, 20}));
    EXPECT_FALSE(runaways_->set_vel(1));
    EXPECT_FALSE(runaways_->update(1));
    EXPECT_TRUE(runaways_->clear());
}

// The figure on its own, as the world map and the story scenes use it.
TEST_F(runaway_list_test, zizi_alone_reports_once_loaded_and_applies_a_speed_given_before) {
    auto alone = std::make_shared<zizi>();
    int loaded = 0;
    auto heard = alone->add_listener(zizi::EVENT_COMPLETE_LOAD, [&](rt::event&) { ++loaded; });
    // The call returns false because there is no running view to apply it to yet, but the value is
    // kept. It shows up below as a time scale of 3 for 72 frames a second, which means 24 a second
    // is the normal pace.
    EXPECT_FALSE(alone->set_fps(72)) << "kept until the running view is in";
    phone_.stage().add_child(alone);
    kolu_test::resource_dirs::settle();
    EXPECT_EQ(1, loaded);
    EXPECT_TRUE(alone->is_loaded_all());
    EXPECT_EQ("zizi_front", alone->current_view()->armature_name());
    EXPECT_EQ(20, alone->gold_box()->x());
    EXPECT_EQ(60, alone->gold_box()->y());
    EXPECT_TRUE(alone->set_view_back());
    EXPECT_EQ(20, alone->gold_box()->x());
    // The gold box moves with the view, from y 60 in the front view to -30 in the back view, and
    // the caught view hides it.
    EXPECT_EQ(-30, alone->gold_box()->y());
    EXPECT_TRUE(alone->current_view()->armature_set()->is_playing());
    EXPECT_DOUBLE_EQ(3, alone->current_view()->armature_set()->armature()->time_scale());
    EXPECT_TRUE(alone->set_view_catch());
    EXPECT_FALSE(alone->gold_box()->visible());
    EXPECT_TRUE(alone->clear());
    EXPECT_FALSE(alone->is_loaded_all());
    alone->remove_from_parent();
}

}  // namespace
