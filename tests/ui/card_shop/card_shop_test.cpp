// The card shop opened as the map's card icon opens it: its panels, its
// list and tabs, the reveal of a card drawn while it shows (timed on the
// stepped clock) and of a card given on opening, and how it places its
// bottom row. The picture it leaves beside the build is for the eye.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>

#include "card_shop_fixture.h"
#include "logic/card/card_enum.h"
#include "logic/event/event_data.h"
#include "logic/event/event_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/shop/package_enum.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/package_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "stages/world/stat/stat.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"
#include "ui/card_frame/mid/card_frame.h"

namespace ui::card_shop {
namespace {

using logic::card::card_enum;
using popup_enums = ui::popup::gpu::popup_enums;

class card_shop_test : public ui_test::card_shop_fixture {
public:
    // Lets the clock run that long, frame by frame.
    void run_ms(double in_ms) { phone_.step_ms(in_ms); }
    std::size_t shown_kind(unsigned in_kind) {
        auto popup = instance(in_kind);
        return popup && popup->visible() ? 1 : 0;
    }
};

TEST_F(card_shop_test, opens_on_its_controls_with_every_card_on_the_all_tab) {
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->card_layer()->visible());
    EXPECT_TRUE(popup->bottom_bar()->visible());
    // Time for the field's fade. The controls show as soon as the shop is open, but the field
    // stays visible until its fade has ended.
    run_ms(300);
    EXPECT_FALSE(popup->field()->visible()) << "the field fades out behind the controls";
    EXPECT_EQ(-1, popup->reserved_index());
    EXPECT_TRUE(popup->tabs()->is_all());
    const auto& cards = logic::card::local_data::getInstance().data();
    // Stops the test on a mismatch, because the lines below index into the list.
    ASSERT_EQ(cards.size(), popup->card_list()->shown_count());
    // Table order, two rows: the third card heads the second column.
    const auto& items = popup->card_list()->items();
    EXPECT_EQ(cards[2].index(), items[2]->card());
    EXPECT_EQ(items[0]->x() + item::WIDTH, items[2]->x());
    EXPECT_EQ(items[0]->y() + list::ROW_PITCH, items[1]->y());
    EXPECT_EQ(cards[0].name(), items[0]->name()->text());
    // The name stands in the face's strip, clear of the new mark above it.
    const auto& name = items[0]->name();
    const auto& face = items[0]->frame();
    // The next four checks keep the name inside the face on the left, right and bottom, and put
    // its top at or below the lower edge of the new mark.
    EXPECT_LE(face->x(), name->x());
    EXPECT_LE(name->x() + name->box_width(), face->x() + card_frame::mid::card_frame::IMG_WIDTH);
    EXPECT_LE(name->y() + name->box_height(), face->y() + card_frame::mid::card_frame::IMG_HEIGHT);
    EXPECT_LE(items[0]->new_mark()->y() + items[0]->new_mark()->height(), name->y());
    EXPECT_TRUE(items[0]->frame()->is_picture_gray()) << "no copy owned";
    EXPECT_FALSE(items[0]->use_badge()->visible());
    // Both slots empty; the second is locked until its stage is cleared.
    EXPECT_FALSE(popup->equip_panel()->lock(0)->visible());
    // The fixture opens the second slot after stage 2 and clears only stage 1, so this lock is the
    // state of a fresh player.
    EXPECT_TRUE(popup->equip_panel()->lock(1)->visible());
    EXPECT_EQ("", popup->stat_panel()->ability()->text());
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_SCORE) + " +0%", popup->stat_panel()->score()->text());
    EXPECT_TRUE(popup->compose_lock()->visible()) << "composing opens at stage 20";
}

// The padlocks say why: the compose button's bubble stands while stage 20
// is not cleared; a tap on the second slot's padlock pops up the stage that
// opens it, which goes again by itself, and opens no equip popup.
TEST_F(card_shop_test, the_padlocks_tell_which_stage_opens_them) {
    auto popup = open();
    ASSERT_TRUE(popup);
    // This lock belongs to the present opening. After the shop is removed and opened again below,
    // the lock is fetched anew from the new popup, and this reference must not be used there.
    const auto& compose = popup->compose_lock();
    ASSERT_TRUE(compose->visible());
    EXPECT_TRUE(compose->msg()->visible()) << "a standing bubble";
    EXPECT_EQ(logic::lang::lang_format::fill(text(logic::lang::lang_enum::TXT_OPEN_AFTER_STAGE_CLEAR), {"20"}),
              compose->msg()->text());
    // Longer than the 2500 ms within which the slot's bubble disappears further down, so the two
    // kinds of bubble are really told apart.
    run_ms(3000);
    EXPECT_TRUE(compose->msg()->visible()) << "it does not go by itself";

    const auto& slot_lock = popup->equip_panel()->lock(1);
    ASSERT_TRUE(slot_lock->visible());
    EXPECT_FALSE(slot_lock->msg()->visible());
    EXPECT_EQ(logic::lang::lang_format::fill(text(logic::lang::lang_enum::TXT_OPEN_AFTER_STAGE_CLEAR), {"2"}),
              slot_lock->msg()->text());
    tap_on(*slot_lock->lock());
    frames(2);
    EXPECT_TRUE(slot_lock->msg()->visible());
    // The padlock lies over a slot that opens the equip popup when tapped, so the count shows that
    // the tap did not reach the slot beneath.
    EXPECT_EQ(0, made_count_[popup_enums::POPUP_CARD_EQUIP]) << "the padlock's tap is its own";
    run_ms(2500);
    EXPECT_FALSE(slot_lock->msg()->visible()) << "gone by itself";

    // Stage 20 cleared: the next opening unlocks composing and its bubble goes.
    popups().remove_item(popup_enums::POPUP_CARD_SHOP);
    frames(2);
    // Stages are indexed from 0 while levels count from 1, so level 20 sits at index 19. The shop
    // was removed first because the lock is checked on a new opening.
    clear_stage(19, logic::card::card_manager::COMPOSE_STAGE_LV);
    popup = open();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->compose_lock()->visible());
    EXPECT_FALSE(popup->compose_lock()->msg()->visible());
    EXPECT_TRUE(popup->btn_compose()->btn()->enabled());
}

// The row stands at 1003 on screens of 1166 and 1365 alike, so extra height does not push it
// further down. At 1152 it moves up by 13, to 990.
TEST_F(card_shop_test, the_bottom_row_moves_up_on_a_short_screen) {
    EXPECT_EQ(990, card_shop::button_row_y(1152));
    EXPECT_EQ(1003, card_shop::button_row_y(1365));
    EXPECT_EQ(1003, card_shop::button_row_y(1166));
}

TEST_F(card_shop_test, equipped_cards_show_in_their_slots_in_the_list_and_in_what_they_add) {
    // Two copies of card 6 and one of card 4. The copy count matters twice below, in the slot's
    // "x2" and in the choice of the reinforcement row.
    ASSERT_TRUE(owned().add_count(6));
    ASSERT_TRUE(owned().add_count(6));
    ASSERT_TRUE(owned().add_count(4));
    // Clearing stage 2 opens the second slot, and it has to come before card 4 is put there.
    clear_stage(1, 2);
    ASSERT_TRUE(cards().set_equip_index(0, 6, true, false, false, false));
    ASSERT_TRUE(cards().set_equip_index(1, 4, true, false, false, false));
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->equip_panel()->lock(1)->visible());
    EXPECT_TRUE(popup->equip_panel()->slot(0)->count_text()->visible());
    EXPECT_EQ("x2", popup->equip_panel()->slot(0)->count_text()->text());
    EXPECT_EQ(stat::stat::ability_text(), popup->stat_panel()->ability()->text());
    EXPECT_NE(std::string::npos, popup->stat_panel()->ability()->text().find("\n\n")) << "two texts, one empty line";
    const auto* six = logic::card::local_data::getInstance().get_data_using_index(6);
    const auto* four = logic::card::local_data::getInstance().get_data_using_index(4);
    // Each card adds the score of the row for its number of copies: row 2 for card 6, owned twice,
    // and row 1 for card 4, owned once. The panel shows the sum of both as one percentage.
    const std::uint32_t bonus = six->get_reinforcement_data(2)->score + four->get_reinforcement_data(1)->score;
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_SCORE) + " +" + std::to_string(bonus) + "%", popup->stat_panel()->score()->text());
    for (const auto& tile : popup->card_list()->items()) {
        if (tile->card() != 6 && tile->card() != 4) continue;
        EXPECT_TRUE(tile->use_badge()->visible()) << tile->card();
        EXPECT_FALSE(tile->frame()->is_picture_gray());
    }

    // An equip change elsewhere comes back as the refresh event.
    ASSERT_TRUE(cards().set_equip_index(1, -1, true, true, false, false));
    EXPECT_FALSE(popup->equip_panel()->slot(1)->count_text()->visible());
    EXPECT_EQ(std::string::npos, popup->stat_panel()->ability()->text().find("\n\n"));
}

TEST_F(card_shop_test, the_have_tab_lists_only_owned_cards_and_refuses_an_empty_collection) {
    auto popup = open();
    ASSERT_TRUE(popup);
    tap_on(*popup->tabs()->have_tab());
    frames(2);
    EXPECT_TRUE(message_shown());
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_CARD_EMPTY), message_popup()->message()->text());
    // A refused switch must leave both the tab and the list as they were, not an empty list under
    // the other tab.
    EXPECT_TRUE(popup->tabs()->is_all());
    EXPECT_EQ(logic::card::local_data::getInstance().data().size(), popup->card_list()->shown_count());
    popups().remove_item(popup_enums::POPUP_COMMON);

    // The card is added while the shop is open, so the list of owned cards has to be made at the
    // tap and not kept from the opening.
    ASSERT_TRUE(owned().add_count(3));
    tap_on(*popup->tabs()->have_tab());
    frames(2);
    EXPECT_FALSE(popup->tabs()->is_all());
    ASSERT_EQ(1u, popup->card_list()->shown_count());
    EXPECT_EQ(3u, popup->card_list()->items()[0]->card());
    tap_on(*popup->tabs()->have_tab());
    frames(2);
    EXPECT_FALSE(popup->tabs()->is_all()) << "the selected tab refuses taps";
}

TEST_F(card_shop_test, a_tap_on_a_card_opens_its_list_but_a_drag_only_scrolls) {
    auto popup = open();
    ASSERT_TRUE(popup);
    const auto& first = popup->card_list()->items()[0]->frame();
    tap_on(*first);
    frames(2);
    ASSERT_EQ(1, made_count_[popup_enums::POPUP_CARD_SINGLE_LIST]);
    EXPECT_EQ(popup->card_list()->items()[0]->card(),
              static_cast<std::uint32_t>(instance(popup_enums::POPUP_CARD_SINGLE_LIST)->kept()["card_index"].as_int()));
    EXPECT_FALSE(instance(popup_enums::POPUP_CARD_SINGLE_LIST)->kept()["need_show_have"].as_bool());
    popups().remove_item(popup_enums::POPUP_CARD_SINGLE_LIST);

    // The bounds come in stage units and the drag takes them divided by the app's ratio. At a
    // ratio of 2, for example, a centre at 300 becomes 150.
    const rt::rect box = first->bounds_in(&phone_.app().stage());
    const double x = (box.x + box.width / 2) / phone_.app().ratio();
    const double y = (box.y + box.height / 2) / phone_.app().ratio();
    // The drag starts 300 to the right and lets go on the card's own centre, the place where a
    // release wrongly taken for a tap would open the card.
    phone_.app().drag(x + 300, y, x, y, 200);
    frames(2);
    // Still 1 from the tap above, as removing the popup does not reset the count.
    EXPECT_EQ(1, made_count_[popup_enums::POPUP_CARD_SINGLE_LIST]) << "no card opened by a drag";
    EXPECT_LT(0, popup->card_list()->scroll());
    EXPECT_GE(popup->card_list()->max_scroll(), popup->card_list()->scroll());
}

TEST_F(card_shop_test, a_drawn_card_is_revealed_and_the_pick_popup_opens_two_and_a_half_seconds_later) {
    use_kind(popup_enums::POPUP_CARD_PICK, ui_test::test_popup_options{false});
    auto popup = open();
    ASSERT_TRUE(popup);
    run_ms(300);
    // From here the steps add up to the reveal's timeline: no jump at 450 ms, the frog jumping at
    // 550, the background faded at 1550 with no popup yet, and the pick popup there at 2550. A
    // changed delay in the reveal has to be followed here.
    cards().dispatch_pick(6, card_enum::PICK_TYPE_NORMAL);
    const auto& field = popup->field();
    EXPECT_TRUE(field->visible());
    EXPECT_FALSE(popup->card_layer()->visible()) << "no pick and no closing during the reveal";
    EXPECT_FALSE(popup->bottom_bar()->visible());
    EXPECT_FALSE(field->is_rare_face());
    EXPECT_TRUE(field->card()->visible());
    EXPECT_FALSE(field->compose()->visible());
    run_ms(450);
    EXPECT_NE("jump", field->frog()->ani_name());
    run_ms(100);
    EXPECT_EQ("jump", field->frog()->ani_name());
    run_ms(1000);
    EXPECT_NEAR(ani::card_appear_field::FADED_ALPHA, field->background()->alpha(), 0.02);
    EXPECT_EQ(0, made_count_[popup_enums::POPUP_CARD_PICK]);
    run_ms(1000);
    ASSERT_EQ(1, made_count_[popup_enums::POPUP_CARD_PICK]);
    const rt::payload& argument = instance(popup_enums::POPUP_CARD_PICK)->kept();
    EXPECT_EQ(6, argument["pick_idx"].as_int());
    EXPECT_EQ(card_enum::PICK_TYPE_NORMAL, argument["pick_type"].as_int());
    // The shop was already open when the card was drawn, so the pick popup is told not to hide it,
    // and the field fades. A card given on opening gets the opposite, as tested further down.
    EXPECT_FALSE(argument["need_hide_shop"].as_bool());
    run_ms(300);
    EXPECT_FALSE(field->visible()) << "the field fades out behind the pick popup";

    // The pick popup's way back: the controls again.
    cards().dispatch_refresh(-1);
    EXPECT_TRUE(popup->card_layer()->visible());
    EXPECT_TRUE(popup->tabs()->is_all());
    EXPECT_EQ(0, popup->card_list()->scroll());
}

// The normal, rare and above-A types show the card, the last two with the rare face, while
// reinforce and compose show the compose figure instead. The unknown type -1 falls back to the
// plain card.
TEST_F(card_shop_test, each_pick_type_shows_its_face) {
    auto popup = open();
    ASSERT_TRUE(popup);
    const auto& field = popup->field();
    const struct {
        std::int32_t type;
        bool card, rare;
    } CASES[] = {{card_enum::PICK_TYPE_NORMAL, true, false}, {card_enum::PICK_TYPE_RARE, true, true},
                 {card_enum::PICK_TYPE_ABOVE_A, true, true}, {card_enum::PICK_TYPE_REINFORCE, false, false},
                 {card_enum::PICK_TYPE_COMPOSE, false, false}, {-1, true, false}};
    for (const auto& c : CASES) {
        field->show_for_type(c.type);
        EXPECT_EQ(c.card, field->card()->visible()) << c.type;
        EXPECT_EQ(!c.card, field->compose()->visible()) << c.type;
        // The rare face is a property of the card, so it is compared only where the card is the
        // one shown.
        if (c.card) { EXPECT_EQ(c.rare, field->is_rare_face()) << c.type; }
    }
    // With no card to reveal, the directing refuses to start and says so by returning false.
    EXPECT_FALSE(field->start_directing(-1, 0, false));
}

// The card comes in the opening argument instead of an event, so the controls never get their turn
// before the reveal. The field is still visible 300 ms after the pick popup opens, the same wait
// after which it is gone for a card drawn in the open shop.
TEST_F(card_shop_test, a_card_given_on_opening_is_revealed_at_once_and_keeps_the_field_behind_the_pick) {
    use_kind(popup_enums::POPUP_CARD_PICK, ui_test::test_popup_options{false});
    auto popup = open(5, card_enum::PICK_TYPE_RARE);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->card_layer()->visible());
    EXPECT_TRUE(popup->field()->is_rare_face());
    run_ms(2600);
    ASSERT_EQ(1, made_count_[popup_enums::POPUP_CARD_PICK]);
    EXPECT_TRUE(instance(popup_enums::POPUP_CARD_PICK)->kept()["need_hide_shop"].as_bool());
    run_ms(300);
    EXPECT_TRUE(popup->field()->visible());
}

// A failure runs through the same reveal as a success, with REINFORCE_FAIL_INDEX in place of a
// card. Only at its end do the ways part: no pick popup, but the message, the reinforce popup and
// the controls.
TEST_F(card_shop_test, a_failed_reinforcement_shows_its_message_and_the_reinforce_popup_again) {
    use_kind(popup_enums::POPUP_CARD_PICK, ui_test::test_popup_options{false});
    auto popup = open();
    ASSERT_TRUE(popup);
    cards().dispatch_pick(card_enum::REINFORCE_FAIL_INDEX, card_enum::PICK_TYPE_REINFORCE);
    EXPECT_TRUE(popup->field()->compose()->visible());
    run_ms(2600);
    EXPECT_EQ(0, made_count_[popup_enums::POPUP_CARD_PICK]);
    EXPECT_TRUE(message_shown());
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_REINFORCE_FAIL), message_popup()->message()->text());
    EXPECT_EQ(1, made_count_[popup_enums::POPUP_CARD_REINFORCE]);
    EXPECT_TRUE(popup->card_layer()->visible()) << "the shop refreshed";
}

TEST_F(card_shop_test, a_pick_button_shows_the_list_price_and_the_sale_price_and_asks_with_its_card_type) {
    use_kind(popup_enums::POPUP_CARD_PICK_CONFIRM, ui_test::test_popup_options{false});
    // The sale is entered before the shop opens, so the buttons find it when they show their
    // prices. It names the normal pick alone, which is why the rare button must have no stroke.
    logic::event::event_manager::getInstance().push(std::make_shared<logic::event::event_data>(
        to_number(logic::shop::shop_enum::TYPE_PICK_CARD_NORMAL), logic::shop::shop_enum::PROMOTION_TYPE_SALE, 20, 0, 600));
    auto popup = open();
    ASSERT_TRUE(popup);
    const auto cost = logic::shop::shop_manager::getInstance().calc_product_cost_info(logic::shop::shop_enum::TYPE_PICK_CARD_NORMAL);
    ASSERT_TRUE(cost && cost->is_sale());
    const auto& price = popup->btn_normal()->price();
    EXPECT_EQ(logic::shop::shop_enum::PAY_TYPE_GOLD, price->pay_type());
    EXPECT_EQ("1,200", price->price_text()->text()) << "the list price under the stroke";
    EXPECT_TRUE(price->strike()->visible());
    EXPECT_TRUE(price->sale_badge()->visible());
    EXPECT_FALSE(popup->btn_rare()->price()->strike()->visible());

    tap_on(*popup->btn_rare()->face());
    frames(2);
    ASSERT_EQ(1, made_count_[popup_enums::POPUP_CARD_PICK_CONFIRM]);
    // The argument is the bare card type, not a record with named fields as the shop and the pick
    // popup get.
    EXPECT_EQ(card_enum::CARD_TYPE_RARE, instance(popup_enums::POPUP_CARD_PICK_CONFIRM)->kept().as_uint());
}

// Each opening offers the card packages not yet bought, through the
// package queue; a reserved pick offers none.
// The card packages are priced in real money.
class card_shop_offers_test : public card_shop_test {
protected:
    // Set in the constructor because the test framework runs it before SetUp, so the fixture
    // already sees the setting when it starts.
    card_shop_offers_test() { real_money_sales_ = true; }
};

TEST_F(card_shop_offers_test, its_opening_offers_the_card_packages_not_yet_bought) {
    using logic::shop::package_enum;
    // One opening: what has been bought and cleared before it, how often each package popup is
    // made, what stays in the queue, and how often the additional-info event is sent.
    struct offer_case {
        const char* name;
        bool normal_bought;
        bool premium_bought;
        bool level_30_cleared;
        int normal_shown;
        int premium_shown;
        std::deque<std::int32_t> still_queued;
        int resumes;
    };
    // The rows share one game state and their order counts. Stage 30, once cleared by the second
    // row, stays cleared for the later ones, so the first row has to come before it. In the second
    // row both packages are due: the premium one is shown and the normal one waits. The event is
    // expected only when nothing is left to offer.
    const offer_case cases[] = {
        {"neither bought, level 30 not cleared", false, false, false, 1, 0, {}, 0},
        {"neither bought, level 30 cleared", false, false, true, 0, 1, {package_enum::TYPE_CARD_NORMAL}, 0},
        {"the normal one bought", true, false, false, 0, 1, {}, 0},
        {"both bought", true, true, true, 0, 0, {}, 1},
    };
    auto& infos = logic::shop::package_info::package_info_manager::getInstance();
    auto& queue = logic::shop::package_manager::getInstance();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // What the case before left waiting goes first.
        while (!queue.show_ready_queue().empty()) queue.show_popup_using_ready_queue();
        // Emptying the queue may itself have opened package popups, so they are removed and their
        // counts set to zero only after it.
        for (unsigned kind : {popup_enums::POPUP_PACKAGE_CARD_NORMAL, popup_enums::POPUP_PACKAGE_CARD_PREMIUM}) {
            popups().remove_item(kind);
            made_count_[kind] = 0;
            use_kind(kind, ui_test::test_popup_options{false});
        }
        infos.get_info(package_enum::TYPE_CARD_NORMAL)->set_purchase_count(each.normal_bought ? 1 : 0);
        infos.get_info(package_enum::TYPE_CARD_PREMIUM)->set_purchase_count(each.premium_bought ? 1 : 0);
        if (each.level_30_cleared) clear_stage(29, card_shop::PREMIUM_PACKAGE_STAGE_LV);
        int resumes = 0;
        // Declared after the counter that its lambda writes to, so it is destroyed before the
        // counter at the end of each pass.
        auto resumed = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ, [&](rt::event&) { ++resumes; });
        ASSERT_TRUE(open());
        EXPECT_EQ(each.normal_shown, made_count_[popup_enums::POPUP_PACKAGE_CARD_NORMAL]);
        EXPECT_EQ(each.premium_shown, made_count_[popup_enums::POPUP_PACKAGE_CARD_PREMIUM]);
        EXPECT_EQ(each.still_queued, queue.show_ready_queue());
        EXPECT_EQ(each.resumes, resumes);
        popups().remove_item(popup_enums::POPUP_CARD_SHOP);
        frames(2);
    }
}

TEST_F(card_shop_test, a_reserved_pick_offers_no_card_package) {
    use_kind(popup_enums::POPUP_CARD_PICK, ui_test::test_popup_options{false});
    use_kind(popup_enums::POPUP_PACKAGE_CARD_NORMAL, ui_test::test_popup_options{false});
    ASSERT_TRUE(open(5, card_enum::PICK_TYPE_NORMAL));
    EXPECT_EQ(0, made_count_[popup_enums::POPUP_PACKAGE_CARD_NORMAL]);
    // An empty queue shows that the offer was not merely put off until after the reveal.
    EXPECT_TRUE(logic::shop::package_manager::getInstance().show_ready_queue().empty());
}

TEST_F(card_shop_test, only_its_close_button_closes_it_and_a_second_tap_does_nothing) {
    auto popup = open();
    ASSERT_TRUE(popup);
    tap_outside();
    frames(30);
    EXPECT_TRUE(shop() && shop()->visible());
    tap_on(*popup->close_button());
    // The second tap follows at once, without waiting for the closing to finish. The local popup
    // pointer keeps the shop object alive for it, while shop() looks at the layer and can already
    // come back empty.
    tap_on(*popup->close_button());
    frames_until([&] { return !shop(); });
    EXPECT_FALSE(shop());
}

TEST_F(card_shop_test, leaves_a_picture_of_the_shop_and_of_a_reveal) {
    ASSERT_TRUE(owned().add_count(6));
    ASSERT_TRUE(owned().add_count(2));
    ASSERT_TRUE(cards().set_equip_index(0, 6, true, false, false, false));
    auto popup = open();
    ASSERT_TRUE(popup);
    run_ms(400);
    // The pictures arrive one by one.
    for (int i = 0; i < 60; ++i) run_ms(60);
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_shop.png");
    cards().dispatch_pick(6, card_enum::PICK_TYPE_RARE);
    // At 900 ms the frog has begun its jump and the pick popup is still well ahead, so the picture
    // catches the field alone.
    run_ms(900);
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_shop_reveal_field.png");
}

TEST_F(card_shop_test, under_the_real_stat_bar_every_button_shows_and_takes_its_tap) {
    stages::world::stat::stat::install();
    auto popup = open();
    ASSERT_TRUE(popup);
    popups().show(popup_enums::POPUP_STAT);
    for (int i = 0; i < 30; ++i) run_ms(60);
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_shop_under_stat_bar.png");
    kolu_test::expect_clear_screen(phone_.app().stage(), *popup, "card shop");
}

}  // namespace
}  // namespace ui::card_shop
