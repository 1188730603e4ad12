#pragma once
// The real heroine on the sandbox board: the stand-in game screen hands
// her out, with a real dust puff and chaser; her skeleton views, the
// thunder burst's files and the dress tables come from the built art.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "logic/coin/local_data.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/local_data.h"
#include "logic/enums.h"
#include "logic/stage_data/data/stage_data.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "stages/game/effect/dust.h"
#include "stages/game/tile/board_fixture.h"
#include "support/resource_dirs.h"
#include "ui/figure/overview_character_abstract_gpu.h"

namespace obj_test {

class hero_fixture : public stages_test::board_fixture {
protected:
    static constexpr double FRAME = 1.0 / 60;

    hero_fixture() {
        logic::enums::init_layout(768, 1366, FRAME);
        art_.unpack(dirs_.cache(), {"images/skeleton_anim/character/kolu1.pack",
                                    "images/skeleton_anim/character/kolu_front3.pack",
                                    "images/particle/item_thunder_appear/particle.pex",
                                    "images/particle/item_thunder_appear/texture.png"});
        const std::string source = std::string(KOLU_SOURCE_DIR) + "/assets/data/";
        EXPECT_EQ(report::loaded, load(logic::dress_room::local_data::getInstance(),
                                       logic::dress_room::local_data::FILENAME,
                                       kolu_test::resource_dirs::read(source + "dress_room.json")));
        EXPECT_EQ(report::loaded, load(logic::dress_room::full_set::data::local_data::getInstance(),
                                       logic::dress_room::full_set::data::local_data::FILENAME,
                                       kolu_test::resource_dirs::read(source + "fullset.json")));
        // The coin table loads once a process.
        EXPECT_NE(report::failed, load(logic::coin::local_data::getInstance(), logic::coin::local_data::FILENAME,
                                       kolu_test::resource_dirs::read(source + "coin.json")));

        dust_ = std::make_shared<stages::game::effect::dust>();
        chaser_ = std::make_shared<obj::character::chaser::chaser>();
        hero_ = std::make_shared<obj::character::hero::hero>(stage_);
        phone_.stage().add_child(chaser_);
        phone_.stage().add_child(hero_);
        phone_.stage().add_child(dust_);
        stage_.puff = dust_.get();
        stage_.pursuer = chaser_.get();
        stage_.heroine = hero_.get();
        board_->util_physics().set_tile_velocity(100);
        hero_->reset();
    }
    ~hero_fixture() override {
        logic::dress_room::full_set::full_set_manager::getInstance().reset_trial();
        hero_->clear();
        chaser_->clear();
        dust_->clear();
    }

    // Her views load in later turns of the loop.
    void wait_for_views() {
        for (int turn = 0; turn < 200 && !(hero_->back_view()->body() && hero_->front_view()->body()); ++turn)
            phone_.frame();
        ASSERT_NE(nullptr, hero_->back_view()->body());
        ASSERT_NE(nullptr, hero_->front_view()->body());
    }
    // The run's stage of that clear type (1 pays bonus gold).
    void set_stage_type(std::uint32_t in_type) {
        logic::stage_data::data::stage_data stage;
        ASSERT_TRUE(stage.load(rt::json_value::parse(R"({"t": )" + std::to_string(in_type) + "}")));
        ASSERT_TRUE(stage_.game_data().set_stage_info(&stage));
    }
    // Her frames only, as the game screen steps her.
    void run_hero(int in_frames) {
        for (int i = 0; i < in_frames; ++i) hero_->update(FRAME);
    }
    // Walks her to a column and lets her stand there (she plans no further).
    void stand_on(int in_col) {
        stage_.stand_in().hero_move_mode = false;
        hero_->set_move_target(static_cast<std::uint32_t>(in_col));
        run_hero(120);
        ASSERT_EQ(in_col, hero_->current_tile_x());
        stage_.stand_in().hero_move_mode = true;
    }

    std::shared_ptr<stages::game::effect::dust> dust_;
    std::shared_ptr<obj::character::chaser::chaser> chaser_;
    std::shared_ptr<obj::character::hero::hero> hero_;
};

}  // namespace obj_test
