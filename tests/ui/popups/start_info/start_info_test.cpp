// The start information from opening to "event_start": its two steps, the
// close and back path, the heart spent once per start (offline, online,
// refused, lost answer) and none on the tutorial stages, the order of the
// first-time helps and a start that goes on while a tutorial plays.
#include "ui/popups/start_info/start_info.h"

#include <gtest/gtest.h>

#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/http_connect.h"
#include "logic/stage_data/stage_data_manager.h"
#include "obj/item/item_enum.h"
#include "obj/item/item_info_manager.h"
#include "start_info_fixture.h"

namespace ui::popups::start_info {
namespace {

using logic::help::help_enum;
using logic::lang::lang_enum;
using logic::lang::text_of;

class start_info_test : public ui_test::start_info_fixture {
public:
    void SetUp() override {
        start_info_fixture::SetUp();
        seen_all_helps();
    }
    // Frames through the 0.8 s heart flight and the hide.
    void fly() { frames(70); }
};

TEST_F(start_info_test, the_steps_turn_forth_and_back_and_the_last_close_raises_back_off_the_world_map) {
    auto shown = open(STAGE_PLAIN);
    ASSERT_TRUE(shown);
    EXPECT_EQ(start_info::STEP_MISSION, shown->current_step());
    EXPECT_EQ(text_of(lang_enum::TXT_READY), shown->start_button()->text());
    press_start();
    frames(20);
    EXPECT_EQ(start_info::STEP_ITEM, shown->current_step());
    EXPECT_EQ(text_of(lang_enum::TXT_START), shown->start_button()->text());
    EXPECT_TRUE(shown->item_step()->visible());
    EXPECT_FALSE(shown->mission_step()->visible());

    press_close();
    frames(20);
    EXPECT_EQ(start_info::STEP_MISSION, shown->current_step()) << "the close steps back and stays open";
    EXPECT_TRUE(shown->mission_step()->visible());
    EXPECT_FALSE(shown->item_step()->visible());
    EXPECT_EQ(0, backs_);
    press_close();
    frames(40);
    EXPECT_EQ(nullptr, popup());
    EXPECT_EQ(1, backs_) << "opened over another screen than the world map";
    EXPECT_EQ(0, starts_);
    EXPECT_EQ(5u, hearts().heart());
}

TEST_F(start_info_test, offline_a_start_spends_one_heart_flies_it_and_raises_event_start_once) {
    auto shown = open_items(STAGE_PLAIN);
    press_start();
    EXPECT_EQ(4u, hearts().heart());
    EXPECT_TRUE(shown->is_start());
    EXPECT_TRUE(shown->heart()->visible()) << "the heart flies first";
    EXPECT_EQ(0, starts_);
    // Presses during the flight do nothing.
    press_start();
    press_close();
    frames(20);
    press_start();
    fly();
    EXPECT_EQ(1, starts_);
    EXPECT_EQ(4u, hearts().heart());
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    ASSERT_NE(nullptr, stages.current_stage());
    EXPECT_EQ(STAGE_PLAIN, stages.current_stage()->index());
    EXPECT_EQ(1, stages.current_stage_play_count());
    EXPECT_EQ(nullptr, popup());
    EXPECT_EQ(0, backs_);
}

TEST_F(start_info_test, the_tutorial_stages_cost_no_heart_and_start_without_a_flight) {
    for (std::uint32_t stage : {STAGE_TUTORIAL_1, STAGE_TUTORIAL_21}) {
        const int before = starts_;
        auto shown = open_items(stage);
        EXPECT_FALSE(shown->item_step()->item_bar()->visible()) << "no item choice on a tutorial stage";
        press_start();
        EXPECT_EQ(before + 1, starts_) << stage;
        EXPECT_EQ(5u, hearts().heart()) << stage;
        frames(40);
        EXPECT_EQ(nullptr, popup());
    }
}

TEST_F(start_info_test, without_a_heart_the_start_is_refused_and_can_be_pressed_again) {
    hearts().set_info(0, 5, 0, 0);
    auto shown = open_items(STAGE_PLAIN);
    press_start();
    EXPECT_FALSE(shown->is_start());
    EXPECT_FALSE(shown->heart()->visible());
    EXPECT_EQ(start_info::STEP_ITEM, shown->current_step()) << "it stays on the items";
    EXPECT_EQ(0, starts_);
    hearts().set_info(2, 5, 0, 0);
    press_start();
    fly();
    EXPECT_EQ(1, starts_);
    EXPECT_EQ(1u, hearts().heart());
}

TEST_F(start_info_test, online_the_server_spends_the_heart_once_also_when_an_answer_is_lost) {
    server_->keep_hearts(kolu_test::game_server_hearts{5, 5, 0, 0});
    log_in();
    server_->queue_answer("game_start_req", kolu_test::game_server_answer::error());
    open_items(STAGE_PLAIN);
    press_start();
    EXPECT_EQ(5u, hearts().heart()) << "nothing is spent here";
    fly();
    EXPECT_EQ(1, starts_) << "the run does not wait for the answer";
    // The lost answer is sent again; the server spends exactly one heart.
    auto& loop = rt::loop::current();
    ASSERT_TRUE(pump([&] {
        const double due = loop.next_timer_due_ms();
        return due >= 0 && due <= loop.time().now_ms() + logic::network::http_connect::RESEND_DELAY_MS;
    }));
    frames(static_cast<int>(logic::network::http_connect::RESEND_DELAY_MS / 16) + 2);
    ASSERT_TRUE(pump([] { return 4u == hearts().heart(); }));
    EXPECT_EQ(2u, server_->received("game_start_req").size());
    EXPECT_EQ(1u, server_->received("update_heart_req").size());
    EXPECT_EQ(1, starts_);
}

TEST_F(start_info_test, the_helps_come_in_their_fixed_order_and_the_start_waits_for_the_last) {
    logic::help::help_manager::getInstance().reset();
    record_helps();
    auto shown = open_items(STAGE_SCORE);
    // Bridge and thunder chosen for the run, time stop not.
    auto& items = obj::item::item_info_manager::getInstance();
    items.set_use_state(0, obj::item::item_enum::IS_USED_STATE);
    items.set_use_state(9, obj::item::item_enum::IS_USED_STATE);
    items.set_use_state(2, 1);
    press_start();
    ASSERT_EQ(3u, helps_.size()) << "the move-limit help waits while the mission help is unseen";
    EXPECT_EQ(help_enum::TYPE_ITEM_THUNDER, helps_[0].type);
    EXPECT_EQ(help_enum::TYPE_ITEM_BRIDGE, helps_[1].type);
    EXPECT_EQ(help_enum::TYPE_MISSION_SCORE, helps_[2].type);
    EXPECT_EQ(0, starts_);
    helps_[0].callback();
    helps_[1].callback();
    EXPECT_EQ(5u, hearts().heart()) << "not before the last help closes";
    helps_[2].callback();
    EXPECT_EQ(4u, hearts().heart());
    helps_[2].callback();
    fly();
    EXPECT_EQ(1, starts_) << "each callback counts once";
    EXPECT_EQ(4u, hearts().heart());
}

TEST_F(start_info_test, a_running_tutorial_shows_no_help_and_the_start_goes_on_at_once) {
    logic::help::help_manager::getInstance().reset();
    record_helps();
    logic::help::help_manager::getInstance().set_tutorial_check([] { return true; });
    open_items(STAGE_SCORE);
    press_start();
    EXPECT_TRUE(helps_.empty());
    EXPECT_EQ(4u, hearts().heart());
    fly();
    EXPECT_EQ(1, starts_);
}

TEST_F(start_info_test, the_move_limit_help_is_due_once_the_mission_help_is_seen) {
    logic::help::help_manager::getInstance().reset();
    auto shown = open(STAGE_SCORE);
    EXPECT_EQ(help_enum::TYPE_MISSION_SCORE, shown->help_type());
    EXPECT_FALSE(shown->need_show_move_limit_help());
    press_close();
    frames(40);
    logic::help::help_manager::getInstance().push_data(help_enum::TYPE_MISSION_SCORE, false, false);
    shown = open(STAGE_SCORE);
    EXPECT_TRUE(shown->need_show_move_limit_help());
    press_close();
    frames(40);
    shown = open(STAGE_PLAIN);
    EXPECT_EQ(help_enum::TYPE_NONE, shown->help_type());
    EXPECT_FALSE(shown->need_show_move_limit_help()) << "no move limit";
}

TEST_F(start_info_test, the_item_step_shows_the_dressed_heroine_her_costume_level_and_score_bonus) {
    auto shown = open_items(STAGE_PLAIN);
    const auto& step = shown->item_step();
    ASSERT_TRUE(step->heroine()->view()) << "made at every show of the step";
    // The default set without experience: level 1 of 39, an empty gauge, no bonus.
    EXPECT_EQ("1", step->stat_panel()->level_text()->text());
    EXPECT_DOUBLE_EQ(0, step->stat_panel()->gauge()->ratio());
    EXPECT_EQ("+0%", step->stat_panel()->score_text()->text());
    EXPECT_EQ(0xFFFFFFu, step->stat_panel()->score_text()->color()) << "a stage without score levels";
    press_close();
    frames(20);
    EXPECT_FALSE(step->heroine()->view()) << "released when the step hides";
}

TEST_F(start_info_test, both_steps_as_a_player_sees_them) {
    auto shown = open(STAGE_SCORE);
    save_screenshot("start_info_step_mission.png");
    press_start();
    frames(40);
    save_screenshot("start_info_step_item.png");
    EXPECT_TRUE(shown->decoration());
}

}  // namespace
}  // namespace ui::popups::start_info
