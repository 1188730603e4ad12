// The pick road as a player walks it in the card shop: the pick button's
// question (popup 44), the card drawn (on the device offline, by the
// stand-in game server online), the shop's reveal, the pick popup (21)
// turning the card over and offering to equip it or pick again; with the
// double taps that must not pick or pay twice. The picture of a revealed
// card is left beside the build for the eye.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../card_shop/card_shop_fixture.h"
#include "logic/Session.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_enum.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "support/game_server/player_answers.h"
#include "support/http_test_server.h"
#include "support/readable_text.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"
#include "ui/popups/card_pick/card_pick.h"
#include "ui/popups/card_pick/share_scene.h"
#include "ui/popups/card_pick_confirm/card_pick_confirm.h"

namespace ui::popups::card_pick {
namespace {

using logic::card::card_enum;
using logic::lang::lang_enum;
using popup_enums = ui::popup::gpu::popup_enums;
using confirm_popup_t = ui::popups::card_pick_confirm::card_pick_confirm;
// Index of the card most tests here draw. They hand it to dispatch_pick or set it as the server's
// next card, so the outcome is fixed and does not hang on a random draw.
constexpr std::int32_t LOCK_KILLER = 6;

// The shop fixture's constructors are inherited, so a derived fixture can pass another screen size
// through this class.
class card_pick_test : public ui_test::card_shop_fixture {
public:
    using card_shop_fixture::card_shop_fixture;
    // The purse is filled after the base set-up, so these amounts are the ones the tests start
    // from. Tests of a shortage then empty one currency and leave the other full.
    void SetUp() override {
        card_shop_fixture::SetUp();
        user().set_gold(5000);
        user().set_ruby(100);
    }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    // Frames of the stepped clock for that long.
    void run_ms(double in_ms) { phone_.step_ms(in_ms); }
    // Looked up on the layer by type at each call and null when there is none, so a wait can poll
    // it while the popup is still being built or already closing.
    std::shared_ptr<confirm_popup_t> question() {
        return on_layer<confirm_popup_t>(common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP_CARD);
    }
    // The question and the pick popup share this layer and are told apart by type alone. Once a
    // pick popup is replaced by the next, this returns the new one, while a pointer kept by a test
    // still holds the old.
    std::shared_ptr<card_pick> pick_popup() {
        return on_layer<card_pick>(common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP_CARD);
    }
    // Normal pick button → its question, popped in.
    std::shared_ptr<confirm_popup_t> ask(const std::shared_ptr<ui::card_shop::card_shop>& in_shop, bool in_rare = false) {
        tap_on(*(in_rare ? in_shop->btn_rare() : in_shop->btn_normal())->face());
        // Waits for three things in turn: the popup exists, it is visible and its tween has ended
        // (state 0). The null check has to come first, as the others dereference the popup.
        frames_until([&] { return question() && question()->visible() && 0 == question()->tween_state(); });
        return question();
    }
    // From the card's arrival: reveal (2.5 s), the flip and the result.
    std::shared_ptr<card_pick> until_result() {
        // Bounded to 400 frames, so a result that does not come ends in a failed assertion in the
        // caller instead of an endless loop. The popup is looked up in each round because it does
        // not exist until the reveal is over.
        for (int i = 0; i < 400 && !(pick_popup() && pick_popup()->is_result_shown()); ++i) frames(1);
        run_ms(700);  // the buttons have popped in
        return pick_popup();
    }
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }
};

TEST_F(card_pick_test, the_question_names_the_pick_and_a_confirm_draws_once_even_on_a_double_tap) {
    auto shop = open();
    ASSERT_TRUE(shop);
    auto asked = ask(shop);
    ASSERT_TRUE(asked);
    EXPECT_EQ(text(lang_enum::TXT_PICK_CARD_NORMAL_CONFIRM), asked->question()->text());
    // Read after the question is up and before the first tap, so the difference below is what the
    // confirm alone has cost.
    const double gold = user().gold();
    tap_on(*asked->confirm_button());
    tap_on(*asked->confirm_button());
    frames(2);
    // The price comes from the shop manager rather than a literal, so the test still holds when
    // the price table changes. A second accepted tap would show as twice this price missing.
    const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(logic::shop::shop_enum::TYPE_PICK_CARD_NORMAL);
    ASSERT_TRUE(price);
    EXPECT_EQ(gold - price->price(), user().gold()) << "charged once";
    EXPECT_TRUE(shop->field()->visible()) << "the reveal runs";
    auto popup = until_result();
    ASSERT_TRUE(popup);
    const std::int32_t card = popup->pick_index();
    // The two counts work together: a second draw of the same card would make this one 2, and a
    // second draw of another card would make the number of kinds 2.
    EXPECT_EQ(1u, owned().get_count(card));
    EXPECT_EQ(1u, owned().get_card_count_group_by_kind()) << "one card drawn";
}

TEST_F(card_pick_test, a_question_the_player_cannot_pay_stays_open_with_the_shortage_message) {
    // Only the rubies are emptied. The 5000 gold of the set-up stays, so the message expected
    // below can come only from the currency a rare pick costs.
    user().set_ruby(0);
    auto shop = open();
    auto asked = ask(shop, true);
    ASSERT_TRUE(asked);
    EXPECT_EQ(text(lang_enum::TXT_PICK_CARD_RARE_CONFIRM), asked->question()->text());
    tap_on(*asked->confirm_button());
    // Long enough for a wrongly started close to show before the popup is checked. The last check
    // of the test then makes sure that the refused confirm drew no card.
    frames(30);
    EXPECT_TRUE(asked->visible());
    EXPECT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_NOT_ENOUGH_RUBY), message_popup()->message()->text());
    EXPECT_EQ(0u, owned().get_card_count_group_by_kind());
}

TEST_F(card_pick_test, a_question_of_an_unknown_type_is_empty_and_only_closes) {
    // Shown straight through the popup manager, because the shop's two buttons ask only about a
    // normal or a rare pick. The 2 is neither type, so the popup finds no question to put.
    ASSERT_TRUE(popups().show(popup_enums::POPUP_CARD_PICK_CONFIRM, rt::payload(std::uint64_t{2})));
    frames_until([&] { return question() && question()->visible() && 0 == question()->tween_state(); });
    ASSERT_TRUE(question());
    EXPECT_EQ("", question()->question()->text());
    tap_on(*question()->confirm_button());
    frames(30);
    // The popup is looked up again after the tap, and the null check keeps a wrongly closed popup
    // a failed expectation rather than a crash.
    EXPECT_TRUE(question() && question()->visible());
    tap_on(*question()->close_button());
    frames_until([&] { return !question(); });
    EXPECT_FALSE(question());
}

TEST_F(card_pick_test, the_pick_popup_flips_the_card_then_offers_equip_and_pick_again_and_equip_fills_the_first_slot) {
    auto shop = open();
    // Announces a drawn card to the shop without any purchase. The copy is added by hand on the
    // next line, which is still in time: the popup that shows the count as "x1" appears only about
    // 2.5 s later.
    cards().dispatch_pick(LOCK_KILLER, card_enum::PICK_TYPE_NORMAL);
    ASSERT_TRUE(owned().add_count(LOCK_KILLER));
    // The reveal takes 2500 ms, so at 2550 the popup is about 50 ms old and still shows the card's
    // back. The 650 ms further down bring it to about 700 ms, past the flip at 500.
    run_ms(2550);
    auto popup = pick_popup();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->frame()->is_front()) << "the back first";
    EXPECT_FALSE(popup->equip_button()->visible());
    run_ms(650);
    EXPECT_TRUE(popup->frame()->is_front()) << "turned over at 0.5 s";
    EXPECT_EQ("x1", popup->frame()->count_text()->text());
    popup = until_result();
    ASSERT_TRUE(popup);
    // The second place in the row can hold one of two buttons. Both are checked below along with
    // this value, so that pick again and reinforce are not shown together.
    EXPECT_EQ(card_pick::second::pick_again, popup->second_button());
    EXPECT_TRUE(popup->equip_button()->visible());
    EXPECT_TRUE(popup->pick_again_button()->visible());
    EXPECT_FALSE(popup->reinforce_button()->visible());
    EXPECT_FALSE(popup->description()->visible()) << "a first copy adds nothing to say";
    const auto* card = logic::card::local_data::getInstance().get_data_using_index(LOCK_KILLER);
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_PICK_CARD_RESULT_DESC4),
                                             {card_enum::get_grade_name(card->grade())}),
              popup->title()->text());
    // The pick-again price: the single price struck, the continued one to pay.
    const auto& price = popup->pick_again_button()->price_view();
    EXPECT_TRUE(price->strike()->visible());
    // One row of one face and one size: equip, pick again and (for a card
    // new to the collection) share, evenly apart and centred; the sale
    // price hangs under the pick-again face, not beside it.
    const auto& again = popup->pick_again_button();
    // The badge is placed inside the price view and the price view inside the button. Adding the
    // two y values gives the badge's top in the button's own space, where the face ends at its
    // height.
    const auto& badge = price->sale_badge();
    EXPECT_LE(again->button()->height(), price->y() + badge->y()) << "under the face";
    // All three boxes are taken in the space of the popup's group, since positions read from
    // different parents could not be compared. They are listed from left to right, and the gap
    // checks below rely on that order.
    const std::vector<rt::rect> row{popup->equip_button()->bounds_in(popup->group().get()),
                                    again->button()->bounds_in(popup->group().get()),
                                    popup->share_button()->btn()->bounds_in(popup->group().get())};
    for (const auto& box : row) {
        EXPECT_NEAR(row[0].width, box.width, 1) << "one size";
        EXPECT_NEAR(row[0].height, box.height, 1);
        EXPECT_NEAR(row[0].y, box.y, 1) << "one row";
    }
    // Compares the gap between the first two boxes with the gap between the last two. Boxes 90
    // wide at x 30, 130 and 230, for example, leave gaps of 10 and 10.
    EXPECT_NEAR(row[1].x - row[0].right(), row[2].x - row[1].right(), 1) << "evenly apart";
    // The space right of the last box must equal the space left of the first, which is simply its
    // x, as the group begins at 0.
    EXPECT_NEAR(card_pick::WIDTH - row[2].right(), row[0].x, 1) << "centred";
    EXPECT_EQ(logic::shop::shop_manager::getInstance().calc_product_cost_info(logic::shop::shop_enum::TYPE_PICK_CARD_NORMAL_CONTINUITY)->cost(),
              popup->pick_again_button()->price());
    // The currency bar's stand-in would cover the card in the picture.
    popups().remove_item(popup_enums::POPUP_STAT);
    // One frame, so that the removed bar is gone from the picture taken next.
    frames(1);
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_reveal.png");

    // The second tap comes before any frame has run, while the popup is still there. If it were
    // taken as a new request, the card could land in another slot or open the slot chooser.
    tap_on(*popup->equip_button());
    tap_on(*popup->equip_button());
    frames(2);
    EXPECT_EQ(LOCK_KILLER, cards().get_equip_index(0));
    // -1 stands for a slot without a card.
    EXPECT_EQ(-1, cards().get_equip_index(1));
    frames_until([&] { return !pick_popup(); });
    EXPECT_TRUE(shop->card_layer()->visible()) << "back to the shop's controls";
    EXPECT_TRUE(shop->equip_panel()->slot(0)->count_text()->visible());
}

// A card new to the collection offers its share once: the share button
// pops in under the row, a tap makes the picture over the popup (the
// card's face with the picture the popup shows, under the result line),
// shares its rectangle and frees it soon after. A second copy offers none.
TEST_F(card_pick_test, a_card_new_to_the_collection_is_shared_once_and_a_second_copy_offers_no_share) {
    // Unpacked before the shop opens, so the file is there when the share picture loads its
    // background. The check of background() further down depends on it.
    ui_test::built_art art;
    art.unpack(root_, {"images/popups/share_card/bg.png"});
    std::vector<rt::payload> shares;
    // The handler writes into shares, which is declared before the subscription. Locals are
    // destroyed in reverse order, so the subscription ends first and cannot write into a destroyed
    // vector.
    auto heard = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_SHARE, [&](rt::event& in_event) { shares.push_back(in_event.data); });
    auto shop = open();
    // The one copy is what makes the card new to the collection. With the second copy added near
    // the end of this test the same pick offers no share.
    ASSERT_TRUE(owned().add_count(LOCK_KILLER));
    cards().dispatch_pick(LOCK_KILLER, card_enum::PICK_TYPE_NORMAL);
    auto popup = until_result();
    ASSERT_TRUE(popup);
    const auto& share = popup->share_button();
    ASSERT_TRUE(share->visible());
    EXPECT_DOUBLE_EQ(1, share->scale_x()) << "popped in";
    EXPECT_DOUBLE_EQ(popup->equip_button()->y(), share->y()) << "in the row";
    EXPECT_LT(popup->pick_again_button()->x(), share->x()) << "after the second button";

    tap_on(*share->btn());
    // Checked without running a frame: the tap itself hides the button, so there is no moment in
    // which a second tap could start another picture.
    EXPECT_FALSE(share->visible()) << "one share a popup";
    const auto picture = popup->share_picture();
    ASSERT_TRUE(picture);
    ASSERT_TRUE(frames_until([&] { return picture->did_share(); }));
    ASSERT_EQ(1u, shares.size());
    ASSERT_TRUE(picture->background()) << "the share's own background";
    EXPECT_EQ(popup->title()->text(), picture->title()->text());
    // Compares the texture objects, not their content. The share picture borrows the popup's
    // texture, so freeing the picture must leave that texture alive, as the check of disposed()
    // after the clean-up confirms.
    EXPECT_EQ(popup->frame()->card_texture(), picture->frame()->card_texture()) << "the picture already shown";
    EXPECT_FALSE(picture->visible()) << "hidden once shared";
    frames(20);
    EXPECT_FALSE(popup->share_picture()) << "freed a moment later";
    ASSERT_TRUE(popup->frame()->card_texture());
    EXPECT_FALSE(popup->frame()->card_texture()->disposed()) << "the popup keeps the picture it lent";

    // The picture as it is shared, made once more and kept in view.
    auto kept = std::make_shared<share_scene>(LOCK_KILLER, popup->frame()->card_texture());
    // A scene made by the test itself, attached before init() is called. It comes after the count
    // of share events was checked, so whatever it sends cannot disturb that count.
    popup->add_child(kept);
    kept->init();
    ASSERT_TRUE(frames_until([&] { return kept->did_share(); }));
    popups().remove_item(popup_enums::POPUP_STAT);
    frames(1);
    kolu_test::save_screenshot(phone_.app().screenshot(), "card_share.png");
    // The popup did not make this scene, so the test clears and detaches it itself before it goes
    // on to close the popup.
    kept->clear();
    kept->remove_from_parent();

    tap_on(*popup->close_button());
    frames_until([&] { return !pick_popup(); });
    ASSERT_TRUE(owned().add_count(LOCK_KILLER));
    cards().dispatch_pick(LOCK_KILLER, card_enum::PICK_TYPE_NORMAL);
    popup = until_result();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->share_button()->visible()) << "two copies: not new to the collection";
    EXPECT_TRUE(popup->close_button()->visible());
}

// The result of a pick of a card new to the collection, normal and rare:
// the pick-again price (its badge, its struck price) and the share button's
// badge stand clear of the captions, and every text reads; on the usual
// phone and on the README's 384 x 683, where the texts fit their boxes
// more tightly.
class card_pick_small_phone_test : public card_pick_test {
public:
    // Only the screen size differs from the base fixture, so a failure here that the usual phone
    // does not show comes from the tighter layout.
    card_pick_small_phone_test() : card_pick_test(384, 683) {}
};

// Shared by both phone sizes, with in_phone as a suffix of the picture's name: "" gives
// card_pick_normal.png and "_384" gives card_pick_normal_384.png. A failed ASSERT leaves only this
// function, which is enough because each test does nothing after calling it.
void expect_every_result_control_clear(card_pick_test& in_test, const std::string& in_phone) {
    struct pick {
        std::int32_t type;
        const char* name;
    };
    auto shop = in_test.open();
    for (const pick& one : {pick{card_enum::PICK_TYPE_NORMAL, "normal"}, pick{card_enum::PICK_TYPE_RARE, "rare"}}) {
        const std::string picture = "card_pick_" + std::string(one.name) + in_phone + ".png";
        SCOPED_TRACE(picture);
        ASSERT_TRUE(in_test.owned().add_count(LOCK_KILLER));
        in_test.cards().dispatch_pick(LOCK_KILLER, one.type);
        auto popup = in_test.until_result();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(popup->share_button()->visible()) << "a card new to the collection";
        ASSERT_TRUE(popup->pick_again_button()->price_view()->strike()->visible()) << "the continued price is a sale";
        // Done in each round, because the currency bar comes back with the shop's controls when a
        // pick popup closes.
        in_test.popups().remove_item(popup_enums::POPUP_STAT);
        in_test.frames(1);
        auto& phone = in_test.phone_.app();
        kolu_test::save_screenshot(phone.screenshot(), picture);
        kolu_test::expect_clear_screen(phone.stage(), *popup, picture);
        // The screenshot is handed over as a function, so the check takes its pictures itself when
        // it needs them.
        kolu_test::expect_readable_texts(phone.stage(), *popup, [&] { return phone.screenshot(); }, picture);
        in_test.tap_on(*popup->close_button());
        in_test.frames_until([&] { return !in_test.pick_popup(); });
        // Without this the rare round would start with a copy left over from the normal one. Its
        // card would then have two copies, the share button would stay hidden and the assertion
        // above would fail.
        in_test.owned().reset();
    }
}

TEST_F(card_pick_test, every_control_of_a_pick_result_stands_clear_and_every_text_reads) {
    expect_every_result_control_clear(*this, "");
}

TEST_F(card_pick_small_phone_test, every_control_of_a_pick_result_stands_clear_and_every_text_reads) {
    expect_every_result_control_clear(*this, "_384");
}

TEST_F(card_pick_test, equip_takes_the_empty_second_slot_or_asks_which_card_to_replace) {
    clear_stage(1, 2);
    // Three cards for three situations: 3 is worn in slot 0, the lock killer finds slot 1 empty,
    // and 10 then finds both slots taken.
    ASSERT_TRUE(owned().add_count(3));
    ASSERT_TRUE(owned().add_count(LOCK_KILLER));
    ASSERT_TRUE(owned().add_count(10));
    ASSERT_TRUE(cards().set_equip_index(0, 3, true, false, false, false));
    auto shop = open();
    cards().dispatch_pick(LOCK_KILLER, card_enum::PICK_TYPE_RARE);
    auto popup = until_result();
    ASSERT_TRUE(popup);
    tap_on(*popup->equip_button());
    frames(2);
    EXPECT_EQ(LOCK_KILLER, cards().get_equip_index(1));
    frames_until([&] { return !pick_popup(); });

    cards().dispatch_pick(10, card_enum::PICK_TYPE_NORMAL);
    popup = until_result();
    ASSERT_TRUE(popup);
    tap_on(*popup->equip_button());
    frames(2);
    // With both slots taken the tap equips nothing and opens the chooser instead. Its payload is
    // the index of the drawn card, here 10, which tells the chooser what is to be placed.
    EXPECT_EQ(1, made_count_[popup_enums::POPUP_CARD_SELECT_TO_EQUIP]);
    EXPECT_EQ(10, instance(popup_enums::POPUP_CARD_SELECT_TO_EQUIP)->kept().as_int());
    EXPECT_EQ(3, cards().get_equip_index(0)) << "both slots keep their cards until the choice";
}

// The description under a card drawn again says what the copies gained:
// the score bonus where it rose, else the gold bonus (the purse raises
// only that), no second line where a level raises neither (the snail's
// second copy), and from six copies that the highest level is reached.
TEST_F(card_pick_test, the_description_names_what_the_copies_gained_and_never_a_rise_of_nothing) {
    constexpr std::int32_t PURSE = 0, STUDY_HAT = 1, SNAIL = 5;
    struct drawn {
        std::int32_t card;
        std::uint64_t copies;
        // Empty when the copies raised neither bonus. The description must then be the first line
        // alone, without a trailing line break.
        std::string second_line;
    };
    using logic::lang::lang_format;
    const drawn cases[] = {
        {STUDY_HAT, 3, lang_format::fill(text(lang_enum::TXT_PICK_CARD_RESULT_DESC3), {"2"})},
        {PURSE, 2, lang_format::fill(text(lang_enum::TXT_PICK_CARD_RESULT_GOLD), {"1"})},
        {SNAIL, 2, ""},
        {LOCK_KILLER, 6, text(lang_enum::TXT_PICK_CARD_RESULT_DESC2)},
    };
    auto shop = open();
    for (const drawn& each : cases) {
        SCOPED_TRACE(std::to_string(each.card) + " x" + std::to_string(each.copies));
        // One shop serves all the cases, so the collection is emptied before each. The copies are
        // then added one by one and before the dispatch, so that the popup counts exactly as many
        // as the case names.
        owned().reset();
        for (std::uint64_t copy = 0; copy < each.copies; ++copy) ASSERT_TRUE(owned().add_count(each.card));
        cards().dispatch_pick(each.card, card_enum::PICK_TYPE_NORMAL);
        auto popup = until_result();
        ASSERT_TRUE(popup);
        const auto* card = logic::card::local_data::getInstance().get_data_using_index(each.card);
        const std::string first_line = lang_format::fill(text(lang_enum::TXT_PICK_CARD_RESULT_DESC1),
                                                         {card->name(), std::to_string(each.copies)});
        // The study hat's three copies, for example, must give the first line, a line break and
        // the score line filled with "2", while the snail's two give the first line only.
        EXPECT_EQ(each.second_line.empty() ? first_line : first_line + "\n" + each.second_line,
                  popup->description()->text());
        // The leading space matters: "10%" also contains "0%", but only a bare zero follows a
        // space.
        EXPECT_EQ(std::string::npos, popup->description()->text().find(" 0%"));
        tap_on(*popup->close_button());
        frames_until([&] { return !pick_popup(); });
    }
}

TEST_F(card_pick_test, a_worn_card_cannot_be_equipped_again_and_a_card_for_the_closed_shop_offers_no_second_action) {
    ASSERT_TRUE(owned().add_count(LOCK_KILLER));
    ASSERT_TRUE(cards().set_equip_index(0, LOCK_KILLER, true, false, false, false));
    // The shop is opened with the card already drawn instead of being open when the pick is
    // announced. That is what ties the shop's life to the popup and takes away the second button.
    auto shop = open(LOCK_KILLER, card_enum::PICK_TYPE_NORMAL);
    auto popup = until_result();
    ASSERT_TRUE(popup);
    EXPECT_EQ(text(lang_enum::TXT_EQUIP), popup->equip_button()->text_field()->text());
    EXPECT_EQ(card_pick::second::none, popup->second_button()) << "the shop opened only for this card";
    tap_on(*popup->close_button());
    frames_until([&] { return !pick_popup(); });
    // The local variable hides the fixture's method of the same name, hence this->. The method
    // looks for the shop on screen, whereas the local pointer would stay set after the shop had
    // closed.
    frames_until([&] { return !this->shop(); });
    EXPECT_FALSE(this->shop()) << "closing the pick closes the shop it came with";
}

TEST_F(card_pick_test, offline_pick_again_pays_the_continued_price_once_and_reveals_a_new_card) {
    auto shop = open();
    tap_on(*ask(shop)->confirm_button());
    auto popup = until_result();
    ASSERT_TRUE(popup);
    const std::int32_t first = popup->pick_index();
    // Read once the first pick is paid, so only the continued price may be missing afterwards.
    const double gold = user().gold();
    tap_on(*popup->pick_again_button()->button());
    tap_on(*popup->pick_again_button()->button());
    frames(2);
    EXPECT_EQ(gold - popup->pick_again_button()->price(), user().gold()) << "one continued pick";
    EXPECT_TRUE(popup->did_pick());
    // The old popup already shows its result. Without this wait until_result() could return it at
    // once instead of the one for the new card.
    frames_until([&] { return !pick_popup(); });
    auto next = until_result();
    ASSERT_TRUE(next);
    EXPECT_NE(popup.get(), next.get());
    // Two draws must leave two copies in all. If both gave the same card, its count is 2 and 0 is
    // added; if they differ, each has one copy and the sum is 1 + 1. Adding the second count
    // without the condition would give 4 for a repeated card.
    EXPECT_EQ(2u, owned().get_count(first) + (next->pick_index() == first ? 0 : owned().get_count(next->pick_index())));
}

TEST_F(card_pick_test, pick_again_without_the_gold_shows_the_shortage_and_the_popup_stays) {
    auto shop = open();
    cards().dispatch_pick(LOCK_KILLER, card_enum::PICK_TYPE_NORMAL);
    auto popup = until_result();
    ASSERT_TRUE(popup);
    // Emptied only when the popup already stands, so it is the tap on pick again that meets the
    // shortage.
    user().set_gold(0);
    tap_on(*popup->pick_again_button()->button());
    frames(30);
    EXPECT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_NOT_ENOUGH_MONEY), message_popup()->message()->text());
    EXPECT_FALSE(popup->did_pick());
    EXPECT_TRUE(pick_popup());
}

TEST_F(card_pick_test, a_pick_of_a_card_the_table_lacks_closes_at_once_and_the_shop_comes_back) {
    auto shop = open();
    // The tables have no card 77, so there is nothing to show. The 2600 ms below reach just past
    // the reveal, where the popup would otherwise stand, and the extra frames let it close.
    cards().dispatch_pick(77, card_enum::PICK_TYPE_NORMAL);
    run_ms(2600);
    frames(5);
    EXPECT_FALSE(pick_popup());
    EXPECT_TRUE(shop->card_layer()->visible());
}

// The stand-in game server with a buyer of 5000 gold and 100 rubies,
// logged in as she.
class card_pick_online_test : public card_pick_test {
public:
    void SetUp() override {
        card_pick_test::SetUp();
        // The answers are installed and the player is added before the login begins, so the server
        // knows the buyer by the time the first request reaches it.
        players_.install(*server_);
        kolu_test::player_answers::player buyer;
        buyer.uid = "u1";
        buyer.nickname = "buyer";
        // The server keeps its own purse for the player. It gets the same amounts as the local
        // one, so both sides agree on what she can pay.
        buyer.progress.gold = "5000";
        buyer.progress.ruby = "100";
        players_.add_player(buyer);
        players_.shop().set_next_card(LOCK_KILLER);
        server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|ok|7|"));
        user().set_uid("u1");
        logic::Session::getInstance().initialize();
        // The tests begin only after the login is through, because their purchases are to go to
        // the server and not to be drawn on the device.
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    }
    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(card_pick_online_test, the_stand_in_draws_the_lock_killer_and_the_road_ends_with_it_worn) {
    auto& players = players_;
    auto shop = open();
    auto asked = ask(shop);
    ASSERT_TRUE(asked);
    tap_on(*asked->confirm_button());
    tap_on(*asked->confirm_button());
    // The card is counted only once the server's answer has been handled. Waiting for that first
    // means until_result() spends its limited frames on the reveal and not on the network.
    ASSERT_TRUE(pump([] { return 0 < logic::card::card_info_manager::getInstance().get_count(LOCK_KILLER); }));
    auto popup = until_result();
    ASSERT_TRUE(popup);
    EXPECT_EQ(LOCK_KILLER, popup->pick_index());
    // Counting the requests shows that the second tap was stopped on the device, not merely
    // refused by the server.
    EXPECT_EQ(1u, server_->received("buy_goods_req").size()) << "one purchase for a double tap";
    tap_on(*popup->equip_button());
    // Offline two frames were enough for the slot to change. Here the test pumps the loop until it
    // does, and then checks that the server's own record holds the one copy too.
    ASSERT_TRUE(pump([] { return LOCK_KILLER == logic::card::card_manager::getInstance().get_equip_index(0); }));
    EXPECT_EQ(1, players.cards().of("u1").copies[LOCK_KILLER]);
}

// A pick again that comes to nothing (the server refuses it, or draws a
// card the tables do not know) has already closed its popup while the
// reveal still hid the shop's controls: after the error the shop is back
// with its list, its picks and its close button.
TEST_F(card_pick_online_test, a_pick_again_that_comes_to_nothing_gives_the_shop_its_controls_back) {
    struct refusal {
        const char* name;
        // Gets both the player answers and the server, as one case spoils the next answer and the
        // other changes the card drawn; each leaves the other argument unused.
        std::function<void(kolu_test::player_answers&, kolu_test::game_server&)> set_up;
    };
    const refusal refusals[] = {
        {"refused", [](auto&, auto& in_server) {
             in_server.queue_answer("buy_goods_req", kolu_test::game_server_answer::enciphered("0|fail"));
         }},
        {"an unknown card", [](auto& in_players, auto&) { in_players.shop().set_next_card(77); }},
    };
    for (const auto& way : refusals) {
        SCOPED_TRACE(way.name);
        // Set again in each round, so that the unknown card of one case cannot carry over into the
        // first pick of another.
        players_.shop().set_next_card(LOCK_KILLER);
        auto shop = open();
        ASSERT_TRUE(shop);
        tap_on(*ask(shop)->confirm_button());
        auto popup = until_result();
        ASSERT_TRUE(popup);
        EXPECT_FALSE(shop->card_layer()->visible()) << "the reveal hid the controls";
        // Applied only after the first pick has succeeded, so it is the pick again that fails, at
        // a time when the shop's controls are hidden.
        way.set_up(players_, *server_);
        // The server's list of requests grows over the rounds, so the wait compares with the count
        // before the tap: 1 in the first round, as its first pick was bought too, and 3 in the
        // second.
        const std::size_t buys = server_->received("buy_goods_req").size();
        tap_on(*popup->pick_again_button()->button());
        ASSERT_TRUE(pump([&] { return buys < server_->received("buy_goods_req").size(); }));
        // A request that has arrived is not yet answered. Checking this alone would not do either,
        // since the manager may not be busy before the request goes out.
        ASSERT_TRUE(pump([] { return !logic::card::card_connect_manager::getInstance().is_busy(); }));
        frames_until([&] { return !pick_popup(); });
        EXPECT_TRUE(message_shown()) << "the error is told";
        EXPECT_EQ(text(lang_enum::TXT_ERROR), message_popup()->message()->text());
        EXPECT_TRUE(shop->card_layer()->visible());
        EXPECT_TRUE(shop->bottom_bar()->visible());
        EXPECT_TRUE(shop->card_list()->visible());
        EXPECT_TRUE(shop->close_button()->visible());
        EXPECT_TRUE(popups().is_show(popup_enums::POPUP_STAT)) << "the currency bar too";
        EXPECT_FALSE(shop->field()->visible());
        // The error is dismissed first, so that the shop's close button is tapped without a
        // message over it and the next round starts with none open.
        confirm_message();
        tap_on(*shop->close_button());
        frames_until([&] { return !this->shop(); });
        // Asserted rather than expected, because the next round opens a shop of its own and would
        // make no sense with this one still there.
        ASSERT_FALSE(this->shop()) << "and it closes";
    }
}

}  // namespace
}  // namespace ui::popups::card_pick
