// The challenge-complete popup as the popup queue shows it: the set, what
// was achieved, its gold price; buying with enough gold closes it and the
// bought popup follows, too little gold keeps it open behind the shortage
// message, and the trial button starts the set's trial run. Each close
// lets the queue go on.
#include "ui/popups/dress_challenge_complete/dress_challenge_complete.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../dress_room/dress_room_fixture.h"
#include "conf.h"
#include "logic/lang/lang_enum.h"
#include "logic/shop/shop_connect_manager.h"
#include "support/app/stand_in_login.h"
#include "support/readable_text.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"
#include "ui/popups/dress_bought/dress_bought.h"

namespace ui::popups::dress_challenge_complete {
namespace {

using logic::lang::lang_enum;

class dress_challenge_complete_test : public ui_test::dress_room_fixture {
public:
    void TearDown() override {
        online_.reset();
        dress_room_fixture::TearDown();
    }
    std::shared_ptr<dress_challenge_complete> notice() {
        return on_layer<dress_challenge_complete>(common_lib::layer::layer_enum::LAYER_POPUP_DRESS_ROOM_CARD);
    }
    std::shared_ptr<ui::popups::dress_bought::dress_bought> bought() {
        return on_layer<ui::popups::dress_bought::dress_bought>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
    }
    std::shared_ptr<dress_challenge_complete> open(std::uint32_t in_set) {
        EXPECT_TRUE(popups().show(kinds::POPUP_DRESS_CHALLENGE_COMPLETE, rt::payload(static_cast<std::int64_t>(in_set))));
        EXPECT_TRUE(until_shown<dress_challenge_complete>([this] { return notice(); }));
        return notice();
    }

    std::unique_ptr<kolu_test::stand_in_login> online_;
};

TEST_F(dress_challenge_complete_test, shows_the_set_its_challenge_and_its_gold_price) {
    meet_magician_challenge();
    auto shown = open(1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(text(lang_enum::TXT_DRESS_COMPLETE_MAGICIAN), shown->txt_desc()->text());
    EXPECT_EQ("<" + text(lang_enum::TXT_CHALLENGE_KOLU_LEVEL) + " 10>", shown->txt_challenge()->text());
    EXPECT_EQ(10000, shown->buy_button()->price());
    EXPECT_EQ(sets().get_full_name(1).substr(0, 3), shown->frame()->txt_name()->text().substr(0, 3));
    frames(60);
    kolu_test::save_screenshot(phone_.app().screenshot(), "dress_challenge_complete.png");
}

TEST_F(dress_challenge_complete_test, buying_with_enough_gold_closes_it_and_the_bought_popup_follows) {
    meet_magician_challenge();
    user().set_gold(10000);
    auto shown = open(1);
    ASSERT_TRUE(shown);
    tap_on(*shown->buy_button()->button());
    ASSERT_TRUE(until_shown<ui::popups::dress_bought::dress_bought>([this] { return bought(); }));
    frames(40);
    kolu_test::save_screenshot(phone_.app().screenshot(), "dress_bought.png");
    {
        const auto popup = bought();
        ASSERT_TRUE(popup && popup->card_bg() && popup->close_button());
        const auto& title = *popup->txt_title();
        EXPECT_LE(title.x() + title.box_width(), popup->close_button()->x()) << "the title stays clear of the close button";
        const auto& panel = *popup->card_bg();
        const auto& card = *popup->frame();
        const double card_width = card.width(), card_height = card.height();
        EXPECT_GE(card.y(), panel.y());
        EXPECT_LE(card.y() + card_height, panel.y() + panel.height()) << "the card stands inside its panel";
        EXPECT_GE(card.x(), panel.x());
        EXPECT_LE(card.x() + card_width, panel.x() + panel.width());
        // Confirm and share: one size, side by side, inside the blue card
        // with the room of its rim (they once spilt over it).
        ASSERT_TRUE(popup->card_back() && popup->ok_button() && popup->share_button());
        const rt::display_object* group = popup->group().get();
        const rt::rect face = popup->card_back()->bounds_in(group);
        const rt::rect ok = popup->ok_button()->btn()->bounds_in(group);
        const rt::rect share = popup->share_button()->btn()->bounds_in(group);
        constexpr double RIM = 12;
        for (const rt::rect& button : {ok, share}) {
            EXPECT_LE(face.x + RIM, button.x);
            EXPECT_LE(button.right(), face.right() - RIM);
            EXPECT_LE(button.bottom(), face.bottom() - RIM);
        }
        EXPECT_NEAR(ok.width, share.width, 1) << "one size";
        EXPECT_NEAR(ok.height, share.height, 1);
        EXPECT_NEAR(ok.y, share.y, 1) << "one row";
        kolu_test::expect_clear_screen(phone_.app().stage(), *popup, "dress bought");
        kolu_test::expect_readable_texts(phone_.app().stage(), *popup, [&] { return phone_.app().screenshot(); },
                                         "dress bought");
    }
    EXPECT_FALSE(notice());
    EXPECT_EQ(0, user().gold());
    EXPECT_TRUE(progress().is_bought(1));
}

TEST_F(dress_challenge_complete_test, too_little_gold_keeps_it_open_behind_the_shortage_message) {
    user().set_gold(9999);
    auto shown = open(1);
    ASSERT_TRUE(shown);
    tap_on(*shown->buy_button()->button());
    EXPECT_TRUE(message_shown());
    EXPECT_TRUE(notice());
    EXPECT_FALSE(progress().is_bought(1));
    EXPECT_EQ(9999, user().gold());
}

// Online the server has the last word: its refusal (its record of her gold
// is short) shows its message and keeps the offer open for another try;
// the purchase it grants closes the offer as the bought popup shows.
TEST_F(dress_challenge_complete_test, online_only_a_granted_purchase_closes_it) {
    meet_magician_challenge();
    online_ = std::make_unique<kolu_test::stand_in_login>(std::initializer_list<const char*>{"u1"});
    conf::set_cdnurl(root_.string() + "/");
    ASSERT_TRUE(online_->log_in("u1"));
    user().set_gold(10000);
    auto shown = open(1);
    ASSERT_TRUE(shown);
    auto& shop = logic::shop::shop_connect_manager::getInstance();
    tap_on(*shown->buy_button()->button());
    ASSERT_TRUE(shop.is_buying());
    ASSERT_TRUE(kolu_test::stand_in_login::pump([&] { return !shop.is_buying(); }));
    frames(40);
    EXPECT_TRUE(message_shown()) << "the refusal is told";
    EXPECT_TRUE(notice()) << "and the offer stays";
    EXPECT_FALSE(progress().is_bought(1));
    EXPECT_FALSE(bought());
    popups().hide(kinds::POPUP_COMMON);
    frames(40);

    auto record = *online_->players().find("u1");
    record.progress.gold = "10000";
    online_->players().add_player(record);
    user().set_gold(10000);  // as the server's record has it now
    ASSERT_EQ(shown, notice());
    tap_on(*shown->buy_button()->button());
    ASSERT_TRUE(kolu_test::stand_in_login::pump([this] { return nullptr != bought(); }));
    // The offer that was bought from closes (the queue may bring on others).
    const std::weak_ptr<dress_challenge_complete> offer = shown;
    shown.reset();
    EXPECT_TRUE(frames_until([&] { return offer.expired() || !offer.lock()->visible(); }))
        << "closed by the bought popup";
    EXPECT_TRUE(progress().is_bought(1));
}

TEST_F(dress_challenge_complete_test, the_trial_button_starts_the_sets_trial_run) {
    load_stages();
    auto shown = open(4);
    ASSERT_TRUE(shown);
    tap_on(*shown->trial_button());
    frames(40);
    EXPECT_FALSE(notice());
    EXPECT_EQ(4, sets().trial_full_set_index());
}

}  // namespace
}  // namespace ui::popups::dress_challenge_complete
