// The hooks the card lessons call on the workshop popups, with a stand-in
// lesson engine: the reinforce popup in the card-shop lesson (type 11) and
// the compose popup and its overview in the compose lesson (type 47) move
// the lesson on, point it at their cards and buttons, end it when the
// element is missing, and act free of charge without asking.
#include <gtest/gtest.h>

#include "../../card_shop/lesson_port.h"
#include "card_workshop_fixture.h"
#include "logic/card/card_enum.h"
#include "common_lib/layer/gpu/layer_manager.h"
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

    // The box of the list's card at that place (its back, which the picture
    // covers) where the lesson measures.
    static rt::rect card_box(const card_work_popup& in_popup, std::size_t in_at) {
        const auto& grid = *in_popup.card_list();
        if (grid.shown_count() <= in_at || !grid.items()[in_at]->frame()->back()) return {};
        return grid.items()[in_at]->frame()->back()->bounds_in(common_lib::layer::gpu::layer_manager::getInstance().get());
    }
    // A frame of that size at that offset from the handed rectangle holds the target.
    static bool frames_around(const rt::payload& in_rect, double in_dx, double in_dy, double in_width,
                              double in_height, const rt::rect& in_target) {
        const rt::rect frame{in_rect["x"].as_real() + in_dx, in_rect["y"].as_real() + in_dy, in_width, in_height};
        return !in_target.empty() && frame.x <= in_target.x && frame.y <= in_target.y &&
               in_target.right() <= frame.right() && in_target.bottom() <= frame.bottom();
    }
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
    // The lesson's frames, at their offsets from the rectangle handed in,
    // stand around what they point at: both gift cards, then each card.
    const rt::rect first = card_box(*popup, 0), second = card_box(*popup, 1);
    EXPECT_TRUE(frames_around(port_.shows[0].rect, -5, -5, 140, 395, first.united(second)))
        << "the gift cards, measured once the popup stands at its place";
    state(compose_t::STATE_SELECT_SRC);
    EXPECT_TRUE(frames_around(port_.shows[1].rect, -10, -20, 150, 210, first)) << "the first card";
    choose(*popup, C1);
    state(compose_t::STATE_SELECT_DEST);
    choose(*popup, C2);
    state(compose_t::STATE_READY);
    state(compose_t::STATE_CLOSE);
    ASSERT_EQ(5u, port_.shows.size());
    EXPECT_EQ(compose_t::STEP_SELECT_SRC, port_.shows[1].step);
    EXPECT_EQ(compose_t::STEP_SELECT_DEST, port_.shows[2].step);
    EXPECT_TRUE(frames_around(port_.shows[2].rect, -10, -20, 150, 210, second)) << "the second card";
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
