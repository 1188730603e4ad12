// The whole HUD layer over the sandbox board, arranged as the game screen
// arranges it for a stage run and for a survival run, for a look at phone
// size. The pictures are left in the build's screenshots folder.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "conf.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/tile/tile_info_manager.h"
#include "runtime/codec/json_codec.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/fever/logic/fever_data.h"
#include "stages/game/fever/logic/local_data.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/hud/btm/hud_btm.h"
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"
#include "stages/game/game_ui/hud/survival/hud_survival.h"
#include "stages/game/game_ui/hud/top/hud_top.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_group.h"
#include "stages/game/game_ui/hud/top/score_ui.h"
#include "stages/game/game_ui/move_count/move_count.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/tile/board_fixture.h"
#include "support/game_settings.h"
#include "support/screenshot_file.h"

namespace {

using stages::game::scene::ui_scene;
using stage = logic::stage_data::data::stage_data;

class hud_scene_screenshot_test : public stages_test::board_fixture {
protected:
    hud_scene_screenshot_test() {
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        stage::set_chapter_dist_source([](std::uint32_t) { return std::optional<std::uint32_t>(60); });
        auto backdrop = std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(1, 1, 0xFF3B2A4A)));
        backdrop->set_width(768);
        backdrop->set_height(1366);
        phone_.stage().add_child_at(backdrop, 0);
        row_.load(rt::json_codec::parse(R"({"e": 2, "r": 100, "a3": 100})").value);
        // Three fever levels, so the gauge names the coming one.
        EXPECT_EQ(report::loaded, load(stages::game::fever::logic::local_data::getInstance(),
                                       stages::game::fever::logic::local_data::FILENAME,
                                       R"([{"e": 2}, {"e": 2}, {"e": 2}])"));
        // The repository's settings carry the key of the enciphered texts;
        // taking them gives the resource root back its default.
        settings_.emplace();
        conf::set_cdnurl(dirs_.cache().string() + "/");
        logic::lang::lang_manager::getInstance().set_lang(logic::lang::lang_enum::LANG_CHN);
    }
    ~hud_scene_screenshot_test() override {
        hud_->clear();
        stage::set_chapter_dist_source(nullptr);
    }

    // A scrolling board, then the HUD layer on top of it as a run starts.
    void start(const char* in_record) {
        record_.load(rt::json_codec::parse(in_record).value);
        ASSERT_TRUE(stage_.game_data().set_stage_info(&record_));
        board_->set_y(logic::enums::tile_list_start_y());
        board_->set_ready();
        phone_.step_ms(150);
        run_frames(60);
        phone_.stage().add_child(hud_);
        stage_.hud_layer = hud_.get();
        stage_.score_box = hud_->score();
        stage_.remain_group = hud_->remain_get_item_group();
        hud_->reset();
        hud_->set_visible_ui(false);
        phone_.step_ms(600);
        hud_->combo()->set_info(&row_);
        hud_->fever_gauge()->set_info(0, &row_);
    }
    // The combo of a busy moment with its bonus.
    void combo_of_three() {
        for (int i = 0; i < 3; ++i) hud_->combo()->add_combo();
        hud_->combo()->add_combo_score(150);
    }

    std::optional<kolu_test::game_settings> settings_;
    stage record_;
    stages::game::fever::logic::fever_data row_;
    std::shared_ptr<ui_scene> hud_ = std::make_shared<ui_scene>(stage_);
};

TEST_F(hud_scene_screenshot_test, a_stage_run_with_two_targets_and_a_move_limit) {
    start(R"({"i": 12, "b": 0, "s1": 1000, "s2": 2000, "s3": 3000, "c": "1,2", "m": 25,
              "tl_b": [{"i": 1, "c": 20}, {"i": 3, "c": 12}]})");
    hud_->set_visible_ui(true);
    // The game screen's arrangement for a stage run.
    hud_->hud_survival()->hide();
    hud_->hud_top()->show();
    hud_->fever_gauge()->hide();
    hud_->score()->set_parent(hud_->hud_top());
    hud_->hud_top()->set_info(&record_);
    // The targets' tile pictures, as the archive unpacks them.
    for (const std::uint32_t tile : {1u, 3u})
        art_.unpack(dirs_.cache(), {"images/overview_img/" +
                                    logic::tile::tile_info_manager::getInstance().get_normal_img_path(
                                        logic::tile::to_tile_index(tile)) +
                                    ".png"});
    const std::uint32_t targets =
        hud_->remain_get_item_group()->push_get_item_data(&stage_.game_data().clear_condition_tile_dic(), 0);
    hud_->hud_top()->refresh_item_group_pos(static_cast<std::int32_t>(targets));
    hud_->hud_top()->set_type(static_cast<std::int32_t>(targets));
    hud_->chase_gauge()->hide();
    hud_->move_count_big()->set_count(18);
    hud_->move_count_big()->refresh_visible();
    phone_.step_ms(600);
    hud_->hud_top()->calc_distance_ratio(50);
    hud_->hud_top()->set_star_info(1200);
    hud_->remain_get_item_group()->add_tile_count(1, 7);
    hud_->score()->refresh(1240);
    combo_of_three();
    run_frames(40);
    const rt::bitmap free = phone_.screenshot();
    const int free_calls = phone_.app().draw_calls();
    kolu_test::save_screenshot(free, "hud_scene_stage_run.png");

    // Its pieces drawn strictly in order show the very same pixels, in more calls.
    hud_->set_free_order(false);
    const rt::bitmap ordered = phone_.screenshot();
    EXPECT_LT(free_calls, phone_.app().draw_calls());
    ASSERT_EQ(ordered.byte_size(), free.byte_size());
    EXPECT_EQ(0, std::memcmp(ordered.data(), free.data(), free.byte_size()));
}

TEST_F(hud_scene_screenshot_test, a_survival_run_with_its_fever_gauge) {
    start(R"({"i": 1, "b": 2, "s1": 1000, "s2": 2000, "s3": 3000, "c": "1,2"})");
    hud_->hud_survival()->set_info(3);
    hud_->set_visible_ui(true);
    // The game screen's arrangement for a survival run.
    hud_->hud_top()->hide();
    hud_->hud_survival()->show();
    hud_->score()->set_type_survival();
    hud_->score()->set_parent(hud_->hud_survival());
    phone_.step_ms(600);
    hud_->hud_survival()->set_dist(420);
    hud_->fever_gauge()->add_gauge(0, 0, 1300);
    hud_->score()->refresh(58200);
    combo_of_three();
    run_frames(40);
    phone_.step_ms(2000);
    kolu_test::save_screenshot(phone_.screenshot(), "hud_scene_survival_run.png");
}

}  // namespace
