// The ticket roulette on the built art, offline: the first visit's 30
// tickets, the eight slots from the prize table, a paid spin that turns the
// wheel on the stepped clock, stops the prize under the pointer and opens
// the prize popup while the prize waits in the message box, the ruby
// question when tickets run short, and the free-spin mode the server's
// answers switch.
#include "ui/popups/ticket_shop/ticket_shop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "../built_art.h"
#include "../common/common_popup_fixture.h"
#include "common_lib/owner/owners.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_info_manager.h"
#include "logic/ticket_shop/connect_manager.h"
#include "logic/ticket_shop/local_data.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "runtime/io/store_commit.h"
#include "runtime/text/fonts.h"
#include "support/resource_dirs.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/ticket_shop_reward/ticket_shop_reward.h"

namespace ui::popups::ticket_shop {
namespace {

namespace fs = std::filesystem;
using logic::lang::lang_enum;
using logic::ticket_shop::connect_manager;
using ui::popup::gpu::popup_enums;
using ui::popups::ticket_shop_reward::ticket_shop_reward;

class ticket_shop_test : public ui_test::common_popup_fixture {
public:
    void SetUp() override {
        common_popup_fixture::SetUp();
        rt::file_roots::current().set_storage_dir(root_ / "storage");
        ui::popup::gpu::popup_manager::install_hooks();
        ticket_shop::install();
        ticket_shop_reward::install();
        ASSERT_TRUE(rt::fonts::current().register_pack_file(fs::path(KOLU_APP_DIR) / "font/nanum.pack"));
        ui_test::built_art art;
        art.unpack(root_, {"images/popups/ticket_shop/ticket_shop.xml", "images/popups/ticket_shop/ticket_shop.png",
                           "images/popups/coupon/coupon.xml", "images/popups/coupon/coupon.png",
                           "images/overview_img/reward/gold.png", "images/overview_img/reward/heart.png",
                           "images/overview_img/reward/ruby.png", "images/overview_img/reward/ticket.png",
                           "images/overview_img/reward/card.png", "images/overview_img/item/thunder.png",
                           "images/overview_img/item/firework.png"});
        for (const char* name : {"common", "outgame"}) art.register_atlas(name);
        ASSERT_TRUE(table().process_after_load(
            kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/ticket_shop.json"), false));
    }
    void TearDown() override {
        for (unsigned kind : {popup_enums::POPUP_TICKET_SHOP, popup_enums::POPUP_TICKET_SHOP_REWARD,
                              popup_enums::POPUP_COMMON, popup_enums::POPUP_COMMON_CONFIRM})
            popups().remove_item(kind);
        for (const char* name : {"common", "outgame"}) rt::asset_registry::main().remove_atlas(name);
        popup_fixture::TearDown();
    }

    std::shared_ptr<ticket_shop> open() {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_TICKET_SHOP));
        EXPECT_TRUE(until_shown<ticket_shop>([this] { return shown(); }));
        return shown();
    }
    std::shared_ptr<ticket_shop> shown() { return on_layer<ticket_shop>(common_lib::layer::layer_enum::LAYER_POPUP); }
    std::shared_ptr<ticket_shop_reward> prize() {
        return on_layer<ticket_shop_reward>(common_lib::layer::layer_enum::LAYER_POPUP_TOP);
    }
    void tap(const rt::display_object& in_object) {
        tap_on(in_object);
        frames(2);
    }
    // Closes the message popup on top with its button.
    void dismiss_message() {
        ASSERT_TRUE(message_shown());
        message_popup()->hide(false);
        frames(2);
    }
    static logic::ticket_shop::local_data& table() { return logic::ticket_shop::local_data::getInstance(); }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    static logic::message::message_manager& box() { return logic::message::message_manager::getInstance(); }
};

TEST_F(ticket_shop_test, the_first_visit_gives_30_tickets_and_fills_the_eight_slots) {
    auto roulette = open();
    ASSERT_TRUE(roulette);
    EXPECT_EQ(30, user().ticket());
    EXPECT_EQ("30", roulette->tickets()->count()->text());
    EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_TICKET_SHOP_ENTER_FIRST));
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_TICKET_SHOP_ENTER_FIRST), message_popup()->message()->text())
        << "not the not-enough message on the first visit";
    const auto& slots = roulette->wheel()->wheel()->slots();
    EXPECT_EQ("500\n" + logic::reward::reward_info_manager::getInstance().get_name_ticket_shop(0), slots[0]->label()->text());
    frames(5);
    for (const auto& slot : slots) EXPECT_TRUE(slot->picture()) << "every shipped prize has its picture";
    // Each name keeps within its slice where it stands, towards the middle:
    // a long one ("일반 뽑기권") breaks onto two lines instead.
    constexpr double SLICE_WIDTH = 92;
    for (const auto& slot : slots) {
        const auto& label = slot->label();
        EXPECT_LE(label->lines_box().width, SLICE_WIDTH + 1) << label->text();
        if (std::string::npos != label->text().find("뽑기권")) {
            EXPECT_LT(label->font_size() * 1.5, label->lines_box().height) << "two lines";
        }
    }
    EXPECT_FALSE(roulette->is_free_mode()) << "offline there is never a free pick";
    dismiss_message();
    kolu_test::save_screenshot(phone_.app().screenshot(), "roulette_wheel.png");
}

// A kill after any write of the first visit: the 30 tickets and the
// visit's mark reach the disk together, so the start after it pays them
// once, at that visit or at the next.
TEST_F(ticket_shop_test, the_first_visits_tickets_are_paid_once_whatever_write_a_kill_follows) {
    const auto restart = [] {
        rt::store_commit::set_step_gate({});
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        logic::user::save_data::getInstance().load();
        logic::help::save_data::getInstance().load();
    };
    const auto visit = [this] {
        auto roulette = open();
        ASSERT_TRUE(roulette);
        if (message_shown()) dismiss_message();
        roulette->hide(false);
        frames(2);
    };
    const auto start_afresh = [&] {
        restart();
        std::error_code none;
        for (const auto& entry : fs::directory_iterator(rt::file_roots::current().storage_dir(), none))
            if (entry.is_regular_file()) fs::remove(entry.path());
        restart();
    };
    start_afresh();
    std::size_t writes = 0;
    rt::store_commit::set_step_gate([&writes] { return ++writes, true; });
    ASSERT_NO_FATAL_FAILURE(visit());
    restart();
    ASSERT_EQ(30, user().ticket());
    ASSERT_LE(1u, writes);
    for (std::size_t written = 0; written < writes; ++written) {
        SCOPED_TRACE("killed after write " + std::to_string(written));
        start_afresh();
        std::size_t left = written;
        rt::store_commit::set_step_gate([&left] { return left > 0 && (--left, true); });
        ASSERT_NO_FATAL_FAILURE(visit());
        restart();
        ASSERT_NO_FATAL_FAILURE(visit());
        restart();
        EXPECT_EQ(30, user().ticket());
    }
    // The writes the kills refused are written now, so no later case finds
    // them standing unsaved.
    rt::local_store::retry_unsaved();
}

// A paid spin: charged and given before the wheel turns, the buttons dead
// for the three seconds, the prize under the pointer, the prize popup.
TEST_F(ticket_shop_test, a_spin_turns_the_wheel_to_the_prize_and_opens_the_prize_popup) {
    logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_TICKET_SHOP_ENTER_FIRST, true, false);
    user().set_ticket(10);
    rt::loop::current().rng().seed(7);
    auto roulette = open();
    std::int32_t picked = -99;
    rt::subscription sub = connect_manager::getInstance().on<connect_manager::pick_event>(
        [&](const connect_manager::pick_event& in_event) { picked = in_event.pick_index; });
    tap(*roulette->spin_button());
    ASSERT_LE(0, picked);
    EXPECT_EQ(0, user().ticket());
    ASSERT_EQ(1u, box().data().size());
    EXPECT_TRUE(roulette->is_busy());
    EXPECT_TRUE(roulette->wheel()->wheel()->is_spinning());
    tap(*roulette->close_button());
    EXPECT_TRUE(shown()) << "the close does nothing while the wheel turns";

    frames(200);
    EXPECT_FALSE(roulette->is_busy());
    const double rest = std::fmod(340 - 45.0 * picked + 720, 360);
    EXPECT_NEAR(rest, roulette->wheel()->wheel()->rotation(), 1e-6);
    ASSERT_TRUE(until_shown<ticket_shop_reward>([this] { return prize(); }));
    frames(5);
    const auto* won = table().get_data_using_index(picked);
    ASSERT_NE(nullptr, won);
    EXPECT_NE(std::string::npos, prize()->text()->text().find(
                                     logic::reward::reward_info_manager::getInstance().get_name(won->reward_index())));
    // Gold is counted with its thousands grouped, its particle chosen.
    if (logic::reward::reward_enum::TYPE_GOLD == won->reward_index() && 1000 <= won->reward_count()) {
        EXPECT_NE(std::string::npos, prize()->text()->text().find(",")) << prize()->text()->text();
    }
    EXPECT_EQ(std::string::npos, prize()->text()->text().find("(")) << prize()->text()->text();
    EXPECT_TRUE(prize()->picture());
    kolu_test::save_screenshot(phone_.app().screenshot(), "roulette.png");
    tap(*prize()->confirm_button());
    frames(30);
    EXPECT_FALSE(prize());
}

// A gold prize reads as the shop's gold lines do: the count, a space, the
// word ("1,000 골드를", never "1,000골드를").
TEST_F(ticket_shop_test, a_gold_prize_names_its_count_and_the_word_apart) {
    constexpr std::int32_t THOUSAND_GOLD = 4;
    ASSERT_TRUE(popups().show(popup_enums::POPUP_TICKET_SHOP_REWARD, rt::payload(THOUSAND_GOLD)));
    ASSERT_TRUE(until_shown<ticket_shop_reward>([this] { return prize(); }));
    EXPECT_EQ(logic::lang::lang_format::fill(text(lang_enum::TXT_TICKET_SHOP_REWARD),
                                             {"1,000 " + text(lang_enum::TXT_GOLD)}),
              prize()->text()->text());
    EXPECT_EQ(0u, prize()->text()->text().rfind("1,000 골드를", 0)) << prize()->text()->text();
}

TEST_F(ticket_shop_test, short_of_tickets_the_spin_asks_for_rubies) {
    logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_TICKET_SHOP_ENTER_FIRST, true, false);
    user().set_ticket(9);
    user().set_ruby(10);
    auto roulette = open();
    ASSERT_TRUE(message_shown());
    EXPECT_EQ(text(lang_enum::TXT_TICKET_NOT_ENOUGH), message_popup()->message()->text());
    dismiss_message();
    tap(*roulette->spin_button());
    ASSERT_TRUE(confirm_shown());
    EXPECT_FALSE(roulette->is_busy());
    tap(*confirm_popup()->action_button());
    frames(2);
    EXPECT_EQ(0, user().ruby()) << "paid with rubies";
    EXPECT_EQ(9, user().ticket());
    frames(200);
    EXPECT_FALSE(roulette->is_busy());
    popups().remove_item(popup_enums::POPUP_TICKET_SHOP_REWARD);

    // Too few rubies as well: the shortage message, nothing paid.
    user().set_ruby(9);
    tap(*roulette->spin_button());
    ASSERT_TRUE(confirm_shown());
    tap(*confirm_popup()->action_button());
    frames(2);
    EXPECT_EQ(9, user().ruby());
    EXPECT_EQ(1u, box().data().size());
    EXPECT_FALSE(roulette->is_busy());
}

// The server's free-pick answers switch the button; a free pick clicked
// goes back to the spin button at once, and a failed pick gives the
// controls back without turning the wheel.
TEST_F(ticket_shop_test, the_free_pick_answers_switch_the_button_and_a_failure_frees_the_controls) {
    logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_TICKET_SHOP_ENTER_FIRST, true, false);
    user().set_ticket(20);
    auto roulette = open();
    connect_manager& link = connect_manager::getInstance();
    link.raise(connect_manager::pick_free_enable_event{true});
    EXPECT_TRUE(roulette->is_free_mode());
    EXPECT_TRUE(roulette->free_button()->bubble()->visible());
    tap(*roulette->free_button());
    EXPECT_FALSE(roulette->is_free_mode());
    EXPECT_TRUE(roulette->is_busy());
    link.raise(connect_manager::pick_event{-1});
    EXPECT_FALSE(roulette->is_busy());
    EXPECT_FALSE(roulette->wheel()->wheel()->is_spinning());
    link.raise(connect_manager::pick_event{9});
    EXPECT_FALSE(roulette->is_busy()) << "a slot the wheel has not";
    EXPECT_EQ(20, user().ticket());
}

}  // namespace
}  // namespace ui::popups::ticket_shop
