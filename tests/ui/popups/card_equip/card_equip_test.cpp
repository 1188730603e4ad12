// The equip popup (22) and the slot choosers (7, 76) over the card shop:
// what each slot shows with its lock and buttons, the list or the message
// a slot's face opens, unequipping offline and through the stand-in game
// server, one choice per chooser, and the card shop's list hidden while
// they show. The picture of the equip popup is left beside the build.
#include <gtest/gtest.h>

#include "card_popups_fixture.h"
#include "logic/Session.h"
#include "logic/card/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "support/game_server/player_answers.h"
#include "support/http_test_server.h"
#include "support/screenshot_file.h"
#include "ui/popups/card_select_to_equip/card_select_to_equip.h"
#include "ui/popups/card_select_to_equip/card_select_to_equip_temp.h"

namespace ui::popups::card_equip {
namespace {

using logic::lang::lang_enum;
using popup_enums = ui::popup::gpu::popup_enums;
using chooser = ui::popups::card_select_to_equip::card_select_to_equip;
using temp_chooser = ui::popups::card_select_to_equip::card_select_to_equip_temp;
// Every card of the table is of a kind of its own.
constexpr std::int32_t LOCK_KILLER = 6;
// Used beside LOCK_KILLER wherever both slots must be filled, since two cards of one kind are
// refused.
constexpr std::int32_t OTHER_KIND = 4;

class card_equip_test : public ui_test::card_popups_fixture {
public:
    // Turns the running loop until in_done holds, for waits on the server's answers, and returns
    // whether it came true, so callers wrap it in ASSERT_TRUE.
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }
};

TEST_F(card_equip_test, a_locked_slot_shows_its_card_under_the_lock_with_its_bubble_and_no_buttons) {
    own(LOCK_KILLER, 2);
    // The second slot opens at stage 2, which is not cleared: forced in.
    ASSERT_TRUE(cards().set_equip_index(1, LOCK_KILLER, true, false, false, true));
    auto popup = show_equip();
    ASSERT_TRUE(popup);
    const auto& locked = popup->slot(1);
    EXPECT_TRUE(locked->frame()->is_front()) << "the card shows under the lock";
    EXPECT_TRUE(locked->lock()->visible());
    EXPECT_TRUE(locked->lock()->msg()->visible()) << "its bubble stays up";
    // The bubble has to name the stage that opens the slot, which is 2; the rest of its wording is
    // left free.
    EXPECT_NE(std::string::npos, locked->lock()->msg()->text().find("2"));
    EXPECT_FALSE(locked->equip_button()->visible());
    EXPECT_FALSE(locked->extra_button()->visible());
    tap_on(*locked->frame());
    frames(5);
    EXPECT_FALSE(instance(popup_enums::POPUP_CARD_SINGLE_LIST)) << "a locked face opens nothing";
    // The first slot of the same popup carries no lock, so the lock belongs to the slot and not to
    // the popup.
    EXPECT_FALSE(popup->slot(0)->lock()->visible());
    EXPECT_EQ(text(lang_enum::TXT_EQUIPPED_CARD), popup->title()->text());
}

TEST_F(card_equip_test, the_reinforce_shortcut_is_enabled_from_one_to_four_copies_only) {
    // Clearing the stage opens the second slot, so both cards below go in without being forced.
    clear_stage(1, 2);
    // Four and five copies stand on either side of the shortcut's upper limit.
    own(LOCK_KILLER, 4);
    own(OTHER_KIND, 5);
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    ASSERT_TRUE(cards().set_equip_index(1, OTHER_KIND, true, false, false, false));
    auto popup = show_equip();
    ASSERT_TRUE(popup);
    // Both slots must look the same apart from whether the shortcut is enabled. The equip button
    // stands on the left here because the extra button takes the room beside it.
    for (std::uint32_t i = 0; i < 2; ++i) {
        const auto& slot = popup->slot(i);
        EXPECT_EQ(text(lang_enum::TXT_DO_UNEQUIP), slot->equip_button()->text_field()->text());
        EXPECT_EQ(card_slot::EQUIP_BTN_POS_LEFT, slot->equip_button()->x());
        EXPECT_TRUE(slot->extra_button()->visible());
    }
    EXPECT_TRUE(popup->slot(0)->extra_button()->btn()->enabled()) << "4 copies";
    EXPECT_FALSE(popup->slot(1)->extra_button()->btn()->enabled()) << "5 copies are composed";

    // An equip change elsewhere, for both slots, comes back as the refresh event.
    ASSERT_TRUE(cards().set_equip_index(1, -1, true, false, false, false));
    cards().dispatch_refresh(-1);
    EXPECT_FALSE(popup->slot(1)->frame()->is_front());
    EXPECT_FALSE(popup->slot(1)->extra_button()->visible());
    // With its extra button hidden, an empty slot moves the equip button back to the centre.
    EXPECT_EQ(card_slot::EQUIP_BTN_POS_CENTER, popup->slot(1)->equip_button()->x());
}

TEST_F(card_equip_test, without_any_card_an_empty_slot_refuses_and_its_face_says_why) {
    auto popup = show_equip();
    ASSERT_TRUE(popup);
    const auto& slot = popup->slot(0);
    EXPECT_EQ(text(lang_enum::TXT_DO_EQUIP), slot->equip_button()->text_field()->text());
    // The button is disabled but the face still takes a tap, and answers with a message because
    // there is no card to list.
    EXPECT_FALSE(slot->equip_button()->btn()->enabled());
    EXPECT_FALSE(slot->extra_button()->visible());
    tap_on(*slot->frame());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_CARD_EQUIP_FAIL_NO_CARD), message_popup()->message()->text());
    EXPECT_FALSE(instance(popup_enums::POPUP_CARD_SINGLE_LIST));
}

TEST_F(card_equip_test, offline_unequip_empties_the_slot_at_once_and_stores_it) {
    own(LOCK_KILLER, 1);
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    // The shop is opened before the popup so that it is there to hide its list and close button,
    // and to bring them back afterwards.
    auto shop = open();
    ASSERT_TRUE(shop);
    auto popup = show_equip();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(shop->card_list()->visible()) << "the shop's list hides under the popup";
    EXPECT_FALSE(shop->close_button()->visible());
    tap_on(*popup->slot(0)->equip_button());
    frames(2);
    EXPECT_EQ(-1, cards().get_equip_index(0));
    EXPECT_FALSE(popup->slot(0)->frame()->is_front());
    EXPECT_EQ(text(lang_enum::TXT_DO_EQUIP), popup->slot(0)->equip_button()->text_field()->text());
    // Loading replaces what is in memory with what was stored, so the -1 read next proves that the
    // unequip was saved and not merely applied.
    ASSERT_TRUE(logic::card::save_data::getInstance().load());
    EXPECT_EQ(-1, cards().get_equip_index(0)) << "saved";

    // The second tap reaches a popup that is already closing. A second close would add another
    // entry to shop_visible_, which must hold one hide followed by one show.
    tap_on(*popup->close_button());
    tap_on(*popup->close_button());
    ASSERT_TRUE(until_gone(popup_enums::POPUP_CARD_EQUIP));
    EXPECT_TRUE(shop->card_list()->visible());
    EXPECT_TRUE(shop->close_button()->visible());
    EXPECT_EQ((std::vector<bool>{false, true}), shop_visible_) << "one hide and one show for a double close";
}

TEST_F(card_equip_test, online_unequip_sends_the_request_and_the_answer_keeps_the_slot_empty) {
    kolu_test::player_answers players{"1.0.0"};
    players.install(*server_);
    kolu_test::player_answers::player wearer;
    wearer.uid = "u1";
    wearer.nickname = "wearer";
    players.add_player(wearer);
    // The server's record, card 6 in the first slot and -1 for the empty second, matches what the
    // client is given below, so the request starts from agreeing states.
    players.cards().set_record("u1", {{{LOCK_KILLER, 1}}, {LOCK_KILLER, -1}});
    // Queued before initialize(), so the answer is ready when the session asks to log in.
    server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|ok|7|"));
    logic::user::user_data::getInstance().set_uid("u1");
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    // The player's cards as the start-up loading brought them.
    own(LOCK_KILLER, 1);
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));

    auto popup = show_equip();
    ASSERT_TRUE(popup);
    tap_on(*popup->slot(0)->equip_button());
    frames(1);
    EXPECT_FALSE(popup->slot(0)->frame()->is_front()) << "empty without waiting for the answer";
    // Two separate waits: first the server has received exactly one request and emptied its own
    // slot, then the client's manager holds -1. The frame is read once more at the end because the
    // answer must not bring the card back.
    ASSERT_TRUE(pump([&] { return 1u == server_->received("equip_card_req").size() && -1 == players.cards().of("u1").slots[0]; }));
    ASSERT_TRUE(pump([] { return -1 == logic::card::card_manager::getInstance().get_equip_index(0); }));
    frames(2);
    EXPECT_FALSE(popup->slot(0)->frame()->is_front());
}

TEST_F(card_equip_test, the_chooser_refuses_the_card_of_the_other_slot_and_equips_once) {
    clear_stage(1, 2);
    own(0, 1);
    own(LOCK_KILLER, 1);
    own(OTHER_KIND, 1);
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    ASSERT_TRUE(cards().set_equip_index(1, OTHER_KIND, true, false, false, false));
    // The payload is the index of the card to put on. Card 6 is already worn in the first slot, so
    // choosing the second would wear the same kind twice.
    auto popup = show_card_popup<chooser>(popup_enums::POPUP_CARD_SELECT_TO_EQUIP, rt::payload(std::int64_t{LOCK_KILLER}));
    ASSERT_TRUE(popup);
    EXPECT_EQ(text(lang_enum::TXT_CARD_SELECT), popup->title()->text());
    EXPECT_TRUE(popup->slot(1)->frame()->is_front());
    tap_on(*popup->slot(1)->change_button());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_CARD_EQUIP_FAIL_SAME_KIND), message_popup()->message()->text());
    EXPECT_FALSE(popup->is_chosen()) << "open for another choice";
    EXPECT_EQ(OTHER_KIND, cards().get_equip_index(1));
    // The message is taken away before the chooser is closed, so that it no longer stands over it.
    popups().remove_item(popup_enums::POPUP_COMMON);
    tap_on(*popup->close_button());
    ASSERT_TRUE(until_gone(popup_enums::POPUP_CARD_SELECT_TO_EQUIP));

    popup = show_card_popup<chooser>(popup_enums::POPUP_CARD_SELECT_TO_EQUIP, rt::payload(std::int64_t{0}));
    ASSERT_TRUE(popup);
    // Index 0 is a real card and -1 means none; a plain test for zero would treat this choice as
    // empty.
    EXPECT_EQ(0, popup->card_index()) << "card 0 is a card";
    // Two different slots are pressed with no frame between them. The first press wins: slot 1
    // takes card 0 and slot 0 keeps card 6.
    tap_on(*popup->slot(1)->change_button());
    tap_on(*popup->slot(0)->change_button());
    frames(2);
    EXPECT_EQ(0, cards().get_equip_index(1));
    EXPECT_EQ(LOCK_KILLER, cards().get_equip_index(0)) << "the second press does nothing";
    ASSERT_TRUE(until_gone(popup_enums::POPUP_CARD_SELECT_TO_EQUIP));
    ASSERT_TRUE(logic::card::save_data::getInstance().load());
    EXPECT_EQ(0, cards().get_equip_index(1)) << "saved";
}

TEST_F(card_equip_test, the_rented_cards_chooser_closes_only_by_a_choice_and_lets_the_stage_start) {
    clear_stage(1, 2);
    own(LOCK_KILLER, 1);
    own(OTHER_KIND, 1);
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    ASSERT_TRUE(cards().set_equip_index(1, OTHER_KIND, true, false, false, false));
    // Counts the event that lets the stage start; it must come once, after the chooser has gone.
    int hidden = 0;
    auto sub = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_HIDE_CARD_SUGGEST_MISSION,
                                                                 [&](rt::event&) { ++hidden; });
    // This card is never given to the player with own(), yet the chooser may still put it on for
    // the run.
    constexpr std::int32_t RENTED = 52;
    auto popup = show_card_popup<temp_chooser>(popup_enums::POPUP_CARD_SELECT_TO_EQUIP_TEMP, rt::payload(std::int64_t{RENTED}));
    ASSERT_TRUE(popup);
    // This chooser is built without a title or a close button, which leaves a change button as the
    // way out.
    EXPECT_FALSE(popup->title());
    EXPECT_FALSE(popup->close_button());
    tap_outside();
    frames(40);
    EXPECT_TRUE(popup->visible()) << "a tap outside does not close it";
    // Pressed twice on the same slot; the count of 1 below shows that the second press did not
    // send the event again.
    tap_on(*popup->slot(1)->change_button());
    tap_on(*popup->slot(1)->change_button());
    EXPECT_EQ(0, hidden) << "not before it has gone";
    ASSERT_TRUE(until_gone(popup_enums::POPUP_CARD_SELECT_TO_EQUIP_TEMP));
    EXPECT_EQ(1, hidden);
    EXPECT_EQ(RENTED, cards().get_equip_index(1));
    // Reading the save back restores card 4 to the slot: the rented card lived in memory, and the
    // store kept the card it displaced.
    ASSERT_TRUE(logic::card::save_data::getInstance().load());
    EXPECT_EQ(OTHER_KIND, cards().get_equip_index(1)) << "worn for one run, not saved";
}

TEST_F(card_equip_test, leaves_a_picture_of_the_equip_popup_over_the_shop) {
    clear_stage(1, 2);
    own(LOCK_KILLER, 2);
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    auto shop = open();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(show_equip());
    // The frames give the popup time to finish opening before the picture is taken.
    frames(60);
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_equip.png");
}

}  // namespace
}  // namespace ui::popups::card_equip
