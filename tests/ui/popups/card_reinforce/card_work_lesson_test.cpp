// The hooks the card lessons call on the workshop popups, with a stand-in
// lesson engine: the reinforce popup in the card-shop lesson (type 11) and
// the compose popup and its overview in the compose lesson (type 47) move
// the lesson on, point it at their cards and buttons, end it when the
// element is missing, and act free of charge without asking.
#include <gtest/gtest.h>

#include "../../card_shop/lesson_port.h"
#include "card_workshop_fixture.h"
#include "logic/card/card_enum.h"
#include "support/screenshot_file.h"

namespace ui::popups::card_reinforce {
namespace {

using logic::card::card_enum;
using compose_t = ui::popups::card_compose::card_compose;
constexpr std::int32_t C1 = 0, C2 = 1, B1 = 3;

class card_work_lesson_test : public ui_test::card_workshop_fixture {
public:
    void SetUp() override {
        card_workshop_fixture::SetUp();
        logic::help::itutorial_manager::set([this]() -> logic::help::itutorial_manager& { return port_; });
    }
    void TearDown() override {
        logic::help::itutorial_manager::set({});
        card_workshop_fixture::TearDown();
    }
    void state(std::uint32_t in_state) {
        port_.states.raise(logic::help::tutorial_state_change{in_state});
        frames(1);
    }
    ui_test::lesson_port port_;
};

TEST_F(card_work_lesson_test, the_card_shop_lesson_reinforces_at_once_and_free_through_the_reinforce_popup) {
    own(B1, 1);
    own(C1, 1);
    user().set_gold(0);
    port_.step = card_reinforce::STEP_GUIDE_REINFORCE_BTN;
    auto popup = open_reinforce();
    ASSERT_TRUE(popup);
    EXPECT_EQ(1u, port_.next_steps.size()) << "shown at step 46";

    state(card_reinforce::STATE_SELECT_SRC);
    ASSERT_EQ(1u, port_.shows.size());
    EXPECT_EQ(card_reinforce::TUTO_STEP_SELECT_SRC, port_.shows[0].step);
    EXPECT_EQ(popup->card_list()->make_rect_obj(0)["x"].as_real(), port_.shows[0].rect["x"].as_real());
    show_tab(*popup, 0);
    choose(*popup, C1);
    EXPECT_EQ(2u, port_.next_steps.size()) << "each choice moves on";
    // The second card's cell is missing on this tab: the lesson ends.
    state(card_reinforce::STATE_SELECT_DEST);
    EXPECT_EQ(1, port_.ends);
    show_tab(*popup, 1);
    choose(*popup, B1);
    state(card_reinforce::STATE_DO_ACTION);
    ASSERT_EQ(2u, port_.shows.size());
    EXPECT_EQ(card_reinforce::TUTO_STEP_DO_ACTION, port_.shows[1].step);
    EXPECT_EQ(popup->make_rect_obj(popup->action_button().get())["y"].as_real(), port_.shows[1].rect["y"].as_real());

    const std::size_t moved = port_.next_steps.size();
    tap_on(*popup->action_button()->btn());
    frames(2);
    EXPECT_FALSE(confirm_popup()) << "no question in the lesson";
    ASSERT_EQ(1u, got_.size());
    EXPECT_EQ(C1, got_[0].index) << "a higher material always holds";
    EXPECT_EQ(0, user().gold());
    EXPECT_EQ(2, copies(C1));
    EXPECT_EQ(0, copies(B1));
    EXPECT_EQ(moved + 1, port_.next_steps.size());
}

TEST_F(card_work_lesson_test, the_compose_lesson_is_pointed_at_the_cards_the_buttons_and_composes_free) {
    port_.playing = compose_t::TUTO_TYPE_CARD_COMPOSE;
    port_.step = compose_t::STEP_CLICK_COMPOSE_BTN;
    own(C1, 5);
    own(C2, 5);
    user().set_gold(0);
    auto popup = open_compose(0, -1);
    ASSERT_TRUE(popup);
    ASSERT_EQ(1u, port_.shows.size());
    EXPECT_EQ(compose_t::STEP_EXPLAIN_GIFT_CARD, port_.shows[0].step);
    state(compose_t::STATE_SELECT_SRC);
    choose(*popup, C1);
    state(compose_t::STATE_SELECT_DEST);
    choose(*popup, C2);
    state(compose_t::STATE_READY);
    state(compose_t::STATE_CLOSE);
    ASSERT_EQ(5u, port_.shows.size());
    EXPECT_EQ(compose_t::STEP_SELECT_SRC, port_.shows[1].step);
    EXPECT_EQ(compose_t::STEP_SELECT_DEST, port_.shows[2].step);
    EXPECT_EQ(popup->card_list()->make_rect_obj(1)["y"].as_real(), port_.shows[2].rect["y"].as_real());
    EXPECT_EQ(compose_t::STEP_DO_ACTION, port_.shows[3].step);
    EXPECT_EQ(compose_t::STEP_CLICK_CLOSE, port_.shows[4].step);
    EXPECT_EQ(2u, port_.next_steps.size()) << "one per choice";
    // The lesson charges nothing, and the buttons say so.
    EXPECT_EQ("0", popup->action_button()->price()->text());

    tap_on(*popup->action_button()->btn());
    frames_until([&] { return compose_overview() && compose_overview()->visible(); });
    run_ms(600);
    EXPECT_EQ(3u, port_.next_steps.size()) << "the button moves on";
    auto overview = compose_overview();
    ASSERT_TRUE(overview);
    state(card_compose_overview::card_compose_overview::STATE_DO_ACTION);
    ASSERT_EQ(6u, port_.shows.size());
    EXPECT_EQ(card_compose_overview::card_compose_overview::STEP_CLICK_COMPOSE, port_.shows[5].step);
    EXPECT_EQ("0", overview->action_button()->price()->text());
    EXPECT_EQ(0, overview->action_button()->cost());
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_compose_lesson_overview.png");
    tap_on(*overview->action_button()->btn());
    frames(2);
    EXPECT_FALSE(confirm_popup()) << "no question and no gold test in the lesson";
    ASSERT_EQ(1u, got_.size());
    EXPECT_EQ(card_enum::PICK_TYPE_COMPOSE, got_[0].pick_type);
    EXPECT_EQ(0, copies(C1));
    EXPECT_EQ(0, copies(C2));
    EXPECT_EQ(4u, port_.next_steps.size());
}

}  // namespace
}  // namespace ui::popups::card_reinforce
