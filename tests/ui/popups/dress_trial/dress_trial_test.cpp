// The costume trial popup as the set manager opens it: the start variant
// describing the set and starting its trial run, and the end variant that
// offers the set (gold once its challenge is met, rubies before), whose
// close ends the trial, sends the game back to the map and leaves the worn
// set as it was. The end offer's picture is left beside the build.
#include "ui/popups/dress_trial/dress_trial.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../dress_room/dress_room_fixture.h"
#include "logic/EventIDManager.h"
#include "logic/game/game_bus.h"
#include "logic/lang/lang_enum.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_item_data_manager.h"
#include "support/screenshot_file.h"
#include "ui/dress_room/set_purchase.h"
#include "ui/popups/dress_bought/dress_bought.h"
#include "ui/sale_frame/sale_tag.h"

namespace ui::popups::dress_trial {
namespace {

using logic::lang::lang_enum;

// Opens both variants through the set manager and counts the BACK events sent on the game bus,
// which stand for the game returning to the map.
class dress_trial_test : public ui_test::dress_room_fixture {
public:
    void SetUp() override {
        dress_room_fixture::SetUp();
        // Added after the base SetUp and kept in a member, because the lambda uses this object's
        // counter.
        back_ = logic::game::game_bus::getInstance().add_listener(logic::EventIDManager::BACK,
                                                                  [this](rt::event&) { ++backs_; });
    }
    std::shared_ptr<dress_trial> trial() {
        return on_layer<dress_trial>(common_lib::layer::layer_enum::LAYER_POPUP_DRESS_ROOM_CARD);
    }
    // The flag picks the variant: true for the start, false for the end offer. The set manager's
    // own result is checked first, then the popup is awaited on its layer.
    std::shared_ptr<dress_trial> open(bool in_is_start, std::uint32_t in_set) {
        EXPECT_TRUE(sets().show_trial_popup(in_is_start, in_set));
        EXPECT_TRUE(until_shown<dress_trial>([this] { return trial(); }));
        return trial();
    }
    int backs_ = 0;
    // Declared after the counter its listener writes to, so it is destroyed before it.
    rt::subscription back_;
};

TEST_F(dress_trial_test, the_start_variant_tells_the_trial_and_starts_it) {
    // The stages are loaded before the start variant is opened, as its button leads into a trial
    // run.
    load_stages();
    auto shown = open(true, 1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(text(lang_enum::TXT_DRESS_TRIAL), shown->txt_title()->text());
    EXPECT_EQ(sets().get_full_name(1), shown->txt_name()->text());
    EXPECT_EQ(text(lang_enum::TXT_DRESS_TRIAL_MAGICIAN), shown->txt_desc()->text());
    ASSERT_TRUE(shown->start_button());
    // The start variant has no buy button at all, so code using it must allow for null.
    EXPECT_FALSE(shown->buy_button());
    tap_on(*shown->start_button());
    frames(40);
    EXPECT_FALSE(trial());
    // The trial set is kept apart from the worn one: set 1 is on trial while the worn index stays
    // 0.
    EXPECT_EQ(1, sets().trial_full_set_index()) << "the trial run wears the set";
    EXPECT_EQ(0u, sets().current_full_set_index());
}

TEST_F(dress_trial_test, the_end_offer_sells_for_rubies_before_the_challenge_and_gold_after) {
    // What the offer must show for each state of the challenge: pay type 0 is rubies, at 80, and
    // pay type 1 is gold, at 10000.
    struct row {
        bool met;
        std::uint32_t pay_type;
        double price;
    };
    // The order of the rows matters. The challenge is met in the second pass and stays met, so the
    // ruby row has to be checked first.
    for (const row& r : {row{false, 0, 80}, row{true, 1, 10000}}) {
        if (r.met) meet_magician_challenge();
        auto shown = open(false, 1);
        ASSERT_TRUE(shown);
        EXPECT_EQ(text(lang_enum::TXT_DRESS_TRIAL_COMPLETE), shown->txt_title()->text());
        EXPECT_EQ(text(lang_enum::TXT_DRESS_TRIAL_BUY_ASK), shown->txt_desc()->text());
        ASSERT_TRUE(shown->buy_button());
        EXPECT_EQ(r.pay_type, shown->buy_button()->pay_type()) << r.met;
        EXPECT_EQ(r.price, shown->buy_button()->price()) << r.met;
        // Removed so that the next pass opens a new popup, which reads the price again.
        popups().remove_item(kinds::POPUP_DRESS_TRIAL);
        frames(2);
    }
}

// The offer's own button: the purple face that darkens while pressed, and
// the goods' shop label at its corner, following the shop row; goods the
// shop does not list leave the label alone, and no price changes nothing.
TEST_F(dress_trial_test, the_end_offer_button_darkens_when_pressed_and_wears_the_goods_label) {
    using logic::shop::shop_enum;
    // The challenge is not met here, so the offer sells for rubies, and the label follows the shop
    // row of the ruby goods for set 1.
    const auto goods = shop_enum::convert_full_set_type_to_shop_type(1, shop_enum::PAY_TYPE_RUBY);
    auto* row = logic::shop::shop_item_data_manager::getInstance().get_data(goods);
    ASSERT_TRUE(row);
    // Set before the popup opens, so the label must be there from the first showing.
    row->set_label_type(ui::sale_frame::sale_tag::TYPE_HOT);
    auto shown = open(false, 1);
    ASSERT_TRUE(shown);
    const auto& offer = shown->buy_button();
    ASSERT_TRUE(offer && offer->button());
    EXPECT_TRUE(offer->button()->filter_when_down()) << "darkens while pressed";
    EXPECT_TRUE(offer->label_tag()->visible());
    ASSERT_TRUE(offer->label_tag()->tag_img());
    EXPECT_LE(offer->label_tag()->x(), 0) << "at the top left";

    const auto cost = ui::dress_room::set_purchase::cost_of(1, true);
    ASSERT_TRUE(cost);
    // No shop row belongs to this type, so the label keeps its last state. It is tested while the
    // label is still visible, since with a hidden one the check would prove nothing.
    EXPECT_TRUE(offer->set_info(shop_enum::TYPE_NONE, &*cost));
    EXPECT_TRUE(offer->label_tag()->visible()) << "goods the shop does not list";
    // Changing the row alone is not what is tested: the label is looked at after the next
    // set_info, which reads the row.
    row->set_label_type(ui::sale_frame::sale_tag::TYPE_NONE);
    EXPECT_TRUE(offer->set_info(goods, &*cost));
    EXPECT_FALSE(offer->label_tag()->visible());
    // A null cost is refused with false, and the price stays at the 80 set before.
    EXPECT_FALSE(offer->set_info(goods, nullptr));
    EXPECT_EQ(80, offer->price());
}

TEST_F(dress_trial_test, back_from_the_end_offer_ends_the_trial_and_keeps_the_worn_set) {
    ASSERT_TRUE(progress().buy(2));
    // Set 2 is worn and set 1 is on trial, two different sets, so the checks can tell the end of
    // the trial from a change of the worn set.
    ASSERT_TRUE(sets().set_current_full_set(2, true, false, false));
    // Puts the trial in place directly, so the end offer can be tested without playing a run.
    ASSERT_TRUE(sets().set_trial(1));
    auto shown = open(false, 1);
    ASSERT_TRUE(shown);
    tap_on(*shown->close_button());
    frames(40);
    EXPECT_FALSE(trial());
    EXPECT_EQ(1, backs_) << "the game goes back to the map";
    EXPECT_FALSE(sets().is_trial_full_set());
    EXPECT_EQ(2u, sets().current_full_set_index()) << "the worn set is unchanged";
    EXPECT_FALSE(progress().is_bought(1));
}

TEST_F(dress_trial_test, buying_from_the_end_offer_asks_then_the_bought_popup_closes_it) {
    // Enough for the price of 80, which leaves 100 - 80 = 20 once the purchase is confirmed.
    user().set_ruby(100);
    ASSERT_TRUE(sets().set_trial(1));
    auto shown = open(false, 1);
    ASSERT_TRUE(shown);
    tap_on(*shown->buy_button()->button());
    ASSERT_TRUE(message_shown());
    // The tap on the offer only brings up the question. No ruby is taken until its OK button is
    // tapped.
    EXPECT_EQ(100, user().ruby());
    tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_OK));
    auto bought = [this] {
        return on_layer<ui::popups::dress_bought::dress_bought>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
    };
    // The bought popup appears on another layer than the offer, so both may be up for a moment.
    // The frames after it let the offer finish closing.
    ASSERT_TRUE(until_shown<ui::popups::dress_bought::dress_bought>(bought));
    frames(40);
    EXPECT_FALSE(trial()) << "the bought popup closed the offer";
    EXPECT_EQ(20, user().ruby());
    // Buying ends the trial just as closing does, with a single BACK, but here the bought set
    // becomes the worn one.
    EXPECT_EQ(1, backs_);
    EXPECT_EQ(1u, sets().current_full_set_index());
}

TEST_F(dress_trial_test, the_end_offer_as_a_player_sees_it) {
    ASSERT_TRUE(sets().set_trial(1));
    ASSERT_TRUE(open(false, 1));
    // Gives the entrance time to finish before the picture is taken. Nothing in the picture is
    // compared, so the test fails only if the offer does not open.
    frames(60);
    kolu_test::save_screenshot(phone_.app().screenshot(), "dress_trial_end.png");
}

TEST_F(dress_trial_test, the_start_offer_as_a_player_sees_it) {
    load_stages();
    ASSERT_TRUE(open(true, 1));
    frames(60);
    kolu_test::save_screenshot(phone_.app().screenshot(), "dress_trial_start.png");
}

}  // namespace
}  // namespace ui::popups::dress_trial
