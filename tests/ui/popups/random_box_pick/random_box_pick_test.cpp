// The random box (65) on the built art with its clip, offline and against
// the stand-in game server: the modes it opens in, a first pick that plays
// the lead-in and the opening before the buff shows, free picks before
// gold, the re-pick question, the shortage message, and a pick that is
// spent or paid once for a double tap. The revealed box is left beside the
// build as random_box_pick.png.
#include "ui/popups/random_box_pick/random_box_pick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../survival_level/survival_popups_fixture.h"
#include "logic/lang/lang_enum.h"
#include "logic/event/event_data.h"
#include "logic/event/event_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_format.h"
#include "logic/random_box/connect_manager.h"
#include "logic/random_box/random_box_enum.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/survival_common_confirm/survival_common_confirm.h"

namespace ui::popups::random_box_pick {
namespace {

using common_lib::layer::layer_enum;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using repick_question = ui::popups::survival_common_confirm::survival_common_confirm;
// Box 1 adds three seconds of fever time; box 6 fifty combo points.
constexpr std::int32_t FEVER_BOX = 1;
constexpr std::int32_t COMBO_BOX = 6;

// The helpers chain in one order: open() brings the popup up, a tap starts a pick,
// until_revealed() runs it to the buff, and confirm_question() stands between the tap and the run
// when the pick is a re-pick.
class random_box_pick_test : public ui_test::survival_popups_fixture {
public:
    // Some tests end with a popup still up, the sale test even in the middle of the animation, so
    // these kinds are removed while the base fixture still stands.
    void TearDown() override {
        for (unsigned kind : {popup_enums::POPUP_RANDOM_BOX_PICK, popup_enums::POPUP_SURVIVAL_COMMON_CONFIRM,
                              popup_enums::POPUP_COMMON})
            popups().remove_item(kind);
        survival_popups_fixture::TearDown();
    }

    std::shared_ptr<random_box_pick> box_popup() { return on_layer<random_box_pick>(layer_enum::LAYER_POPUP); }
    // The question sits one layer above the box, so both can be looked up while the question is
    // open.
    std::shared_ptr<repick_question> question() { return on_layer<repick_question>(layer_enum::LAYER_POPUP_TOP); }
    // A helper that returns a value cannot use ASSERT, so a failed opening is only recorded here
    // and the pointer returned may be null; a caller that goes on to use it should assert it
    // first.
    std::shared_ptr<random_box_pick> open() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_RANDOM_BOX_PICK));
        EXPECT_TRUE(until_shown<random_box_pick>([this] { return box_popup(); }));
        frames(5);
        return box_popup();
    }
    // One frame, with the skeleton clock the program's frame loop advances.
    void frame() {
        frames(1);
        // A step of 1/60 s per frame makes 300 frames worth five seconds of clip time. Calling
        // frames() directly does not step this clock here, which is why the loops that wait on the
        // clip use frame().
        rt::skeleton_clock::main().advance_sec(1.0 / 60);
    }
    // From the tap to the buff shown: the lead-in, the opening, the pop.
    bool until_revealed(const std::shared_ptr<random_box_pick>& in_popup) {
        // The bound turns a clip that never finishes into a false result instead of a hang. The
        // loop also stops at once if the popup is still in re_pick mode from an earlier pick, so a
        // re-pick has to be under way before this is called.
        for (int i = 0; i < 300 && random_box_pick::mode::re_pick != in_popup->current_mode(); ++i) frame();
        run_ms(400);
        return random_box_pick::mode::re_pick == in_popup->current_mode();
    }
    // Builds the expected text from the table row; an index without a row gives an empty string.
    static std::string buff(std::int32_t in_index) {
        const auto* row = logic::random_box::local_data::getInstance().get_data(in_index);
        return row ? logic::random_box::random_box_enum::get_type_str(row->type(), row->value()) : "";
    }
    // Asked of the shop at the time of the call, so a sale pushed earlier is already in the
    // figure.
    static double price(logic::shop::goods_id in_goods) {
        return logic::shop::shop_manager::getInstance().calc_product_cost_info(in_goods)->price();
    }
    // Answers the re-pick question.
    void confirm_question() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // next checks still run.
        ASSERT_TRUE(until_shown<repick_question>([this] { return question(); }));
        tap_on(*question()->confirm_button());
        frames(2);
    }
};

TEST_F(random_box_pick_test, offline_a_first_pick_is_paid_once_plays_the_lead_in_and_the_opening_then_shows_the_buff) {
    user().set_gold(2000);
    auto shown = open();
    ASSERT_TRUE(shown);
    EXPECT_EQ(random_box_pick::mode::pick, shown->current_mode());
    EXPECT_EQ(random_box_pick::NO_PICK_TEXT, shown->desc()->text());
    EXPECT_TRUE(shown->pick_button()->visible());
    EXPECT_FALSE(shown->pick_again_button()->visible());
    EXPECT_FALSE(shown->confirm_button()->visible());
    const double pick_price = price(logic::shop::shop_enum::TYPE_RANDOM_BOX_PICK);
    EXPECT_EQ(logic::game::UserCurrency::thousandsSeperate(pick_price), shown->pick_button()->price_text()->text());
    EXPECT_FALSE(shown->pick_button()->badge()->visible()) << "offline there is no free pick";
    EXPECT_FALSE(shown->pick_button()->sale_stick()->visible());
    EXPECT_EQ(random_box_pick::mode::pick, shown->current_mode());
    ASSERT_TRUE(shown->box()->armature_set() && shown->box()->armature_set()->armature()) << "the clip is in";
    EXPECT_EQ(box_deco::ANI_IDLE, shown->box()->ani_name());

    tap_on(*shown->pick_button()->button());
    // The second tap comes while the first pick is under way. Were both paid, the gold would be
    // 2000 less twice the price, which the next check would catch.
    tap_on(*shown->pick_button()->button());
    frames(1);
    EXPECT_EQ(2000 - pick_price, user().gold()) << "paid once";
    EXPECT_EQ(random_box_pick::mode::animating, shown->current_mode());
    EXPECT_EQ("", shown->desc()->text());
    EXPECT_EQ(box_deco::ANI_READY, shown->box()->ani_name()) << "a first pick starts with the lead-in";
    // The opening is a passing state: by the end the clip is at ANI_OPENED. It has to be looked
    // for after each frame, which until_revealed() does not do, hence the loop written out here.
    bool saw_opening = false;
    for (int i = 0; i < 300 && random_box_pick::mode::re_pick != shown->current_mode(); ++i) {
        frame();
        saw_opening = saw_opening || box_deco::ANI_OPEN == shown->box()->ani_name();
    }
    EXPECT_TRUE(saw_opening);
    ASSERT_EQ(random_box_pick::mode::re_pick, shown->current_mode());
    // The mode changes before the text has finished popping, so the scale is read only after this
    // wait.
    run_ms(400);
    EXPECT_EQ(box_deco::ANI_OPENED, shown->box()->ani_name());
    // The test does not fix which box is drawn, so the expected text follows from the index that
    // came out.
    EXPECT_EQ(buff(boxes().pick_index()), shown->desc()->text());
    EXPECT_DOUBLE_EQ(1, shown->desc()->scale_x()) << "popped out";
    EXPECT_TRUE(shown->pick_again_button()->visible());
    EXPECT_TRUE(shown->confirm_button()->visible());
    EXPECT_FALSE(shown->pick_button()->visible());
    kolu_test::save_screenshot(phone_.app().screenshot(), "random_box_pick.png");

    // Kept before closing, to compare with the index once the popup is gone.
    const std::int32_t pick = boxes().pick_index();
    tap_on(*shown->confirm_button());
    ASSERT_TRUE(frames_until([this] { return !box_popup(); })) << "gone once closed";
    EXPECT_EQ(pick, boxes().pick_index()) << "the pick stays";
}

TEST_F(random_box_pick_test, a_box_already_picked_opens_in_re_pick_mode_and_a_re_pick_asks_first) {
    // Set before the popup opens, since the starting mode is what is being tested.
    boxes().set_pick_index(COMBO_BOX);
    user().set_gold(1000);
    auto shown = open();
    EXPECT_EQ(random_box_pick::mode::re_pick, shown->current_mode());
    EXPECT_EQ(buff(COMBO_BOX), shown->desc()->text());
    EXPECT_EQ(box_deco::ANI_OPENED, shown->box()->ani_name());

    tap_on(*shown->pick_again_button()->button());
    ASSERT_TRUE(until_shown<repick_question>([this] { return question(); }));
    EXPECT_EQ(text(lang_enum::TXT_RANDOM_BOX_PICK_AGAIN_CONFIRM), question()->message()->text());
    // Being free here is what lets the same button be tapped again after the question is closed.
    EXPECT_FALSE(shown->is_busy()) << "the question holds nothing";
    tap_on(*question()->close_button());
    ASSERT_TRUE(frames_until([this] { return !question(); }));
    EXPECT_EQ(1000, user().gold()) << "closed without confirming: nothing";
    EXPECT_EQ(random_box_pick::mode::re_pick, shown->current_mode());
    EXPECT_EQ(COMBO_BOX, boxes().pick_index());

    tap_on(*shown->pick_again_button()->button());
    confirm_question();
    EXPECT_EQ(1000 - price(logic::shop::shop_enum::TYPE_RANDOM_BOX_PICK_AGAIN), user().gold());
    // Checked right after the confirmation, before any long run of frames, so a lead-in played
    // first would show up as ANI_READY.
    EXPECT_EQ(box_deco::ANI_OPEN, shown->box()->ani_name()) << "a re-pick opens at once";
    ASSERT_TRUE(until_revealed(shown));
    EXPECT_EQ(buff(boxes().pick_index()), shown->desc()->text());
}

TEST_F(random_box_pick_test, gold_below_the_shown_price_brings_the_shortage_message_and_sends_nothing) {
    user().set_gold(100);
    auto shown = open();
    tap_on(*shown->pick_button()->button());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_NOT_ENOUGH_MONEY), message_popup()->message()->text());
    EXPECT_FALSE(shown->is_busy());
    // Mode, gold and pick index are all checked, so a pick that was only partly started would be
    // noticed.
    EXPECT_EQ(random_box_pick::mode::pick, shown->current_mode());
    EXPECT_EQ(100, user().gold());
    EXPECT_EQ(logic::random_box::random_box_enum::NO_BOX, boxes().pick_index());
}

TEST_F(random_box_pick_test, a_sale_on_the_pick_is_the_price_shown_tested_and_charged) {
    // Pushed before the price is read and before the popup opens, so the expected price and the
    // shown one both include the sale.
    logic::event::event_manager::getInstance().push(std::make_shared<const logic::event::event_data>(
        logic::shop::to_number(logic::shop::shop_enum::TYPE_RANDOM_BOX_PICK), logic::shop::shop_enum::PROMOTION_TYPE_SALE,
        50, 0, 60));
    const double sale_price = price(logic::shop::shop_enum::TYPE_RANDOM_BOX_PICK);
    // Guards the test itself: if the sale had no effect, the checks below would pass at the full
    // price and prove nothing.
    ASSERT_LT(sale_price, kolu_test::player_random_box::PICK_PRICE);
    // Exactly the sale price is the edge case: a shortage test against the full price, or one that
    // refuses equal amounts, would stop this pick. Paying it leaves 0.
    user().set_gold(sale_price);
    auto shown = open();
    EXPECT_EQ(logic::game::UserCurrency::thousandsSeperate(sale_price), shown->pick_button()->price_text()->text());
    tap_on(*shown->pick_button()->button());
    frames(1);
    EXPECT_EQ(0, user().gold()) << "the sale price is enough and is what is paid";
    EXPECT_EQ(random_box_pick::mode::animating, shown->current_mode());
}

TEST_F(random_box_pick_test, online_free_picks_go_before_gold_and_a_double_tap_draws_once) {
    log_in();
    // The record is in place before the popup opens, because opening is what asks for the counts.
    players_.random_box().set_record("u1", {.free_picks = 2, .free_picks_again = 0});
    // Fixes the next draw, so the index and the buff text can be compared with a known box.
    players_.random_box().set_next_box(FEVER_BOX);
    auto shown = open();
    ASSERT_TRUE(shown);
    EXPECT_EQ(1u, server_->received("random_box_free_count_get_req").size()) << "shown once the counts came";
    EXPECT_TRUE(shown->pick_button()->badge()->visible());
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_FREE_COUNT), {"2"}),
              shown->pick_button()->badge()->text()->text());
    EXPECT_TRUE(shown->pick_button()->sale_stick()->visible());
    kolu_test::save_screenshot(phone_.app().screenshot(), "random_box_free.png");

    tap_on(*shown->pick_button()->button());
    tap_on(*shown->pick_button()->button());
    ASSERT_TRUE(until_revealed(shown));
    EXPECT_EQ(1u, server_->received("random_box_free_pick_req").size()) << "one draw for a double tap";
    EXPECT_TRUE(server_->received("buy_goods_req").empty()) << "the free pick goes first";
    EXPECT_EQ(FEVER_BOX, boxes().pick_index());
    EXPECT_EQ(buff(FEVER_BOX), shown->desc()->text());
    // Two free picks less one draw leaves 1; a second draw would have left 0.
    EXPECT_EQ(1, players_.random_box().of("u1").free_picks);
    // This is the server's own record of the gold, so it shows that the free pick cost nothing
    // there, not just on the viewer's screen.
    EXPECT_EQ("2000", runner().progress.gold);

    // No free re-pick: the re-pick is the purchase of goods 96, paid once.
    user().set_gold(2000);
    // A different box from the first draw, so the index going from 1 to 6 marks the arrival of the
    // new pick.
    players_.random_box().set_next_box(COMBO_BOX);
    tap_on(*shown->pick_again_button()->button());
    confirm_question();
    // A further tap once the re-pick is confirmed; the single purchase request and the single
    // charge below show that it bought nothing more.
    tap_on(*shown->pick_again_button()->button());
    // Waiting for the new index first keeps until_revealed() from taking the re_pick mode of the
    // first pick for the end of the second.
    ASSERT_TRUE(pump([] { return COMBO_BOX == boxes().pick_index(); }));
    ASSERT_TRUE(until_revealed(shown));
    EXPECT_EQ(1u, server_->received("buy_goods_req").size());
    EXPECT_EQ(std::to_string(2000 - kolu_test::player_random_box::PICK_AGAIN_PRICE), runner().progress.gold);
    EXPECT_EQ(buff(COMBO_BOX), shown->desc()->text());
}

TEST_F(random_box_pick_test, online_a_free_pick_the_server_no_longer_has_says_so_and_the_button_shows_the_price) {
    log_in();
    boxes().set_free_counts(1, 0);
    // The client is told of one free pick while the server's record has none: this disagreement is
    // the case under test.
    players_.random_box().set_record("u1", {.free_picks = 0});
    // The counts are known already: the popup opens at once.
    ASSERT_FALSE(logic::random_box::connect_manager::getInstance().get_free_count_req() &&
                 !pump([] { return 2 == logic::random_box::connect_manager::getInstance().free_count_state(); }));
    // Set again because the fetch above is answered from a record without free picks. That
    // assertion fails only when a request went out and the state did not reach 2; if no request
    // was needed, it passes without waiting.
    boxes().set_free_counts(1, 0);
    auto shown = open();
    ASSERT_TRUE(shown->pick_button()->badge()->visible());
    tap_on(*shown->pick_button()->button());
    ASSERT_TRUE(pump([this] { return message_popup() != nullptr; }));
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_RANDOM_BOX_FREE_OVER), message_popup()->message()->text());
    EXPECT_FALSE(shown->is_busy());
    EXPECT_EQ(random_box_pick::mode::pick, shown->current_mode());
    // After the refusal the client has dropped its count of 1, so the next tap is offered as a
    // purchase.
    EXPECT_FALSE(shown->pick_button()->badge()->visible()) << "the price is what the next pick costs";
}

TEST_F(random_box_pick_test, online_a_refused_purchase_gives_the_buttons_back) {
    log_in();
    user().set_gold(2000);
    // Queued before the tap, so that this answer meets the purchase request.
    server_->queue_answer("buy_goods_req", kolu_test::game_server_answer::enciphered("0|fail"));
    auto shown = open();
    tap_on(*shown->pick_button()->button());
    // The request is awaited before the busy flag: a popup that has not become busy yet would
    // satisfy the second wait at once.
    ASSERT_TRUE(pump([this] { return !server_->received("buy_goods_req").empty(); }));
    ASSERT_TRUE(pump([&] { return !shown->is_busy(); }));
    EXPECT_EQ(random_box_pick::mode::pick, shown->current_mode());
    // With the mode back at pick and no box set, the player can try again as if nothing had been
    // drawn.
    EXPECT_EQ(logic::random_box::random_box_enum::NO_BOX, boxes().pick_index());
}

}  // namespace
}  // namespace ui::popups::random_box_pick
