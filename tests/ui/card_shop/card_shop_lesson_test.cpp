// The card-shop lesson (type 11) as the card screens serve it, with a
// stand-in lesson engine: the shop's opening scene and the state that
// shows its controls, the pick question pointed out and picking free, and
// the pick popup pointing at the button the lesson's step asks for; and,
// online, a refused pick again that ends the lesson on the shop's controls.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "card_shop_fixture.h"
#include "lesson_port.h"
#include "logic/Session.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_enum.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "support/game_server/player_answers.h"
#include "support/http_test_server.h"
#include "ui/popups/card_pick/card_pick.h"
#include "ui/popups/card_pick_confirm/card_pick_confirm.h"

namespace ui::card_shop {
namespace {

using popup_enums = ui::popup::gpu::popup_enums;

// Runs the card shop with port_ standing in for the lesson engine, so a test plays the lesson
// itself. It raises states through port_.states or sets port_.step, then reads back what the
// screens asked for in next_steps, shows and ends. The engine must be in place before a test opens
// the shop, which is why SetUp installs it.
class card_shop_lesson_test : public ui_test::card_shop_fixture {
public:
    void SetUp() override {
        card_shop_fixture::SetUp();
        logic::help::itutorial_manager::set([this]() -> logic::help::itutorial_manager& { return port_; });
    }
    // The installed lambda captures this and hands out the member port_, so it is replaced by an
    // empty one before the fixture goes away. Left in place, it would point into a destroyed test.
    void TearDown() override {
        logic::help::itutorial_manager::set({});
        card_shop_fixture::TearDown();
    }
    // The question and the pick popup share one layer and are told apart by type alone, so each
    // lookup serves as a test of which of the two is up.
    std::shared_ptr<ui::popups::card_pick_confirm::card_pick_confirm> question() {
        return on_layer<ui::popups::card_pick_confirm::card_pick_confirm>(
            common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP_CARD);
    }
    std::shared_ptr<ui::popups::card_pick::card_pick> pick_popup() {
        return on_layer<ui::popups::card_pick::card_pick>(common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP_CARD);
    }
    ui_test::lesson_port port_;
};

TEST_F(card_shop_lesson_test, the_shop_opens_on_its_scene_and_shows_its_controls_at_state_26) {
    use_kind(popup_enums::POPUP_CARD_PICK, ui_test::test_popup_options{false});
    auto popup = open(3, logic::card::card_enum::PICK_TYPE_NORMAL);
    ASSERT_TRUE(popup);
    ASSERT_EQ(1u, port_.next_steps.size());
    EXPECT_EQ(2500, port_.next_steps[0]);
    EXPECT_TRUE(popup->field()->visible());
    EXPECT_FALSE(popup->card_layer()->visible());
    // Longer than the two and a half seconds after which a reveal opens the pick popup, so a count
    // of zero means that no reveal is running, not that it is late.
    phone_.step_ms(3000);
    EXPECT_EQ(0, made_count_[popup_enums::POPUP_CARD_PICK]) << "no reveal of the card given during the lesson";

    // A state other than the awaited one comes first, to show that the controls answer to
    // STATE_SHOW_CARD_SHOP_UI and not to just any state change.
    port_.states.raise(logic::help::tutorial_state_change{27});
    EXPECT_FALSE(popup->card_layer()->visible());
    port_.states.raise(logic::help::tutorial_state_change{card_shop::STATE_SHOW_CARD_SHOP_UI});
    EXPECT_TRUE(popup->card_layer()->visible());
    EXPECT_TRUE(popup->bottom_bar()->visible());
}

TEST_F(card_shop_lesson_test, the_question_is_pointed_out_and_its_confirm_picks_free_and_moves_the_lesson) {
    auto popup = open();
    port_.states.raise(logic::help::tutorial_state_change{card_shop::STATE_SHOW_CARD_SHOP_UI});
    // Opening the shop already asked for a step. Dropping it here lets the count of one below
    // stand for the confirm button alone.
    port_.next_steps.clear();
    port_.step = ui::popups::card_pick_confirm::card_pick_confirm::STEP_GUIDE_PICK_CONFIRM_BTN;
    // With no gold at all, a pick that still charged its price could not go through, and the
    // balance of 0 is checked again afterwards.
    logic::user::user_data::getInstance().set_gold(0);
    tap_on(*popup->btn_normal()->face());
    frames_until([&] { return question() && question()->visible() && 0 == question()->tween_state(); });
    ASSERT_TRUE(question());
    ASSERT_FALSE(port_.shows.empty());
    EXPECT_EQ(39u, port_.shows.back().step);
    EXPECT_LT(0, port_.shows.back().rect["width"].as_real());
    tap_on(*question()->confirm_button());
    frames(2);
    EXPECT_EQ(1u, port_.next_steps.size());
    EXPECT_EQ(1u, owned().get_count(0)) << "the lesson's card, at no price";
    EXPECT_EQ(0, logic::user::user_data::getInstance().gold());

    // The pick popup points at equip, or at pick again after the lesson's pick.
    port_.step = ui::popups::card_pick::card_pick::STEP_SEND_PICK_REQ;
    // The wait is bounded at 400 frames, so a popup that never comes fails the assertion below
    // instead of hanging the run.
    for (int i = 0; i < 400 && !(pick_popup() && pick_popup()->is_result_shown()); ++i) frames(1);
    phone_.step_ms(1000);
    ASSERT_TRUE(pick_popup());
    EXPECT_EQ(ui::popups::card_pick::card_pick::STEP_GUIDE_PICK_AGAIN_BTN, port_.shows.back().step);
}

TEST_F(card_shop_lesson_test, online_a_refused_pick_again_ends_the_lesson_and_gives_the_shop_its_controls_back) {
    kolu_test::player_answers players{"1.0.0"};
    players.install(*server_);
    kolu_test::player_answers::player learner;
    learner.uid = "u1";
    learner.nickname = "learner";
    players.add_player(learner);
    // The login answer has to be queued before the session is initialized, as the login request is
    // sent from there on.
    server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|ok|7|"));
    logic::user::user_data::getInstance().set_uid("u1");
    logic::Session::getInstance().initialize();
    auto pump = [](const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); };
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));

    auto shop = open();
    port_.states.raise(logic::help::tutorial_state_change{card_shop::STATE_SHOW_CARD_SHOP_UI});
    port_.step = ui::popups::card_pick_confirm::card_pick_confirm::STEP_GUIDE_PICK_CONFIRM_BTN;
    tap_on(*shop->btn_normal()->face());
    frames_until([&] { return question() && question()->visible() && 0 == question()->tween_state(); });
    ASSERT_TRUE(question());
    tap_on(*question()->confirm_button());
    ASSERT_TRUE(pump([this] { return 0 < owned().get_count(0); })) << "the lesson's free card";
    port_.step = ui::popups::card_pick::card_pick::STEP_SEND_PICK_REQ;
    for (int i = 0; i < 400 && !(pick_popup() && pick_popup()->is_result_shown()); ++i) frames(1);
    phone_.step_ms(1000);
    auto popup = pick_popup();
    ASSERT_TRUE(popup);
    // The controls are hidden while the pick popup is up. Without this check, finding them visible
    // at the end would not prove that the refusal brought them back.
    ASSERT_FALSE(shop->card_layer()->visible());

    // Queued only now, after the free pick has had its answer, so the failure meets the second
    // request and not the first.
    server_->queue_answer("card_pick_tuto_req", kolu_test::game_server_answer::enciphered("0|fail"));
    tap_on(*popup->pick_again_button()->button());
    // Two requests in all: the lesson's free pick and this pick again. Arrival at the server does
    // not mean that the game has handled the answer, hence the further wait until the connection
    // is no longer busy.
    ASSERT_TRUE(pump([this] { return 2u == server_->received("card_pick_tuto_req").size(); }));
    ASSERT_TRUE(pump([] { return !logic::card::card_connect_manager::getInstance().is_busy(); }));
    frames_until([&] { return !pick_popup(); });
    EXPECT_EQ(1, port_.ends) << "the lesson ends";
    EXPECT_TRUE(message_shown());
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_ERROR), message_popup()->message()->text());
    EXPECT_TRUE(shop->card_layer()->visible());
    EXPECT_TRUE(shop->bottom_bar()->visible());
    EXPECT_TRUE(shop->close_button()->visible());
    EXPECT_EQ(1u, owned().get_count(0)) << "nothing added";
}

}  // namespace
}  // namespace ui::card_shop
