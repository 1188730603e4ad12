// The compose popup (68) and its overview (70) over the card shop on the
// headless display tree: the tabs it opens on, which cards may be chosen,
// the price, and the compose road on the device (two cards of a grade
// into one of the next, five copies each gone, charged once). A picture
// of each is left beside the build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../card_reinforce/card_workshop_fixture.h"
#include "logic/card/card_enum.h"
#include "logic/card/compose/local_data.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"

namespace ui::popups::card_compose {
namespace {

using logic::card::card_enum;
using logic::lang::lang_enum;
// Cards of the shipped table by grade.
constexpr std::int32_t C1 = 0, C2 = 1, C3 = 2, A1 = 6, S1 = 9, SS1 = 12;

// Walks the compose popup from choosing cards to receiving the new one. Tests stock the player
// with own(), open the popup on a tab, and pick cards through the list, whose state decides the
// slots, the price and whether the button is enabled. open_overview() carries on to the second
// popup, where a confirm performs the compose, and the outcome is read back from got_, the copies
// owned and the gold.
class card_compose_test : public ui_test::card_workshop_fixture {
public:
    // Prices are read from the loaded table, so the expectations follow a change of its numbers.
    // The row is dereferenced unchecked: in_grade must be a grade the compose table holds.
    static std::int32_t compose_cost(std::uint32_t in_grade) {
        return logic::card::compose::local_data::getInstance().get_data(in_grade)->cost;
    }
    // Needs two cards chosen already, since the button is disabled otherwise. The extra 600 ms let
    // the overview settle before a caller taps it. The result is null if it did not come up, so
    // callers assert it.
    std::shared_ptr<card_compose_overview::card_compose_overview> open_overview(const card_compose& in_popup) {
        tap_on(*in_popup.action_button()->btn());
        frames_until([&] { return compose_overview() && compose_overview()->visible(); });
        run_ms(600);
        return compose_overview();
    }
};

TEST_F(card_compose_test, opens_on_s_with_nothing_owned_and_an_ss_card_stands_in_slot_one_without_a_tab) {
    auto popup = open_compose();
    ASSERT_TRUE(popup);
    // The four tabs stand for grades 0 to 3; grade 4, the SS cards, has none.
    ASSERT_EQ(4u, popup->tabs()->tabs().size());
    EXPECT_EQ(3u, popup->tabs()->selected()->grade());
    EXPECT_EQ(0u, popup->card_list()->shown_count());
    EXPECT_FALSE(popup->action_button()->enabled());
    // The first popup must go before the second open, which starts from a different tab and card.
    popups().remove_item(popup_enums::POPUP_CARD_COMPOSE);

    own(SS1, 5);
    // Asking for grade 4 selects no tab and so lists nothing, yet the card passed along still
    // lands in slot 1. One card is not enough for a compose, so the button stays disabled.
    popup = open_compose(4, SS1);
    ASSERT_TRUE(popup);
    EXPECT_EQ(nullptr, popup->tabs()->selected());
    EXPECT_EQ(0u, popup->card_list()->shown_count());
    EXPECT_EQ(SS1, popup->choices()->slot1()->card());
    EXPECT_FALSE(popup->action_button()->enabled());
}

TEST_F(card_compose_test, two_cards_of_a_grade_with_five_copies_enable_the_button_at_the_tables_price) {
    // The counts sit around the five copies a compose uses: C1 has exactly enough, C2 has one to
    // spare but is equipped below, and C3 is one short.
    own(C1, 5);
    own(C2, 6);
    own(C3, 4);
    own(S1, 5);
    ASSERT_TRUE(cards().set_equip_index(0, C2, true, false, false, false));
    own(A1, 5);
    auto popup = open_compose();
    ASSERT_TRUE(popup);
    EXPECT_EQ(3u, popup->tabs()->selected()->grade());
    show_tab(*popup, 0);
    EXPECT_EQ(0, cards().prev_compose_tab());
    EXPECT_TRUE(item_of(*popup, C1)->frame()->enabled());
    EXPECT_FALSE(item_of(*popup, C2)->frame()->enabled()) << "equipped";
    EXPECT_FALSE(item_of(*popup, C3)->frame()->enabled()) << "four copies";
    // An index of -1 empties the equip slot. The list is then refreshed so that C2, with its six
    // copies, becomes choosable for the steps below.
    ASSERT_TRUE(cards().set_equip_index(0, -1, true, false, false, false));
    popup->card_list()->refresh();

    choose(*popup, C1);
    EXPECT_EQ(C1, popup->choices()->slot1()->card());
    EXPECT_EQ("x5", popup->choices()->slot1()->face()->count_text()->text()) << "the copies used up";
    // Another grade is shut while a C card is chosen.
    show_tab(*popup, 2);
    EXPECT_FALSE(item_of(*popup, A1)->frame()->enabled());
    show_tab(*popup, 0);
    choose(*popup, C2);
    EXPECT_TRUE(popup->action_button()->enabled());
    // The price belongs to the grade of the cards given up, here grade 0, not to the grade of the
    // card that comes out.
    EXPECT_EQ(logic::game::UserCurrency::thousandsSeperate(compose_cost(0)), popup->action_button()->price()->text());

    // Taking card 1 out leaves card 2; the next choice is card 1 again.
    tap_on(*popup->choices()->slot1()->face());
    frames(2);
    // Choices keep their own places: emptying slot 1 does not move C2 up from slot 2, and -1 marks
    // the free place.
    EXPECT_EQ(-1, popup->card_list()->card_index_target1());
    EXPECT_EQ(C2, popup->choices()->slot2()->card());
    EXPECT_FALSE(popup->action_button()->enabled());
    show_tab(*popup, 2);
    EXPECT_FALSE(item_of(*popup, A1)->frame()->enabled()) << "card 2 still holds the grade";
}

TEST_F(card_compose_test, offline_the_confirmed_compose_takes_five_of_each_and_gives_one_of_the_next_grade_once) {
    // Six and five copies separate taking five from taking all: C1 must end with 1 and C2 with 0.
    own(C1, 6);
    own(C2, 5);
    // The shop has to be open underneath, because the last check relies on it hiding both popups.
    ASSERT_TRUE(open());
    auto popup = open_compose(0, -1);
    ASSERT_TRUE(popup);
    choose(*popup, C1);
    choose(*popup, C2);
    // Gold equal to the price tests the boundary of the check, and makes a single charge end at
    // exactly 0.
    user().set_gold(compose_cost(0));
    auto overview = open_overview(*popup);
    ASSERT_TRUE(overview);
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_CARD_COMPOSE_TITLE), {card_enum::get_grade_name(0)}),
              overview->title()->text());
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_CARD_COMPOSE_RESULT_DESC), {card_enum::get_grade_name(1)}),
              overview->description()->text());
    EXPECT_EQ(compose_cost(0), overview->action_button()->cost());

    // The close button sends nothing; the button asks again.
    tap_on(*overview->action_button()->btn());
    ASSERT_TRUE(confirm_shown()) << "gold equal to the cost is enough";
    tap_on(*confirm_popup()->close_button());
    frames(40);
    // Backing out of the confirm must leave no result behind, and the overview must still accept
    // the button afterwards.
    EXPECT_TRUE(got_.empty());
    tap_on(*overview->action_button()->btn());
    ASSERT_TRUE(confirm_shown());
    // Held in a local so that both taps go to the same confirm, even though the first one already
    // starts closing it.
    auto confirm = confirm_popup();
    tap_on(*confirm->action_button());
    tap_on(*confirm->action_button());
    frames(40);
    ASSERT_EQ(1u, got_.size());
    EXPECT_EQ(card_enum::PICK_TYPE_COMPOSE, got_[0].pick_type);
    // The test does not fix which card comes out, so it looks the index up in the table and checks
    // the grade alone. No grade 1 card was owned before, hence exactly one copy.
    const auto* made = logic::card::local_data::getInstance().get_data_using_index(got_[0].index);
    ASSERT_TRUE(made);
    EXPECT_EQ(1u, made->grade());
    EXPECT_EQ(1, copies(got_[0].index));
    EXPECT_EQ(1, copies(C1));
    EXPECT_EQ(0, copies(C2));
    EXPECT_EQ(0, user().gold()) << "charged once";
    frames_until([&] { return !compose_overview() && !compose_popup(); });
    EXPECT_FALSE(compose_overview()) << "the shop hides both for the reveal";
}

TEST_F(card_compose_test, an_overview_of_cards_of_two_grades_closes_at_once) {
    own(C1, 5);
    own(S1, 5);
    auto popup = open_compose(0, -1);
    ASSERT_TRUE(popup);
    // The popup is shown directly with its two card indexes, because the list would not let cards
    // of grades 0 and 3 be chosen together.
    popups().show(popup_enums::POPUP_CARD_COMPOSE_OVERVIEW, rt::payload_record{{"idx1", std::int64_t{C1}}, {"idx2", std::int64_t{S1}}});
    frames(40);
    // Either gone or hidden passes for the overview, while the compose popup beneath has to stay
    // visible.
    EXPECT_FALSE(compose_overview() && compose_overview()->visible());
    EXPECT_TRUE(compose_popup() && compose_popup()->visible());
}

// Two cards chosen: their "compose card" labels on the list's cards and on
// the slots stand clear of the cards' names, every control clear.
TEST_F(card_compose_test, leaves_pictures_of_the_popup_and_its_overview_with_every_control_clear) {
    own(C1, 6);
    own(C2, 5);
    // Two copies are too few to compose, which puts a card that cannot be chosen into the picture
    // too.
    own(C3, 2);
    ASSERT_TRUE(open());
    auto popup = open_compose(0, -1);
    choose(*popup, C1);
    choose(*popup, C2);
    // 40 steps of 60 ms make 2.4 seconds, passed in small steps rather than one long jump.
    for (int i = 0; i < 40; ++i) run_ms(60);
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_compose.png");
    // Checked after the picture is saved, so a failing layout still leaves its screenshot to look
    // at.
    kolu_test::expect_clear_screen(phone_.app().stage(), *popup, "card compose");
    auto overview = open_overview(*popup);
    ASSERT_TRUE(overview);
    for (int i = 0; i < 20; ++i) run_ms(60);
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_compose_overview.png");
}

}  // namespace
}  // namespace ui::popups::card_compose
