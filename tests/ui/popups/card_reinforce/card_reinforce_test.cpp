// The reinforce popup (69) over the card shop on the headless display
// tree: how it opens, the two choices and their steps, the chance and
// cost shown, and the reinforce road on the device and against the
// stand-in server (charged once, a double tap doing nothing). A picture
// of it is left beside the build.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "card_workshop_fixture.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_enum.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "runtime/core/loop.h"
#include "support/game_server/player_answers.h"
#include "support/http_test_server.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"

namespace ui::popups::card_reinforce {
namespace {

using logic::card::card_enum;
using logic::lang::lang_enum;
// Cards of the shipped table by grade.
constexpr std::int32_t C1 = 0, C2 = 1, B1 = 3, A1 = 6, S1 = 9, S2 = 10, SS1 = 12;

class card_reinforce_test : public ui_test::card_workshop_fixture {
public:
    static std::string cost_text(std::int32_t in_card) {
        return logic::game::UserCurrency::thousandsSeperate(*cards().reinforce_cost(in_card));
    }
};

TEST_F(card_reinforce_test, opens_on_the_highest_owned_grade_or_on_ss_with_nothing_owned) {
    auto popup = open_reinforce();
    ASSERT_TRUE(popup);
    EXPECT_EQ(4u, popup->tabs()->selected()->grade());
    EXPECT_EQ(0u, popup->card_list()->shown_count());
    EXPECT_EQ(card_reinforce::STEP_SELECT_SRC, popup->current_step());
    EXPECT_FALSE(popup->action_button()->enabled());
    EXPECT_EQ(text(lang_enum::TXT_CARD_REINFORCE_DESC2), popup->guide()->text());
    popups().remove_item(popup_enums::POPUP_CARD_REINFORCE);

    own(B1, 2);
    own(C1, 1);
    popup = open_reinforce();
    ASSERT_TRUE(popup);
    EXPECT_EQ(1u, popup->tabs()->selected()->grade());
    EXPECT_EQ(1u, popup->card_list()->shown_count());
    EXPECT_EQ(1, cards().prev_reinforce_tab());
    // The last tab is kept even with nothing of it owned any more.
    popups().remove_item(popup_enums::POPUP_CARD_REINFORCE);
    popup = open_reinforce(3, -1);
    EXPECT_EQ(3u, popup->tabs()->selected()->grade());
}

TEST_F(card_reinforce_test, a_card_given_on_opening_is_the_card_to_raise_and_equipped_ones_cannot_be_material) {
    own(S1, 5);
    own(S2, 2);
    own(A1, 1);
    ASSERT_TRUE(cards().set_equip_index(0, S2, true, false, false, false));
    auto popup = open_reinforce(3, S1);
    ASSERT_TRUE(popup);
    EXPECT_EQ(3u, popup->tabs()->selected()->grade());
    EXPECT_EQ(S1, popup->card_list()->card_index_target1()) << "chosen even with five copies";
    EXPECT_EQ(S1, popup->choices()->slot1()->card());
    EXPECT_EQ(card_reinforce::STEP_SELECT_DST, popup->current_step());
    EXPECT_FALSE(item_of(*popup, S2)->frame()->enabled()) << "equipped";
    EXPECT_TRUE(item_of(*popup, S1)->frame()->enabled());
    EXPECT_TRUE(item_of(*popup, S1)->check()->visible());
    EXPECT_TRUE(item_of(*popup, S1)->target_tag()->visible());
    EXPECT_TRUE(item_of(*popup, S2)->use_tag()->visible());
}

TEST_F(card_reinforce_test, the_two_choices_lead_through_the_steps_with_the_chance_and_cost_of_the_table) {
    own(S1, 5);
    own(S2, 4);
    own(C1, 3);
    own(A1, 1);
    auto popup = open_reinforce();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(item_of(*popup, S1)->frame()->enabled()) << "five copies cannot be raised";
    EXPECT_TRUE(item_of(*popup, S2)->frame()->enabled());

    choose(*popup, S2);
    EXPECT_EQ(card_reinforce::STEP_SELECT_DST, popup->current_step());
    EXPECT_EQ(text(lang_enum::TXT_CARD_REINFORCE_DESC3), popup->guide()->text());
    EXPECT_TRUE(item_of(*popup, S1)->frame()->enabled()) << "material in step 1";
    // A material from another tab: the choices survive the tab.
    show_tab(*popup, 0);
    choose(*popup, C1);
    EXPECT_EQ(card_reinforce::STEP_CLICK_BTN, popup->current_step());
    EXPECT_EQ(text(lang_enum::TXT_CARD_REINFORCE_DESC4), popup->guide()->text());
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_CARD_REINFORCE_RATIO), {"12"}), popup->probability()->text())
        << "three grades lower";
    EXPECT_TRUE(popup->action_button()->enabled());
    EXPECT_EQ(cost_text(S2), popup->action_button()->price()->text());
    EXPECT_EQ(1, popup->choices()->slot2()->face()->count_text()->text().empty() ? 0 : 1);

    // A third card changes nothing.
    show_tab(*popup, 2);
    choose(*popup, A1);
    EXPECT_EQ(S2, popup->card_list()->card_index_target1());
    EXPECT_EQ(C1, popup->card_list()->card_index_target2());

    // Taking the card to raise out of its slot keeps the material.
    tap_on(*popup->choices()->slot1()->face());
    frames(2);
    EXPECT_EQ(card_reinforce::STEP_SELECT_SRC, popup->current_step());
    EXPECT_FALSE(popup->choices()->slot1()->face()->visible());
    EXPECT_EQ(C1, popup->choices()->slot2()->card());
    EXPECT_TRUE(popup->probability()->text().empty());
    EXPECT_FALSE(popup->action_button()->enabled());
    // The next choice fills slot 1 and goes straight to step 2.
    choose(*popup, A1);
    EXPECT_EQ(card_reinforce::STEP_CLICK_BTN, popup->current_step());
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_CARD_REINFORCE_RATIO), {"25"}), popup->probability()->text());
}

// On the device: the confirmation names the cost and the copies to come,
// its confirm reinforces once and the shop takes the outcome.
TEST_F(card_reinforce_test, offline_the_confirmed_reinforce_charges_the_shown_cost_once) {
    own(B1, 1);
    own(C1, 2);
    ASSERT_TRUE(open());
    auto popup = open_reinforce(1, B1);
    ASSERT_TRUE(popup);
    show_tab(*popup, 0);
    choose(*popup, C1);
    const double gold = user().gold();
    const std::int64_t cost = popup->action_button()->cost();
    ASSERT_EQ(*cards().reinforce_cost(B1), cost);
    tap_on(*popup->action_button()->btn());
    ASSERT_TRUE(confirm_shown());
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_CARD_REINFORCE_CONFIRM1),
                                             {cost_text(B1), logic::card::local_data::getInstance().get_data_using_index(B1)->name(), "2"}),
              confirm_popup()->message()->text());
    auto confirm = confirm_popup();
    tap_on(*confirm->action_button());
    tap_on(*confirm->action_button());
    frames(40);
    ASSERT_EQ(1u, got_.size());
    EXPECT_EQ(card_enum::PICK_TYPE_REINFORCE, got_[0].pick_type);
    EXPECT_EQ(gold - static_cast<double>(cost), user().gold()) << "charged once";
    EXPECT_EQ(1, copies(C1));
    EXPECT_EQ(B1 == got_[0].index ? 2 : 1, copies(B1));
    frames_until([&] { return !reinforce_popup(); });
    EXPECT_FALSE(reinforce_popup()) << "the shop hides it for the reveal";
}

TEST_F(card_reinforce_test, short_of_gold_the_shortage_popup_opens_and_nothing_is_spent) {
    own(B1, 1);
    own(C1, 2);
    auto popup = open_reinforce(1, B1);
    show_tab(*popup, 0);
    choose(*popup, C1);
    user().set_gold(static_cast<double>(popup->action_button()->cost() - 1));
    tap_on(*popup->action_button()->btn());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_NOT_ENOUGH_MONEY), message_popup()->message()->text());
    EXPECT_FALSE(confirm_popup());
    EXPECT_EQ(1, copies(B1));
    EXPECT_EQ(2, copies(C1));
    EXPECT_TRUE(got_.empty());
}

// A material of a higher grade asks first; its chance is 100.
TEST_F(card_reinforce_test, a_material_above_the_card_asks_before_the_confirmation) {
    own(C1, 1);
    own(S1, 1);
    auto popup = open_reinforce(0, C1);
    show_tab(*popup, 3);
    choose(*popup, S1);
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_CARD_REINFORCE_RATIO), {"100"}), popup->probability()->text());
    tap_on(*popup->action_button()->btn());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_CARD_REINFORCE_CONFIRM2), message_popup()->message()->text());
    expect_no_left_yes_right();
    EXPECT_FALSE(confirm_popup());
}

TEST_F(card_reinforce_test, online_the_server_reinforces_once_behind_the_circle) {
    kolu_test::player_answers players{"1.0.0"};
    players.install(*server_);
    kolu_test::player_answers::player worker;
    worker.uid = "u1";
    worker.nickname = "worker";
    worker.progress.gold = "5000";
    players.add_player(worker);
    players.cards().set_record("u1", {{{B1, 1}, {C1, 1}}, {-1, -1}});
    players.card_work().force(false);
    server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|ok|7|"));
    user().set_uid("u1");
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(kolu_test::pump_until(rt::loop::current(), [] { return logic::Session::getInstance().did_login(); }));
    own(B1, 1);
    own(C1, 1);
    auto popup = open_reinforce(1, B1);
    show_tab(*popup, 0);
    choose(*popup, C1);
    tap_on(*popup->action_button()->btn());
    ASSERT_TRUE(confirm_shown());
    tap_on(*confirm_popup()->action_button());
    ASSERT_TRUE(kolu_test::pump_until(rt::loop::current(), [&] {
        frames(1);
        return !got_.empty();
    }));
    EXPECT_EQ(card_enum::REINFORCE_FAIL_INDEX, got_[0].index);
    EXPECT_EQ(1, copies(B1));
    EXPECT_EQ(0, copies(C1));
    EXPECT_EQ(std::to_string(5000 - *cards().reinforce_cost(B1)), players.find("u1")->progress.gold);
    EXPECT_EQ(1u, server_->received("card_reinforce_req").size());
}

TEST_F(card_reinforce_test, only_its_close_button_closes_it_and_the_shop_hears_it_once) {
    std::vector<bool> visible;
    auto listener = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_VISIBLE_CARD_SHOP_OBJECT,
        [&](rt::event& in_event) { visible.push_back(in_event.data["data"].as_bool()); });
    std::vector<std::int32_t> refreshes;
    auto refresh = cards().on<logic::card::card_manager::refresh_event>(
        [&](const logic::card::card_manager::refresh_event& in_event) { refreshes.push_back(in_event.slot_index); });
    auto popup = open_reinforce();
    ASSERT_TRUE(popup);
    EXPECT_EQ(std::vector<bool>{false}, visible);
    tap_outside();
    frames(30);
    EXPECT_TRUE(reinforce_popup() && reinforce_popup()->visible());
    tap_on(*popup->close_button());
    tap_on(*popup->close_button());
    frames_until([&] { return !reinforce_popup(); });
    EXPECT_FALSE(reinforce_popup());
    EXPECT_EQ((std::vector<bool>{false, true}), visible);
    EXPECT_EQ(std::vector<std::int32_t>{-1}, refreshes);
}

// Both workshop popups draw their cards through the shared one-at-a-time
// picture queue, as the shop's list does. The shop redraws its list as a
// popup starts to hide; the popup's own list, freed at the end of the fade,
// must not drop the pictures the shop has asked for meanwhile.
TEST_F(card_reinforce_test, the_shops_cards_get_their_pictures_after_a_workshop_popup_closes) {
    for (std::int32_t card : {C1, C2, B1, A1, S1}) own(card, 3);
    auto shop = open();
    ASSERT_TRUE(shop);
    const auto& grid = *shop->card_list();
    auto pictures_shown = [&] {
        std::size_t shown = 0;
        for (std::size_t i = 0; i < grid.shown_count(); ++i)
            if (grid.items()[i]->frame()->picture()->visible()) ++shown;
        return shown;
    };
    ASSERT_LT(0u, grid.shown_count());
    for (int i = 0; i < 200 && pictures_shown() < grid.shown_count(); ++i) run_ms(20);
    ASSERT_EQ(grid.shown_count(), pictures_shown()) << "the shop's pictures before any popup";
    for (const bool compose : {false, true}) {
        std::shared_ptr<card_work_popup> popup;
        if (compose) popup = open_compose();
        else popup = open_reinforce();
        ASSERT_TRUE(popup);
        // Without the fixture's plain stand-in for the currency bar, which
        // covers the middle of the screen.
        popups().remove_item(popup_enums::POPUP_STAT);
        frames(1);
        kolu_test::expect_clear_screen(phone_.app().stage(), *popup, compose ? "card compose" : "card reinforce");
        tap_on(*popup->close_button());
        frames_until([&] { return !reinforce_popup() && !compose_popup(); });
        ASSERT_TRUE(grid.visible());
        for (int i = 0; i < 200 && pictures_shown() < grid.shown_count(); ++i) run_ms(20);
        EXPECT_EQ(grid.shown_count(), pictures_shown()) << (compose ? "compose" : "reinforce") << " closed";
    }
    // The list's far end, where the last pictures were asked for; the
    // fixture's plain stand-in for the currency bar would hide the middle.
    shop->card_list()->set_scroll(shop->card_list()->max_scroll());
    popups().hide(popup_enums::POPUP_STAT);
    frames(30);
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_shop_after_the_workshop.png");
}

TEST_F(card_reinforce_test, leaves_a_picture_over_the_card_shop_with_every_control_clear) {
    own(S1, 2);
    own(S2, 1);
    own(A1, 3);
    own(C1, 1);
    ASSERT_TRUE(cards().set_equip_index(0, S2, true, false, false, false));
    auto shop = open();
    ASSERT_TRUE(shop);
    auto popup = open_reinforce();
    ASSERT_TRUE(popup);
    choose(*popup, S1);
    show_tab(*popup, 2);
    choose(*popup, A1);
    for (int i = 0; i < 40; ++i) run_ms(60);
    EXPECT_FALSE(shop->card_list()->visible()) << "the shop's list steps aside";
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_reinforce.png");
    kolu_test::expect_clear_screen(phone_.app().stage(), *popup, "card reinforce");
    // The grade's few cards stand centred in the grid (not in its left two
    // thirds), and a name keeps clear of the card under it.
    const auto& list = popup->card_list();
    double left = list::AREA_WIDTH, right = 0;
    for (const auto& tile : list->items()) {
        if (!tile->visible()) continue;
        left = std::min(left, tile->x());
        right = std::max(right, tile->x() + item::WIDTH);
    }
    ASSERT_LT(left, right);
    EXPECT_NEAR(left, list::AREA_WIDTH - right, 1) << "centred";
    for (const auto& upper : list->items())
        for (const auto& lower : list->items())
            if (upper->visible() && lower->visible() && upper->x() == lower->x() && lower->y() > upper->y()) {
                const rt::rect name = upper->name()->bounds_in(list.get());
                EXPECT_LE(name.bottom(), lower->frame()->bounds_in(list.get()).y) << "a name clear of the card below";
            }
}

}  // namespace
}  // namespace ui::popups::card_reinforce
