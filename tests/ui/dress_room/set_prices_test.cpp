// A costume set's price buttons under promotions, on the real dress room
// and its popups over the built art: a running sale shows on the card's
// buttons (the list price struck through, the sale price on the badge) and
// is what the question quotes and what is charged; a sale that ends
// between showing and pressing turns the press of every buy button (the
// card's ruby and gold buttons, the challenge-complete offer and the
// trial's end offer) into the promotion-ended question first, and its OK
// goes on at the list price.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dress_room_fixture.h"
#include "logic/event/event_data.h"
#include "logic/event/event_manager.h"
#include "logic/shop/shop_enum.h"
#include "ui/popups/dress_bought/dress_bought.h"
#include "ui/popups/dress_challenge_complete/dress_challenge_complete.h"
#include "ui/popups/dress_trial/dress_trial.h"

namespace ui::dress_room {
namespace {

using logic::shop::shop_enum;

class set_prices_test : public ui_test::dress_room_fixture {
public:
    static void sale(bool in_is_ruby, std::uint32_t in_percent, double in_seconds) {
        const auto goods = shop_enum::convert_full_set_type_to_shop_type(
            1, in_is_ruby ? shop_enum::PAY_TYPE_RUBY : shop_enum::PAY_TYPE_GOLD);
        logic::event::event_manager::getInstance().push(std::make_shared<logic::event::event_data>(
            logic::shop::to_number(goods), shop_enum::PROMOTION_TYPE_SALE, in_percent, 0, in_seconds));
    }
    std::shared_ptr<ui::popups::dress_bought::dress_bought> bought() {
        return on_layer<ui::popups::dress_bought::dress_bought>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
    }
    template <class T>
    std::shared_ptr<T> on_card_layer() {
        return on_layer<T>(common_lib::layer::layer_enum::LAYER_POPUP_DRESS_ROOM_CARD);
    }
    // The magician's card raised in the room.
    void select_magician() {
        ASSERT_TRUE(open_room());
        tap_on(*card_of(1)->card_button());
        frames(40);
    }
    void tap_ok() {
        ASSERT_TRUE(message_shown());
        tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_OK));
        frames(40);
    }
};

TEST_F(set_prices_test, a_running_sale_shows_on_the_card_buttons_and_is_what_is_asked_and_charged) {
    // Rubies, before the challenge: the question quotes the sale price.
    sale(true, 50, 600);
    user().set_ruby(100);
    ASSERT_NO_FATAL_FAILURE(select_magician());
    const auto& ruby = card_of(1)->ruby_button();
    ASSERT_TRUE(ruby->visible());
    EXPECT_EQ("80", ruby->price_view()->price_text()->text()) << "the list price";
    EXPECT_TRUE(ruby->price_view()->strike()->visible()) << "struck through";
    EXPECT_TRUE(ruby->price_view()->sale_badge()->visible());
    EXPECT_EQ("40", ruby->price_view()->sale_badge()->text_field()->text());
    EXPECT_EQ(40, ruby->price());
    tap_on(*ruby->button());
    ASSERT_TRUE(message_shown());
    EXPECT_NE(std::string::npos, message_popup()->message()->text().find("40"));
    ASSERT_NO_FATAL_FAILURE(tap_ok());
    ASSERT_TRUE(until_shown<ui::popups::dress_bought::dress_bought>([this] { return bought(); }));
    EXPECT_EQ(60, user().ruby()) << "charged the sale price";
}

TEST_F(set_prices_test, a_sale_on_the_gold_button_is_charged_at_once_with_separators_on_the_badge) {
    meet_magician_challenge();
    sale(false, 50, 600);
    user().set_gold(6000);
    ASSERT_NO_FATAL_FAILURE(select_magician());
    const auto& gold = card_of(1)->gold_button();
    ASSERT_TRUE(gold->visible());
    EXPECT_EQ("10,000", gold->price_view()->price_text()->text());
    EXPECT_TRUE(gold->price_view()->strike()->visible());
    EXPECT_EQ("5,000", gold->price_view()->sale_badge()->text_field()->text());
    tap_on(*gold->button());
    ASSERT_TRUE(until_shown<ui::popups::dress_bought::dress_bought>([this] { return bought(); }));
    EXPECT_EQ(1000, user().gold()) << "the sale price, once";
    EXPECT_TRUE(progress().is_bought(1));
}

// Each buy button, shown during a sale that then ends: the press asks the
// promotion-ended question; its OK goes on at the list price.
TEST_F(set_prices_test, every_buy_button_asks_when_its_sale_ended_since_it_was_shown) {
    struct button_case {
        const char* name;
        bool challenge_met;
        std::function<std::shared_ptr<rt::display_object>()> show;
        // After the question's OK: what the purchase went on with.
        std::function<void()> goes_on;
    };
    const button_case cases[] = {
        {"the card's ruby button", false,
         [&]() -> std::shared_ptr<rt::display_object> {
             select_magician();
             return card_of(1)->ruby_button()->button();
         },
         [&] {
             ASSERT_TRUE(message_shown());
             EXPECT_NE(std::string::npos, message_popup()->message()->text().find("80")) << "the list price asked";
         }},
        {"the card's gold button", true,
         [&]() -> std::shared_ptr<rt::display_object> {
             select_magician();
             return card_of(1)->gold_button()->button();
         },
         [&] {
             ASSERT_TRUE(until_shown<ui::popups::dress_bought::dress_bought>([this] { return bought(); }));
             EXPECT_EQ(0, user().gold()) << "the list price charged";
         }},
        {"the challenge-complete offer", true,
         [&]() -> std::shared_ptr<rt::display_object> {
             using offer = ui::popups::dress_challenge_complete::dress_challenge_complete;
             EXPECT_TRUE(popups().show(kinds::POPUP_DRESS_CHALLENGE_COMPLETE, rt::payload(std::int64_t{1})));
             EXPECT_TRUE(until_shown<offer>([this] { return on_card_layer<offer>(); }));
             auto shown = on_card_layer<offer>();
             return shown ? shown->buy_button()->button() : nullptr;
         },
         [&] {
             ASSERT_TRUE(until_shown<ui::popups::dress_bought::dress_bought>([this] { return bought(); }));
             EXPECT_EQ(0, user().gold()) << "the list price charged";
         }},
        {"the trial's end offer", false,
         [&]() -> std::shared_ptr<rt::display_object> {
             using offer = ui::popups::dress_trial::dress_trial;
             EXPECT_TRUE(sets().show_trial_popup(false, 1));
             EXPECT_TRUE(until_shown<offer>([this] { return on_card_layer<offer>(); }));
             auto shown = on_card_layer<offer>();
             return shown ? shown->buy_button()->button() : nullptr;
         },
         [&] {
             ASSERT_TRUE(message_shown());
             EXPECT_NE(std::string::npos, message_popup()->message()->text().find("80")) << "the list price asked";
         }},
    };
    for (const button_case& each : cases) {
        SCOPED_TRACE(each.name);
        logic::event::event_manager::getInstance().reset();
        if (each.challenge_met) meet_magician_challenge();
        user().set_gold(10000);
        user().set_ruby(80);
        sale(!each.challenge_met, 50, 5);
        const auto button = each.show();
        ASSERT_TRUE(button);
        phone_.step_ms(6000);  // the sale is over
        tap_on(*button);
        ASSERT_TRUE(message_shown());
        EXPECT_EQ(logic::event::event_manager::EXPIRED_TEXT, message_popup()->message()->text());
        ASSERT_NO_FATAL_FAILURE(tap_ok());
        each.goes_on();
        for (unsigned kind : {kinds::POPUP_COMMON, kinds::POPUP_DRESS_BOUGHT, kinds::POPUP_DRESS_TRIAL,
                              kinds::POPUP_DRESS_CHALLENGE_COMPLETE, kinds::POPUP_DRESS_ROOM})
            popups().remove_item(kind);
        frames(2);
        progress().reset();
    }
}

}  // namespace
}  // namespace ui::dress_room
