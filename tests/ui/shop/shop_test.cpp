// The shop drawn from the atlases the asset build made and opened as the
// game opens it, through show_shop: its tabs, the cards' amounts, prices
// and promotions, the buy question and the ruby test at the price in
// force, and how it opens and closes. The picture it leaves beside the
// build is for looking at the look.
#include "ui/shop/shop.h"

#include <gtest/gtest.h>

#include <deque>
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
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/heart/heart_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/shop/package_enum.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/package_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_data.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/shop/confirm_list.h"
#include "ui/shop/shop_popups.h"

namespace ui::shop {
namespace {

namespace fs = std::filesystem;
using logic::shop::goods_id;
using logic::shop::shop_enum;
using ui::popup::gpu::popup_enums;

// Runs a real shop inside the popup fixture and records what leaves it. The factory hook notes
// each shop made, the session's error hook collects messages in errors_ instead of showing them,
// and promote() feeds the event manager that prices and amounts are worked out from. A typical
// case promotes, calls open(), taps a card and then reads the user's balance or errors_.
class shop_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        ui::popup::gpu::popup_manager::install_hooks();
        shop_popups::install();
        // The factory hands the shop to the popup manager and the fixture keeps a weak pointer, so
        // the fixture doesn't prolong the shop's life and a case can see it being destroyed.
        ui::popup::gpu::popup_factory::getInstance().add_kind(popup_enums::POPUP_SHOP, [this] {
            auto made = std::make_shared<shop>();
            made_shop_ = made;
            ++shops_made_;
            return made;
        });
        // The follow-up action is stored, not run. A case that wants what happens after the
        // message is dismissed calls error_then_ itself.
        logic::Session::getInstance().set_error_popup([this](const std::string& in_text, std::function<void()> in_then) {
            errors_.push_back(in_text);
            error_then_ = std::move(in_then);
        });
        // A failed ASSERT here makes googletest skip the test body, so no case runs without its
        // font; TearDown() still runs.
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui_test::built_art art;
        art.unpack(root_, {"images/shop/shop.xml", "images/shop/shop.png"});
        for (const char* name : {"common", "outgame"}) art.register_atlas(name);
    }
    void TearDown() override {
        // The popups go before the atlases whose pictures they draw.
        popups().remove_item(popup_enums::POPUP_SHOP);
        popups().remove_item(popup_enums::POPUP_COMMON_CONFIRM);
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        popup_fixture::TearDown();
    }

    // Asks for the shop the way the game does, waits until the factory has made it and it is
    // visible, then lets the pop-in play out so that taps land on a shop at rest. If it doesn't
    // appear the result is null, hence the ASSERT_TRUE(popup) in callers. The returned pointer
    // owns a share of the shop and keeps it alive while held.
    std::shared_ptr<shop> open(std::uint32_t in_tab) {
        EXPECT_TRUE(logic::shop::shop_manager::getInstance().show_shop(in_tab));
        frames_until([&] { return made_shop_.lock() && made_shop_.lock()->visible(); });
        frames(40);  // popped in
        return made_shop_.lock();
    }
    // The two frames after the tap give the shop time to act on it before the case looks at the
    // result.
    void tap(const rt::display_object& in_object) {
        tap_on(in_object);
        frames(2);
    }
    // The goods must have a row on the given tab. The row belongs to the shop, so the caller keeps
    // its popup pointer for as long as it uses the reference.
    static const shop_item& row(const shop& in_shop, std::uint32_t in_tab, std::uint32_t in_goods) {
        const shop_item* found = in_shop.get_shop_list(in_tab)->row_of(goods_id{in_goods});
        EXPECT_TRUE(found) << in_goods;
        return *found;
    }
    // in_goods names a single item or a whole tab, such as TYPE_SHOP_RUBY_ALL. in_value is a
    // percentage for both kinds used here: PROMOTION_TYPE_SALE lowers the price,
    // PROMOTION_TYPE_ADD raises the amount.
    static void promote(std::uint32_t in_goods, std::uint32_t in_kind, std::uint32_t in_value, double in_seconds) {
        logic::event::event_manager::getInstance().push(
            std::make_shared<logic::event::event_data>(in_goods, in_kind, in_value, 0, in_seconds));
    }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }

    // The tabs offer packages, which are priced in real money.
    kolu_test::game_settings selling_{kolu_test::with_real_money_sales(DESKTOP_BUILD)};
    std::weak_ptr<shop> made_shop_;
    int shops_made_ = 0;
    std::vector<std::string> errors_;
    std::function<void()> error_then_;
};

// The popup is built once. A later show_shop() reaches the same shop and switches its tab, so the
// pop-in doesn't play again and shops_made_ stays at 1.
TEST_F(shop_test, opens_on_the_asked_tab_and_a_later_show_only_changes_the_tab) {
    auto popup = open(shop_enum::TAB_HEART);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->get_shop_list(shop_enum::TAB_HEART), popup->selected_list());
    EXPECT_TRUE(popup->tabs()->tab(shop_enum::TAB_HEART)->is_selected());
    EXPECT_EQ(6u, popup->selected_list()->rows().size());
    EXPECT_FALSE(popup->get_shop_list(shop_enum::TAB_GOLD)->visible());

    EXPECT_TRUE(logic::shop::shop_manager::getInstance().show_shop(shop_enum::TAB_RUBY));
    EXPECT_EQ(0u, popup->tween_state()) << "no second pop-in";
    EXPECT_EQ(popup->get_shop_list(shop_enum::TAB_RUBY), popup->selected_list());
    EXPECT_FALSE(popup->get_shop_list(shop_enum::TAB_HEART)->visible());
    EXPECT_TRUE(popup->tabs()->tab(shop_enum::TAB_RUBY)->is_selected());
    EXPECT_FALSE(popup->tabs()->tab(shop_enum::TAB_HEART)->is_selected());
    // select_tab() returns false both for the tab already showing and for a number that has no
    // tab.
    EXPECT_FALSE(popup->select_tab(shop_enum::TAB_RUBY)) << "already showing";
    EXPECT_FALSE(popup->select_tab(7));

    tap(*popup->tabs()->tab(shop_enum::TAB_GOLD)->button());
    EXPECT_EQ(popup->get_shop_list(shop_enum::TAB_GOLD), popup->selected_list());
    EXPECT_EQ(1, shops_made_);
}

// Every entry into a tab offers its package while it can be bought: the
// heart package on hearts, the first-purchase package on gold and rubies.
TEST_F(shop_test, entering_a_tab_offers_its_package) {
    // With use_kind() these popups write to the log when shown, each line starting with the kind's
    // number: 95 for the heart package, 52 for the first purchase and, further down, 53 for VIP.
    use_kind(popup_enums::POPUP_PACKAGE_HEART);
    use_kind(popup_enums::POPUP_PACKAGE_FIRST);
    auto popup = open(shop_enum::TAB_HEART);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(frames_until([&] { return logged("95 show -"); })) << "the heart package with the heart tab";
    // Each offer is taken away before the next tab is entered, so it is not still up when the
    // following one is due.
    popups().remove_item(popup_enums::POPUP_PACKAGE_HEART);
    popup->select_tab(shop_enum::TAB_GOLD);
    EXPECT_TRUE(frames_until([&] { return logged("52 show -"); })) << "the first-purchase package with gold";
    popups().remove_item(popup_enums::POPUP_PACKAGE_FIRST);
    // The log already holds a "52 show -" from the gold tab. Without clearing it the next wait
    // would succeed at once and prove nothing about the ruby tab.
    log_.events.clear();
    popup->select_tab(shop_enum::TAB_RUBY);
    EXPECT_TRUE(frames_until([&] { return logged("52 show -"); })) << "again at every entry";
    popups().remove_item(popup_enums::POPUP_PACKAGE_FIRST);

    // Bought, the first-purchase package gives way to the VIP one; with both
    // bought a tab offers nothing.
    use_kind(popup_enums::POPUP_PACKAGE_VIP);
    auto& offers = logic::shop::package_info::package_info_manager::getInstance();
    offers.add_purchase_count_using_goods_type(goods_id{shop_enum::TYPE_PACKAGE_FIRST});
    log_.events.clear();
    popup->select_tab(shop_enum::TAB_GOLD);
    EXPECT_TRUE(frames_until([&] { return logged("53 show -"); }));
    EXPECT_FALSE(logged("52 show -"));
    popups().remove_item(popup_enums::POPUP_PACKAGE_VIP);
    offers.add_purchase_count_using_goods_type(goods_id{shop_enum::TYPE_PACKAGE_VIP});
    log_.events.clear();
    popup->select_tab(shop_enum::TAB_RUBY);
    // An offer that must not come can't be waited for, so 30 frames pass to give a wrong one time
    // to show up.
    frames(30);
    EXPECT_FALSE(logged("52 show -") || logged("53 show -"));
}

// The tab's offer is shown at once, past the offer queue: an offer waiting
// there stays queued for the map, and nothing asks the arrival chain to go on.
TEST_F(shop_test, a_tab_shows_its_offer_itself_and_leaves_the_offer_queue_alone) {
    use_kind(popup_enums::POPUP_PACKAGE_HEART);
    auto& queue = logic::shop::package_manager::getInstance();
    // Puts an offer in the queue before the shop opens, so the check below can tell a tab that
    // shows its own package from one that takes the next in the queue.
    queue.push_show_ready_queue(logic::shop::package_enum::TYPE_ITEM);
    int resumes = 0;
    auto heard = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ, [&](rt::event&) { ++resumes; });
    ASSERT_TRUE(open(shop_enum::TAB_HEART));
    EXPECT_TRUE(frames_until([&] { return logged("95 show -"); }));
    // The queue still holds exactly the one entry: the heart package was neither added to it nor
    // shown in place of the item package.
    EXPECT_EQ(std::deque<std::int32_t>{logic::shop::package_enum::TYPE_ITEM}, queue.show_ready_queue());
    EXPECT_EQ(0, resumes);
}

// A program that cannot take real money (a release build's) makes no offer
// priced in it: no tab offers a package, nor does the login or the map's
// after-run check; a ruby card says why on a tap. The same shop sells for
// gold and rubies.
class shop_without_real_money_test : public shop_test {
protected:
    // Constructed after the base class's selling_, so this setting is the one in force when
    // SetUp() and the test body run.
    kolu_test::game_settings not_selling_{R"({"build_mode": "local", "sells_for_real_money": false})"};
};

TEST_F(shop_without_real_money_test, offers_no_package_and_its_ruby_cards_say_why) {
    for (unsigned kind : {popup_enums::POPUP_PACKAGE_HEART, popup_enums::POPUP_PACKAGE_FIRST,
                          popup_enums::POPUP_PACKAGE_VIP, popup_enums::POPUP_PACKAGE_ITEM})
        use_kind(kind);
    auto& packages = logic::shop::package_manager::getInstance();
    using logic::shop::package_enum;
    // Goes through the package types one by one, the card packages included, since the login check
    // and the tabs depend on the same question.
    for (std::int32_t offer : {package_enum::TYPE_HEART, package_enum::TYPE_FIRST, package_enum::TYPE_VIP,
                               package_enum::TYPE_ITEM, package_enum::TYPE_CARD_NORMAL,
                               package_enum::TYPE_CARD_PREMIUM})
        EXPECT_FALSE(packages.is_enable_purchase(offer)) << offer;
    EXPECT_FALSE(packages.check_show_popup_when_login());
    EXPECT_TRUE(packages.show_ready_queue().empty());

    auto popup = open(shop_enum::TAB_HEART);
    ASSERT_TRUE(popup);
    popup->select_tab(shop_enum::TAB_GOLD);
    popup->select_tab(shop_enum::TAB_RUBY);
    // Time for an offer from any of the three tabs to appear before its absence is checked.
    frames(30);
    EXPECT_FALSE(logged("95 show -") || logged("52 show -") || logged("53 show -")) << "no offer on any tab";
    const shop_item& ruby3 = row(*popup, shop_enum::TAB_RUBY, 22);
    // The tap ends in a message rather than a purchase. Comparing the whole vector also proves
    // that entering the tabs raised no message of its own.
    tap(*ruby3.buy_button()->face());
    EXPECT_EQ(std::vector<std::string>{text(logic::lang::lang_enum::TXT_CASH_PURCHASE_UNAVAILABLE)}, errors_);

    // Where it sells, the offers come back.
    kolu_test::game_settings selling{kolu_test::with_real_money_sales(DESKTOP_BUILD)};
    EXPECT_TRUE(packages.is_enable_purchase(package_enum::TYPE_FIRST));
}

TEST_F(shop_test, the_last_show_during_the_build_picks_the_tab) {
    // No frame runs between these two requests and the one inside open(), so all three arrive
    // before the shop is on screen. The gold request came first and must not win.
    auto& shop_link = logic::shop::shop_manager::getInstance();
    EXPECT_TRUE(shop_link.show_shop(shop_enum::TAB_GOLD));
    EXPECT_TRUE(shop_link.show_shop(shop_enum::TAB_RUBY));
    auto popup = open(shop_enum::TAB_RUBY);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->get_shop_list(shop_enum::TAB_RUBY), popup->selected_list());
}

// Amounts read without the built-in bonus, which the badge shows; a
// running bonus shows the amount it gives and its percent.
TEST_F(shop_test, a_card_shows_its_amount_bonus_and_price) {
    auto popup = open(shop_enum::TAB_RUBY);
    // Goods 22 gives 50 rubies and 2 more built in. The card reads 50 and the badge +2, so the
    // extra isn't counted twice in what the player sees.
    const shop_item& ruby3 = row(*popup, shop_enum::TAB_RUBY, 22);
    EXPECT_EQ("50", ruby3.amount_text()->text());
    EXPECT_TRUE(ruby3.bonus_badge()->visible());
    EXPECT_EQ("+2", ruby3.bonus_badge()->text_field()->text());
    EXPECT_EQ(shop_enum::PAY_TYPE_CASH, ruby3.buy_button()->price()->pay_type());
    EXPECT_EQ("10", ruby3.buy_button()->price()->price_text()->text());
    EXPECT_FALSE(row(*popup, shop_enum::TAB_RUBY, 20).bonus_badge()->visible()) << "no built-in bonus";

    promote(to_number(shop_enum::TYPE_SHOP_RUBY_ALL), shop_enum::PROMOTION_TYPE_ADD, 10, 600);
    // Leaving the ruby tab and coming back brings its cards up to date with the new promotion. The
    // rows are updated in place, so ruby3 still refers to the right card.
    tap(*popup->tabs()->tab(shop_enum::TAB_GOLD)->button());
    tap(*popup->tabs()->tab(shop_enum::TAB_RUBY)->button());
    // A tenth on top of 50 alone would be 55. The card reads 57, so the built-in 2 is part of the
    // amount once the badge has switched from +2 to +10%.
    EXPECT_EQ("57", ruby3.amount_text()->text());
    EXPECT_EQ("+10%", ruby3.bonus_badge()->text_field()->text());

    popup->select_tab(shop_enum::TAB_GOLD);
    EXPECT_EQ("200,000", row(*popup, shop_enum::TAB_GOLD, 15).amount_text()->text()) << "grouped by thousands";
}

// The question names the amount; the test and the charge use the price
// in force, so a sale lets the player buy with as many rubies as it shows.
TEST_F(shop_test, a_heart_buy_asks_then_tests_the_rubies_at_the_price_in_force) {
    // Half off a price of 30 makes 15. The card keeps 30 as its price text with a strike through
    // it and puts 15 on the sale badge.
    promote(to_number(shop_enum::TYPE_HEART2), shop_enum::PROMOTION_TYPE_SALE, 50, 600);
    auto popup = open(shop_enum::TAB_HEART);
    const shop_item& heart2 = row(*popup, shop_enum::TAB_HEART, 3);
    const auto& price = heart2.buy_button()->price();
    EXPECT_EQ("30", price->price_text()->text());
    ASSERT_TRUE(price->strike());
    EXPECT_TRUE(price->strike()->visible());
    EXPECT_TRUE(price->sale_badge()->visible());
    EXPECT_EQ("15", price->sale_badge()->text_field()->text());
    // The neighbouring card has no promotion, which shows that the sale is bound to its own goods
    // and not to the tab.
    EXPECT_FALSE(row(*popup, shop_enum::TAB_HEART, 2).buy_button()->price()->strike()->visible());

    // One ruby below the sale price of 15. The question still comes up, as the balance is tested
    // when the player confirms, not when the card is tapped.
    user().set_ruby(14);
    tap(*heart2.buy_button()->face());
    ASSERT_TRUE(confirm_shown());
    EXPECT_EQ(logic::lang::lang_format::fill(text(logic::lang::lang_enum::TXT_BUY_HEART_CONFIRM), {"10"}),
              confirm_popup()->message()->text());
    tap(*confirm_popup()->action_button());
    ASSERT_EQ(1u, errors_.size()) << "one ruby short of the sale price";
    EXPECT_EQ(text(logic::lang::lang_enum::TXT_NOT_ENOUGH_RUBY), errors_[0]);
    ASSERT_TRUE(error_then_);
    // Stands for the player dismissing the message. The follow-up moves the shop to the ruby tab
    // and charges nothing, so the balance is still 14.
    error_then_();
    EXPECT_EQ(popup->get_shop_list(shop_enum::TAB_RUBY), popup->selected_list()) << "the shortage leads to rubies";
    EXPECT_EQ(14, user().ruby());

    popup->select_tab(shop_enum::TAB_HEART);
    // Exactly 15 must be enough. A test against the full price of 30 would refuse it, and a charge
    // of 30 could not end at 0.
    user().set_ruby(15);
    // Read just before the purchase, because the check is on the 10 hearts gained and not on a
    // fixed total.
    const std::uint32_t hearts = logic::heart::heart_manager::getInstance().heart();
    frames(40);
    tap(*heart2.buy_button()->face());
    ASSERT_TRUE(confirm_shown());
    tap(*confirm_popup()->action_button());
    EXPECT_EQ(0, user().ruby()) << "exactly the sale price buys, and is charged";
    EXPECT_EQ(hearts + 10, logic::heart::heart_manager::getInstance().heart());
    EXPECT_TRUE(popup->visible()) << "the shop stays open";
}

// A bonus promotion on gold: the card, the question and the booking name
// one amount, the one the bonus gives.
TEST_F(shop_test, a_gold_bonus_is_one_amount_on_the_card_in_the_question_and_in_the_booking) {
    // The promotion covers the whole gold tab at 50 percent: 4,000 gold and half as much again is
    // the 6,000 checked in each place below.
    promote(to_number(shop_enum::TYPE_SHOP_GOLD_ALL), shop_enum::PROMOTION_TYPE_ADD, 50, 600);
    auto popup = open(shop_enum::TAB_GOLD);
    const shop_item& gold1 = row(*popup, shop_enum::TAB_GOLD, to_number(shop_enum::TYPE_GOLD1));
    EXPECT_EQ("6,000", gold1.amount_text()->text());
    EXPECT_EQ("+50%", gold1.bonus_badge()->text_field()->text());

    user().set_ruby(15);
    user().set_gold(100);
    tap(*gold1.buy_button()->face());
    ASSERT_TRUE(confirm_shown());
    EXPECT_EQ(logic::lang::lang_format::fill(text(logic::lang::lang_enum::TXT_BUY_GOLD_CONFIRM), {"6,000"}),
              confirm_popup()->message()->text());
    kolu_test::save_screenshot(phone_.app().screenshot(), "shop_gold_bonus_question.png");
    tap(*confirm_popup()->action_button());
    EXPECT_EQ(0, user().ruby());
    // 100 gold held before plus the 6,000 named. Booking the amount without the bonus would give
    // 4,100.
    EXPECT_EQ(6100, user().gold()) << "the amount the card and the question named";
    // The confirmation of a purchase arrives through the same session hook as errors do, so
    // errors_ holds the success message here.
    ASSERT_EQ(1u, errors_.size());
    EXPECT_EQ(logic::lang::lang_format::fill(text(logic::lang::lang_enum::TXT_BOUGHT_GOLD), {"6,000"}), errors_[0]);

    // The same for hearts: the question names the hearts the bonus gives.
    promote(to_number(shop_enum::TYPE_SHOP_HEART_ALL), shop_enum::PROMOTION_TYPE_ADD, 10, 600);
    popup->select_tab(shop_enum::TAB_HEART);
    frames(2);
    const shop_item& heart1 = row(*popup, shop_enum::TAB_HEART, to_number(shop_enum::TYPE_HEART1));
    // 5 times 1.1 is 5.5. The question below must show the same rounded 6, so both have to round
    // alike.
    EXPECT_EQ("6", heart1.amount_text()->text()) << "5 hearts and a tenth, halves up";
    frames(40);
    tap(*heart1.buy_button()->face());
    ASSERT_TRUE(confirm_shown());
    EXPECT_EQ(logic::lang::lang_format::fill(text(logic::lang::lang_enum::TXT_BUY_HEART_CONFIRM), {"6"}),
              confirm_popup()->message()->text());
}

TEST_F(shop_test, only_the_close_button_closes_it_once_and_the_map_goes_on) {
    int resumed = 0;
    auto resume = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ, [&resumed](rt::event&) { ++resumed; });
    auto popup = open(shop_enum::TAB_GOLD);
    tap_outside();
    frames(40);
    EXPECT_TRUE(popup->visible());
    // The button is fetched while the shop can still be asked for it. The case then gives up its
    // own share of the shop, without which made_shop_ could not expire.
    const auto close = popup->close_button();
    popup.reset();
    tap(*close);
    // The second tap lands while the shop is already closing. It must not send the resume event
    // again, which the count of 1 below verifies.
    tap(*close);
    frames_until([&] { return made_shop_.expired(); });
    EXPECT_TRUE(made_shop_.expired()) << "removed once hidden";
    EXPECT_EQ(1, resumed);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_SHOP));
}

// Sets up a discounted heart card and then the ruby tab, and saves both screens for a person to
// look at; nothing here checks the pictures themselves.
TEST_F(shop_test, the_heart_tab_looks_finished) {
    promote(to_number(shop_enum::TYPE_HEART3), shop_enum::PROMOTION_TYPE_SALE, 20, 600);
    auto popup = open(shop_enum::TAB_HEART);
    ASSERT_TRUE(popup);
    frames(10);
    kolu_test::save_screenshot(phone_.app().screenshot(), "shop_hearts.png");
    popup->select_tab(shop_enum::TAB_RUBY);
    frames(2);
    kolu_test::save_screenshot(phone_.app().screenshot(), "shop_rubies.png");
}

}  // namespace
}  // namespace ui::shop
