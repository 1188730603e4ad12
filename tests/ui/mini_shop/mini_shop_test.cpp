// The mini shop drawn from the built art and opened as an item slot opens
// it: the item's name, help picture and text over three pack cards with
// their counts, bonuses and prices, a tap that buys at the price in force
// or opens the shortage message, and a close that removes it.
#include "ui/mini_shop/mini_shop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../popups/built_art.h"
#include "../popups/common/common_popup_fixture.h"
#include "logic/Session.h"
#include "logic/event/event_data.h"
#include "logic/event/event_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_info_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/user/user_data.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "support/screenshot_file.h"
#include "ui/mini_shop/mini_shop_popups.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/shop/shop.h"
#include "ui/shop/shop_popups.h"

namespace ui::mini_shop {
namespace {

namespace fs = std::filesystem;
using logic::item::item_enum;
using logic::shop::goods_id;
using logic::shop::shop_enum;
using ui::popup::gpu::popup_enums;

// Installs the popups and art the mini shop needs on top of the common popup setup, and offers
// helpers that open it, find it and tap it. Popups, atlases and user data are shared by the whole
// process, so tests set the gold they depend on and TearDown removes the popups and atlases.
class mini_shop_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        ui::popup::gpu::popup_manager::install_hooks();
        ui::shop::shop_popups::install();
        mini_shop_popups::install();
        // Error messages are recorded instead of shown. The action that should follow one is kept
        // too, so a test can run it at the moment it chooses.
        logic::Session::getInstance().set_error_popup([this](const std::string& in_text, std::function<void()> in_then) {
            errors_.push_back(in_text);
            error_then_ = std::move(in_then);
        });
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body.
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui_test::built_art art;
        art.unpack(root_, {"images/mini_shop/mini_shop.xml", "images/mini_shop/mini_shop.png", "images/shop/shop.xml",
                           "images/shop/shop.png", "images/popups/help/img/item/item_thunder.jpg",
                           "images/overview_img/item/thunder.png"});
        // Registered by name in the shared registry. TearDown has to remove the same names.
        for (const char* name : {"common", "outgame"}) art.register_atlas(name);
    }
    void TearDown() override {
        // The popups go first, while the atlases they draw from are still registered.
        popups().remove_item(popup_enums::POPUP_ITEM_SHOP);
        popups().remove_item(popup_enums::POPUP_SHOP);
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        popup_fixture::TearDown();
    }

    // Showing is only a request; the popup reaches its layer some frames later, so this waits for
    // it. A failed wait is reported but does not stop the test, and the result may then be null.
    std::shared_ptr<mini_shop> open(std::uint32_t in_item) {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_ITEM_SHOP, rt::payload(in_item)));
        EXPECT_TRUE(until_shown<mini_shop>([this] { return shown(); }));
        return shown();
    }
    // Looks on the layer afresh each time, so an empty result means the shop has gone even if a
    // test still holds a pointer to it.
    std::shared_ptr<mini_shop> shown() {
        return on_layer<mini_shop>(common_lib::layer::layer_enum::LAYER_POPUP_ITEM_SHOP);
    }
    // Two frames let the effects of the tap happen before the caller checks them.
    void tap(const rt::display_object& in_object) {
        tap_on(in_object);
        frames(2);
    }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }

    std::vector<std::string> errors_;
    std::function<void()> error_then_;
};

TEST_F(mini_shop_test, the_thunder_shows_its_name_help_and_three_packs) {
    auto popup = open(item_enum::ITEM_THUNDER);
    ASSERT_TRUE(popup);
    EXPECT_EQ(logic::item::item_info_manager::getInstance().get_name(item_enum::ITEM_THUNDER), popup->title()->text());
    const auto* help = logic::help::help_info_manager::getInstance().get_data(
        logic::help::help_enum::convert_item_type(item_enum::ITEM_THUNDER));
    ASSERT_TRUE(help);
    EXPECT_EQ(help->desc(), popup->description()->text());
    const auto& cards = popup->cards()->cards();
    // The third pack costs as much as eight single ones and carries a bonus of two, so its card
    // counts 8 + 2 = 10.
    const char* counts[] = {"1개", "3개", "10개"};
    const char* prices[] = {"1,000", "3,000", "8,000"};
    for (std::uint32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(goods_id{50 + k}, cards[k]->goods_index());
        EXPECT_EQ(counts[k], cards[k]->count_text()->text()) << "the count keeps the built-in bonus";
        EXPECT_EQ(prices[k], cards[k]->price()->price_text()->text());
        EXPECT_EQ(shop_enum::PAY_TYPE_GOLD, cards[k]->price()->pay_type());
    }
    EXPECT_FALSE(cards[0]->bonus_badge()->visible());
    EXPECT_TRUE(cards[2]->bonus_badge()->visible());
    EXPECT_EQ("+2", cards[2]->bonus_badge()->text_field()->text());
    // The pictures arrive some frames after the popup itself, so they are waited for and not
    // checked at once.
    EXPECT_TRUE(frames_until([&] { return popup->overview() && cards[0]->picture() && cards[2]->picture(); }))
        << "the help picture and the item's picture on every card";
}

// A shortage leaves the mini shop open beneath the shop's gold tab.
TEST_F(mini_shop_test, a_card_the_player_cannot_pay_opens_the_shortage_then_the_gold_tab) {
    // One short of the 1,000 the first card costs, the closest amount that must still be refused.
    user().set_gold(999);
    auto popup = open(item_enum::ITEM_THUNDER);
    tap(*popup->cards()->cards()[0]->card_button());
    ASSERT_EQ(1u, errors_.size());
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_NOT_ENOUGH_MONEY), errors_[0]);
    ASSERT_TRUE(error_then_);
    // Runs the kept action by hand, which opens the full shop at its gold tab.
    error_then_();
    auto shop = on_layer<ui::shop::shop>(common_lib::layer::layer_enum::LAYER_POPUP_SHOP);
    ASSERT_TRUE(until_shown<ui::shop::shop>([&] { return on_layer<ui::shop::shop>(common_lib::layer::layer_enum::LAYER_POPUP_SHOP); }));
    // Looked up again, because the first look may have come before the shop reached its layer.
    shop = on_layer<ui::shop::shop>(common_lib::layer::layer_enum::LAYER_POPUP_SHOP);
    EXPECT_EQ(shop->get_shop_list(shop_enum::TAB_GOLD), shop->selected_list());
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_ITEM_SHOP));
    EXPECT_EQ(999, user().gold());
}

// A sale halves the price the card shows; the test and the charge use
// that price, one tap buys with no question and the mini shop goes.
TEST_F(mini_shop_test, a_sale_price_is_shown_tested_and_charged) {
    // A sale of 50 on the second pack turns 3,000 into 1,500. It is pushed before the popup opens,
    // so the card is built with the sale in force.
    logic::event::event_manager::getInstance().push(std::make_shared<logic::event::event_data>(
        to_number(shop_enum::TYPE_THUNDER2), shop_enum::PROMOTION_TYPE_SALE, 50, 0, 600));
    std::vector<std::uint32_t> bought;
    using logic::shop::shop_connect_manager;
    // The subscription is kept in a variable so that it lasts for the whole test.
    auto bought_sub = shop_connect_manager::getInstance().on<shop_connect_manager::buy_item_event>(
        [&bought](const shop_connect_manager::buy_item_event& in_event) { bought.push_back(in_event.type); });
    auto& items = logic::item::item_info_manager::getInstance();
    // The item count is shared state, so the purchase is checked as a difference of 3 from what
    // was held before.
    const std::uint32_t held = items.get_count(item_enum::ITEM_THUNDER);
    user().set_gold(1499);
    auto popup = open(item_enum::ITEM_THUNDER);
    const auto card = popup->cards()->cards()[1];
    EXPECT_TRUE(card->price()->strike()->visible());
    EXPECT_EQ("3,000", card->price()->price_text()->text());
    EXPECT_EQ("1,500", card->price()->sale_badge()->text_field()->text());
    tap(*card->card_button());
    EXPECT_EQ(1u, errors_.size()) << "one gold short of the sale price";
    EXPECT_TRUE(bought.empty());

    user().set_gold(1500);
    // The same open card is tapped again with exactly 1,500. Testing or charging the full 3,000
    // could not leave a balance of 0 here.
    tap(*card->card_button());
    EXPECT_EQ(0, user().gold()) << "charged the price shown";
    EXPECT_EQ(held + 3, items.get_count(item_enum::ITEM_THUNDER));
    EXPECT_EQ(std::vector<std::uint32_t>{item_enum::ITEM_THUNDER}, bought);
    // The popup variable still holds the object, so its removal is judged by the layer. It takes
    // some frames, hence the wait.
    EXPECT_TRUE(frames_until([&] { return !shown(); })) << "gone before the purchase";
}

TEST_F(mini_shop_test, only_the_close_button_closes_it_and_it_goes) {
    auto popup = open(item_enum::ITEM_THUNDER);
    tap_outside();
    // Long enough for a closing popup to have begun to go, so still being shown means the outside
    // tap was ignored.
    frames(40);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_ITEM_SHOP));
    const auto close = popup->close_button();
    // The test gives up its own hold on the popup and keeps just the button it needs for the tap,
    // so the shop closes without a reference from here.
    popup.reset();
    tap(*close);
    EXPECT_TRUE(frames_until([&] { return !shown(); }));
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_ITEM_SHOP));
}

TEST_F(mini_shop_test, the_thunder_packs_look_finished) {
    logic::event::event_manager::getInstance().push(std::make_shared<logic::event::event_data>(
        to_number(shop_enum::TYPE_THUNDER2), shop_enum::PROMOTION_TYPE_SALE, 50, 0, 600));
    auto popup = open(item_enum::ITEM_THUNDER);
    ASSERT_TRUE(frames_until([&] { return popup->overview() && popup->cards()->cards()[2]->picture(); }));
    frames(10);
    // The picture is saved for a person to look at; nothing is compared. The waits above make sure
    // that the help picture and the last card's picture are in it.
    kolu_test::save_screenshot(phone_.app().screenshot(), "mini_shop.png");
}

}  // namespace
}  // namespace ui::mini_shop
