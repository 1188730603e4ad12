// The package offer popups drawn from the pictures the asset build made and
// opened by the offer queue: the price, the close question, one offer after
// another, the buy widget, and an offer whose picture is missing.
#include "ui/popups/package_first/package_popup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/shop/package_enum.h"
#include "logic/shop/package_manager.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/world/world_manager.h"
#include "runtime/display/asset_registry.h"
#include "runtime/text/fonts.h"
#include "support/game_settings.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/package_first/package_popups.h"
#include "ui/popups/package_vip/package_vip.h"

namespace ui::popups::package_first {
namespace {

namespace fs = std::filesystem;
using logic::lang::lang_enum;
using logic::shop::package_enum;
using ui::popup::gpu::popup_enums;

class package_popup_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        package_popups::install();
        // The offer queue and the shop open their popups through the game manager.
        ui::popup::gpu::popup_manager::install_hooks();
        logic::Session::getInstance().set_error_popup([this](const std::string& in_text, std::function<void()>) {
            errors_.push_back(in_text);
        });
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/package_vip/bg.png", "images/popups/package_heart/bg.png",
                           "images/popups/package_item/bg.png"});
        for (const char* name : {"common", "outgame"}) art.register_atlas(name);
        auto& bus = logic::game::game_bus::getInstance();
        resume_sub_ = bus.add_listener(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ,
                                       [this](rt::event&) { ++resumes_; });
        buy_sub_ = bus.add_listener(logic::game::game_enum::EVENT_BUY_CASH_ITEM, [this](rt::event& in_event) {
            bought_.push_back(in_event.data["data"]["product_type"].as_uint(0));
        });
    }
    void TearDown() override {
        for (const unsigned kind : KINDS) popups().remove_item(kind);
        popups().remove_item(popup_enums::POPUP_COMMON);
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        popup_fixture::TearDown();
    }

    static constexpr unsigned KINDS[] = {52, 53, 93, 94, 95, 96};

    // The offer popup on the top layer, once popped in.
    std::shared_ptr<package_popup> shown() {
        std::shared_ptr<package_popup> found;
        frames_until([&] {
            found = on_layer<package_popup>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
            return found && found->visible() && 0 == found->tween_state();
        });
        return found && found->visible() ? found : nullptr;
    }
    // Queues the offers and shows the first, as the offer checks do.
    static void queue(std::initializer_list<std::int32_t> in_types) {
        auto& packages = logic::shop::package_manager::getInstance();
        for (const std::int32_t type : in_types) packages.push_show_ready_queue(type);
        packages.show_popup_using_ready_queue();
    }
    void tap(const rt::display_object& in_object) {
        tap_on(in_object);
        frames(2);
    }
    // Closes the offer through its question's OK.
    void close(const package_popup& in_popup) {
        tap(*in_popup.close_button());
        ASSERT_TRUE(message_shown());
        tap(*message_popup()->button_of(ui::popups::common::common_popup::BTN_OK));
        frames(40);
    }
    static std::string catalogue_price(logic::shop::goods_id in_goods) {
        return logic::game::UserCurrency::thousandsSeperate(
            logic::shop::shop_item_data_manager::getInstance().get_cost(in_goods));
    }

    std::vector<std::string> errors_;
    std::vector<std::uint64_t> bought_;
    int resumes_ = 0;
    rt::subscription resume_sub_;
    rt::subscription buy_sub_;
};

TEST_F(package_popup_test, an_offer_shows_its_picture_caption_and_catalogue_price_and_ignores_the_backdrop) {
    queue({package_enum::TYPE_VIP});
    auto popup = shown();
    ASSERT_NE(popup, nullptr);
    auto vip = std::dynamic_pointer_cast<package_vip::package_vip>(popup);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(text(lang_enum::TXT_BUY_ONLY), popup->txt_desc()->text());
    EXPECT_EQ(text(lang_enum::TXT_VIP_TAKE), vip->txt_buff_title()->text());
    EXPECT_EQ(text(lang_enum::TXT_VIP_EFFECT), vip->txt_buff_desc()->text());
    EXPECT_EQ(catalogue_price(logic::shop::shop_enum::TYPE_PACKAGE_VIP), popup->buy_button()->txt_cost()->text());
    EXPECT_EQ(package_popup::WIDTH, popup->group()->width());
    kolu_test::save_screenshot(phone_.app().screenshot(), "package_offer.png");

    tap_outside();
    frames(40);
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(0, resumes_);
}

TEST_F(package_popup_test, cancel_keeps_the_offer_and_each_close_brings_the_next_queued_offer_then_the_chain) {
    queue({package_enum::TYPE_HEART, package_enum::TYPE_ITEM});
    auto first = shown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(package_enum::TYPE_HEART, first->offer_type());
    // The second is built only once the first has gone.
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_PACKAGE_ITEM));

    tap(*first->close_button());
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_PACKAGE_CLOSE_CONFIRM), message_popup()->message()->text());
    tap(*first->close_button());  // the question is already open
    expect_no_left_yes_right();
    tap(*message_popup()->button_of(ui::popups::common::common_popup::BTN_CANCEL));
    frames(40);
    EXPECT_TRUE(first->visible());
    EXPECT_FALSE(first->is_close_in_progress());

    close(*first);
    auto second = shown();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(package_enum::TYPE_ITEM, second->offer_type());
    EXPECT_EQ(0, resumes_);
    close(*second);
    frames(20);
    EXPECT_EQ(nullptr, on_layer<package_popup>(common_lib::layer::layer_enum::LAYER_POPUP_TOP));
    EXPECT_EQ(1, resumes_);
}

TEST_F(package_popup_test, an_offer_opened_directly_still_resumes_the_chain_when_closed) {
    ASSERT_TRUE(popups().show(popup_enums::POPUP_PACKAGE_HEART));
    auto popup = shown();
    ASSERT_NE(popup, nullptr);
    close(*popup);
    EXPECT_EQ(1, resumes_);
}

// A program that ends with an offer open ends the player's objects first
// and lets the screen, and the offer on it, go afterwards: the offer then
// must not reach for the world map, which would be made anew for nobody.
TEST_F(package_popup_test, an_offer_still_open_when_the_program_ends_goes_without_the_world_map) {
    ASSERT_TRUE(popups().show(popup_enums::POPUP_PACKAGE_HEART));
    std::weak_ptr<package_popup> offer = shown();
    ASSERT_FALSE(offer.expired());
    common_lib::owner::end_all();
    offer.lock()->remove_from_parent();
    EXPECT_TRUE(offer.expired());
    EXPECT_FALSE(common_lib::owner::account().has<logic::world::world_manager>());
}

TEST_F(package_popup_test, an_offer_without_its_picture_is_skipped_for_the_next_one) {
    // The first-purchase picture was not unpacked.
    queue({package_enum::TYPE_FIRST, package_enum::TYPE_ITEM});
    auto popup = shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(package_enum::TYPE_ITEM, popup->offer_type());
    EXPECT_FALSE(circle_up());
    close(*popup);
    EXPECT_EQ(1, resumes_);
    queue({package_enum::TYPE_FIRST});
    frames(20);
    EXPECT_EQ(2, resumes_);
}

TEST_F(package_popup_test, the_buy_widget_buys_through_the_store_only_in_a_build_with_debug_tools) {
    // A desktop debug row: only a build with debug tools grants without a store
    // (and closes the offer at once); a shipped one refuses with the error popup.
    queue({package_enum::TYPE_HEART});
    auto desktop = shown();
    ASSERT_NE(desktop, nullptr);
    tap(*desktop->buy_button()->button());
    frames(40);
#ifdef KOLU_DEBUG_TOOLS
    EXPECT_TRUE(errors_.empty());
    EXPECT_FALSE(desktop->visible());
    EXPECT_FALSE(logic::shop::package_manager::getInstance().is_enable_purchase(package_enum::TYPE_HEART));
#else
    EXPECT_EQ(std::vector<std::string>{text(lang_enum::TXT_ERROR)}, errors_);
    EXPECT_TRUE(desktop->visible());
#endif
    popups().remove_item(popup_enums::POPUP_PACKAGE_HEART);

    // A phone build: with the debug tools the store takes the purchase and the
    // offer stays until it completes; a shipped program has no store to ask.
    errors_.clear();
    kolu_test::game_settings phone(R"({"build_mode": "release_mobile_android"})");
    conf::set_cdnurl(root_.string() + "/");
    queue({package_enum::TYPE_VIP});
    auto popup = shown();
    ASSERT_NE(popup, nullptr);
    tap(*popup->buy_button()->button());
#ifdef KOLU_DEBUG_TOOLS
    EXPECT_EQ(std::vector<std::uint64_t>{196}, bought_);
    EXPECT_TRUE(errors_.empty());
#else
    EXPECT_TRUE(bought_.empty());
    EXPECT_EQ(std::vector<std::string>{text(lang_enum::TXT_ERROR)}, errors_);
#endif
    frames(40);
    EXPECT_TRUE(popup->visible());
}

}  // namespace
}  // namespace ui::popups::package_first
