// The card-shop lesson (type 11) as the card screens serve it, with a
// stand-in lesson engine: the shop's opening scene and the state that
// shows its controls, the pick question pointed out and picking free, and
// the pick popup pointing at the button the lesson's step asks for.
#include <gtest/gtest.h>

#include <vector>

#include "card_shop_fixture.h"
#include "lesson_port.h"
#include "logic/card/card_enum.h"
#include "logic/help/itutorial_manager.h"
#include "logic/user/user_data.h"
#include "ui/popups/card_pick/card_pick.h"
#include "ui/popups/card_pick_confirm/card_pick_confirm.h"

namespace ui::card_shop {
namespace {

using popup_enums = ui::popup::gpu::popup_enums;

class card_shop_lesson_test : public ui_test::card_shop_fixture {
public:
    void SetUp() override {
        card_shop_fixture::SetUp();
        logic::help::itutorial_manager::set([this]() -> logic::help::itutorial_manager& { return port_; });
    }
    void TearDown() override {
        logic::help::itutorial_manager::set({});
        card_shop_fixture::TearDown();
    }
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
    phone_.step_ms(3000);
    EXPECT_EQ(0, made_count_[popup_enums::POPUP_CARD_PICK]) << "no reveal of the card given during the lesson";

    port_.states.raise(logic::help::tutorial_state_change{27});
    EXPECT_FALSE(popup->card_layer()->visible());
    port_.states.raise(logic::help::tutorial_state_change{card_shop::STATE_SHOW_CARD_SHOP_UI});
    EXPECT_TRUE(popup->card_layer()->visible());
    EXPECT_TRUE(popup->bottom_bar()->visible());
}

TEST_F(card_shop_lesson_test, the_question_is_pointed_out_and_its_confirm_picks_free_and_moves_the_lesson) {
    auto popup = open();
    port_.states.raise(logic::help::tutorial_state_change{card_shop::STATE_SHOW_CARD_SHOP_UI});
    port_.next_steps.clear();
    port_.step = ui::popups::card_pick_confirm::card_pick_confirm::STEP_GUIDE_PICK_CONFIRM_BTN;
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
    for (int i = 0; i < 400 && !(pick_popup() && pick_popup()->is_result_shown()); ++i) frames(1);
    phone_.step_ms(1000);
    ASSERT_TRUE(pick_popup());
    EXPECT_EQ(ui::popups::card_pick::card_pick::STEP_GUIDE_PICK_AGAIN_BTN, port_.shows.back().step);
}

}  // namespace
}  // namespace ui::card_shop
