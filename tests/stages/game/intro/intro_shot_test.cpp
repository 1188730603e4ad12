// Headless pictures of the run's opening halfway down its scroll, over the
// world's background as the ready states show it: the world intros with
// their locks and decorations, and the survival opening with its host and
// stones playing. Kept in the build's screenshots folder as intro_<name>.png.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "logic/enums.h"
#include "logic/table_file_fixture.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/intro/intro_abstract.h"
#include "stages/game/intro/intro_list.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_stage_field.h"
#include "support/resource_dirs.h"
#include "support/screenshot_file.h"
#include "ui/gpu/decoration.h"
#include "ui/popups/built_art.h"

namespace {

using stages::game::intro::intro_list;

class intro_shot_test : public kolu_test::table_file_fixture {
protected:
    intro_shot_test() {
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        art_.register_atlas("ingame");
        art_.register_atlas("outgame");
        art_.unpack(dirs_.cache(),
                    {"images/bg/world1/bg.jpg", "images/bg/world3/bg.jpg", "images/bg/world8/bg.jpg",
                     "images/survival_intro/1.jpg", "images/survival_intro/2.jpg", "images/survival_intro/3.jpg",
                     "images/skeleton_anim/worldmap/world2/soul_light.pack",
                     "images/skeleton_anim/worldmap/obj/cube.pack",
                     "images/skeleton_anim/worldmap/world8/paperbox.pack",
                     "images/skeleton_anim/worldmap/world6/flying_flower.pack",
                     "images/skeleton_anim/worldmap/world2/stone.pack",
                     "images/skeleton_anim/survival/survival_intro_devu.pack"});
        stage_.game_data().set_is_game_start(true);
        stage_.background_layer = background_.get();
        background_->add_child(bgs_);
        phone_.stage().add_child(background_);
        phone_.stage().add_child(list_);
    }
    ~intro_shot_test() override {
        list_->clear();
        bgs_->clear();
        rt::asset_registry::main().remove_atlas("ingame");
        rt::asset_registry::main().remove_atlas("outgame");
    }

    // The background faded in and the intro loaded, reset and shown, as at
    // a run start.
    void open(std::int32_t in_world, bool in_survival) {
        const std::int32_t survival_level = in_survival ? 1 : 0;
        ASSERT_FALSE(bgs_->change(in_world, survival_level, 0));
        ASSERT_TRUE(kolu_test::resource_dirs::pump_until([&] { return !stage_.calls_named("complete_load_bg").empty(); }));
        ASSERT_TRUE(bgs_->change(in_world, survival_level, 0));
        ASSERT_FALSE(list_->set_type(in_world, in_survival));
        for (int turn = 0; turn < 200 && stage_.calls_named("complete_load_intro").empty(); ++turn) phone_.step_ms(50);
        ASSERT_TRUE(list_->set_type(in_world, in_survival));
        phone_.step_ms(2100);
        ASSERT_TRUE(list_->reset());
        bgs_->reset(list_->total_y());
        list_->show();
    }
    // Both scroll down by in_distance, and the clips play half a second.
    void scroll(double in_distance) {
        list_->move(in_distance);
        bgs_->move(in_distance);
        for (int frame = 0; frame < 30; ++frame) {
            rt::skeleton_clock::main().advance_sec(1.0 / 60);
            phone_.frame();
        }
    }
    // Every decoration has its clip and is playing it.
    void expect_playing(std::size_t in_count) {
        const auto& decos = list_->current_intro()->decorations();
        ASSERT_EQ(in_count, decos.size());
        for (const auto& deco : decos) {
            EXPECT_NE("", deco->ani_name()) << deco->filename();
            EXPECT_TRUE(deco->visible()) << deco->filename();
        }
    }
    rt::bitmap save(const std::string& in_name) {
        const rt::bitmap shot = phone_.screenshot();
        kolu_test::save_screenshot(shot, "intro_" + in_name + ".png");
        return shot;
    }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    kolu_test::stand_in_stage_field stage_;
    std::shared_ptr<rt::container> background_ = std::make_shared<rt::container>();
    std::shared_ptr<stages::game::bg::bg_list> bgs_ = std::make_shared<stages::game::bg::bg_list>(&stage_);
    std::shared_ptr<intro_list> list_ = std::make_shared<intro_list>(&stage_);
};

TEST_F(intro_shot_test, three_worlds_halfway_down_with_their_locks_and_decorations) {
    struct world {
        std::int32_t level;
        std::size_t decorations;
    };
    for (const world& each : {world{1, 7}, world{3, 7}, world{8, 12}}) {
        open(each.level, false);
        // Locks at the top of the screen, the decorations spread below them.
        scroll(900);
        expect_playing(each.decorations);
        save("world" + std::to_string(each.level));
        ASSERT_TRUE(list_->clear_intro());
        stage_.clear_calls();
    }
}

TEST_F(intro_shot_test, the_survival_opening_with_its_host_waving_and_the_stones_breathing) {
    open(1, true);
    scroll(400);
    expect_playing(8);
    const rt::bitmap shot = save("survival");
    // The host stands on the meadow at (510, HEIGHT - 642), 400 lower now:
    // its purple fur shows there, not the meadow's green.
    std::set<std::uint32_t> colours;
    for (int y = 1140; y < 1300; y += 4)
        for (int x = 520; x < 660; x += 4) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20u);
}

}  // namespace
