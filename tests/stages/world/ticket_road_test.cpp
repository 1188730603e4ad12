// The ticket roulette and the attendance book in the whole program, as a
// player meets them. Offline: a returning player with world 1 cleared taps
// the map's ticket icon, gets the first visit's 30 tickets, spins, sees the
// wheel stop on the prize and the prize popup, finds the prize in the box
// and takes it. Online: the arrival chain opens the attendance book with
// the day the stand-in server stamped, its confirm lets the chain go on;
// the first visit's tickets come from the server's action reward, the
// day's free pick and a paid spin are drawn by the server, which puts the
// prizes into the box, and a take pays one.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/ticket_shop/local_data.h"
#include "logic/user/user_data.h"
#include "runtime/io/file_roots.h"
#include "stages/world/hud/icon_abstract.h"
#include "stages/world/stage_world.h"
#include "support/app/common_notice.h"
#include "support/app/drag_lesson_road.h"
#include "support/app/first_start_road.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game_server/player_answers.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/attendance_book/attendance_book.h"
#include "ui/popups/message/item.h"
#include "ui/popups/message/message.h"
#include "ui/popups/ticket_shop/ticket_shop.h"
#include "ui/popups/ticket_shop_reward/ticket_shop_reward.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::run_hands;
using kolu_test::whole_program;
using logic::reward::reward_enum;
using ui::popups::message::message;
using ui::popups::ticket_shop::ticket_shop;
using ui::popups::ticket_shop_reward::ticket_shop_reward;

std::shared_ptr<stages::world::stage_world> world() {
    return whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
}
logic::user::user_data& user() { return logic::user::user_data::getInstance(); }

// What the player does at the roulette and the box.
class ticket_hands {
public:
    explicit ticket_hands(whole_program& in_program) : program_(in_program) {}

    // The map's ticket icon tapped; the roulette popped in.
    std::shared_ptr<ticket_shop> open_roulette() {
        program_.tap(*world()->icon_ticket_shop());
        if (!program_.run_until([] { return whole_program::popped_in<ticket_shop>(layer_enum::LAYER_POPUP); }))
            return nullptr;
        return whole_program::on_layer<ticket_shop>(layer_enum::LAYER_POPUP);
    }
    // The spin pressed, the wheel stopped and the prize popup confirmed;
    // the prize popup's text, "" when the road stopped.
    std::string spin(const std::shared_ptr<ticket_shop>& in_roulette) {
        program_.tap(*in_roulette->spin_button());
        if (!program_.run_until([] { return whole_program::popped_in<ticket_shop_reward>(layer_enum::LAYER_POPUP_TOP); },
                                600))
            return "";
        auto prize = whole_program::on_layer<ticket_shop_reward>(layer_enum::LAYER_POPUP_TOP);
        program_.frames(10);
        const std::string shown = prize->text()->text();
        program_.tap(*prize->confirm_button());
        if (!program_.run_until([] { return !whole_program::on_layer<ticket_shop_reward>(layer_enum::LAYER_POPUP_TOP); }))
            return "";
        return shown;
    }
    bool close_roulette(const std::shared_ptr<ticket_shop>& in_roulette) {
        if (!program_.run_until([&] { return !in_roulette->is_busy(); })) return false;
        program_.tap(*in_roulette->close_button());
        return program_.run_until([] { return !whole_program::on_layer<ticket_shop>(layer_enum::LAYER_POPUP); });
    }
    // The box opened from the mail icon, the row of a gold gift of in_count
    // found on its tabs and taken; false when there was none to take.
    bool take_gold_gift(std::uint32_t in_count) {
        program_.tap(*world()->icon_msg_box()->deco());
        std::shared_ptr<message> box;
        if (!program_.run_until([&] {
                box = run_hands::top_popup<message>();
                return box && box->visible() && 0 == box->tween_state();
            }))
            return false;
        program_.frames(40);
        for (int tab : {message::TAB_ITEM, message::TAB_HEART}) {
            box->select_tab(tab);
            program_.frames(10);
            for (const auto& row : box->rows()->item_vec()) {
                auto each = std::static_pointer_cast<ui::popups::message::item>(row);
                const auto& gift = each->record().message;
                if (!each->sprite() || !gift || reward_enum::TYPE_GOLD != gift->type() || in_count != gift->count())
                    continue;
                program_.tap(*each->take_button());
                program_.run_until([] { return !run_hands::loading_in_the_way(); });
                program_.frames(30);
                program_.tap(*box->close_button());
                program_.run_until([] { return !run_hands::top_popup<message>(); });
                return true;
            }
        }
        return false;
    }

private:
    whole_program& program_;
};

class ticket_road_test : public ::testing::Test {
protected:
    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        kolu_test::store_map_lessons_seen();
        program_->start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_->frames(2);
    }

    kolu_test::resource_dirs dirs_;
    kolu_test::game_settings shipped_;
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
};

TEST_F(ticket_road_test, offline_the_first_visit_spins_its_tickets_into_a_prize_that_the_box_pays) {
    kolu_test::first_start_road road(*program_);
    ASSERT_TRUE(road.to_world_map());
    kolu_test::seed_world_1_cleared();
    kolu_test::restart_program(program_);
    ASSERT_TRUE(run_hands(*program_).log_in_again());
    kolu_test::close_package_offer(*program_);
    ASSERT_TRUE(program_->run_until([] { return !run_hands::top_popup<ui::popup::gpu::popup>(); }));
    // The device draws; one prize of certain chance makes the road known.
    ASSERT_TRUE(logic::ticket_shop::local_data::getInstance().load_using_server({"0", "0", "0", "500", "10000"}));

    ticket_hands hands(*program_);
    auto roulette = hands.open_roulette();
    ASSERT_TRUE(roulette);
    EXPECT_EQ(30, user().ticket()) << "the first visit's tickets";
    EXPECT_FALSE(kolu_test::confirm_common_notice(*program_).empty()) << "the first visit's message";
    const double gold = user().gold();
    const std::string shown = hands.spin(roulette);
    EXPECT_NE(std::string::npos, shown.find("500")) << shown;
    EXPECT_EQ(20, user().ticket());
    ASSERT_TRUE(hands.close_roulette(roulette));
    EXPECT_EQ(gold, user().gold()) << "nothing paid before the take";
    ASSERT_TRUE(hands.take_gold_gift(500));
    EXPECT_EQ(gold + 500, user().gold());
    EXPECT_TRUE(logic::message::message_manager::getInstance().data().empty());
}

class ticket_online_road_test : public kolu_test::online_program_test {
protected:
    void SetUp() override {
        start_online();
        players_.install(*server);
        players_.tickets().no_book = false;
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }

    // A returning player the server knows with stages 1 to 4 cleared, from
    // the login screen's start to the map; their uid, "" when the road stopped.
    std::string log_in_past_stage_4() {
        if (!program.run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                               2400))
            return "";
        const std::string uid = user().uid();
        if (!kolu_test::known_named_player(players_, uid, kolu_test::map_lessons_seen_on_server())) return "";
        auto record = *players_.find(uid);
        for (std::int64_t level = 1; level <= 4; ++level) record.progress.stages[level] = {3000, 3};
        record.progress.gold = "1000";
        players_.add_player(record);
        program.tap(*login()->start_button());
        return map_shown() ? uid : "";
    }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
};

TEST_F(ticket_online_road_test, the_arrival_shows_the_book_and_the_servers_prize_reaches_the_box) {
    const std::string uid = log_in_past_stage_4();
    ASSERT_FALSE(uid.empty());
    using ui::popups::attendance_book::attendance_book;
    ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<attendance_book>(layer_enum::LAYER_HELP); }, 1200))
        << "the arrival chain's attendance link";
    auto book = whole_program::on_layer<attendance_book>(layer_enum::LAYER_HELP);
    EXPECT_TRUE(book->days()->days()[0]->is_checked()) << "the day the server stamped";
    EXPECT_FALSE(book->days()->days()[1]->is_checked());
    EXPECT_EQ(1u, server->received("attendance_goods_get_req").size());
    program.frames(40);
    program.tap(*book->confirm_button());
    ASSERT_TRUE(program.run_until([] { return !whole_program::on_layer<attendance_book>(layer_enum::LAYER_HELP); }));
    kolu_test::close_package_offer(program);
    ASSERT_TRUE(program.run_until([] {
        return !run_hands::loading_in_the_way() && !run_hands::top_popup<ui::popup::gpu::popup>();
    }));
    EXPECT_EQ(1u, server->received("attendance_get_req").size());

    ticket_hands hands(program);
    auto roulette = hands.open_roulette();
    ASSERT_TRUE(roulette);
    ASSERT_TRUE(program.run_until([] { return 30 == user().ticket(); }, 600)) << "the server's first-visit reward";
    EXPECT_EQ(1u, server->received("action_reward_take_req").size());
    while (!kolu_test::confirm_common_notice(program, 120).empty()) {
    }
    program.run_until([] { return !run_hands::loading_in_the_way(); });
    // The server offers the day's free pick: the free button stands in the
    // spin button's place, and its spin costs nothing.
    ASSERT_TRUE(program.run_until([&] { return roulette->is_free_mode(); }));
    std::string shown = hands.spin(roulette);
    EXPECT_NE(std::string::npos, shown.find("500")) << "the server drew slot 0: " << shown;
    EXPECT_EQ(1u, server->received("ticket_shop_pick_free_req").size());
    EXPECT_FALSE(roulette->is_free_mode());
    EXPECT_EQ(30, user().ticket());
    shown = hands.spin(roulette);
    EXPECT_NE(std::string::npos, shown.find("500")) << shown;
    ASSERT_TRUE(program.run_until([] { return 20 == user().ticket(); }, 600)) << "the server's count read back: " << user().ticket() << " / "
        << players_.find(uid)->progress.ticket;
    EXPECT_EQ("20", players_.find(uid)->progress.ticket);
    ASSERT_TRUE(hands.close_roulette(roulette));
    ASSERT_TRUE(hands.take_gold_gift(500));
    ASSERT_TRUE(program.run_until([] { return 1500 <= user().gold(); }, 600));
    EXPECT_EQ(1u, server->received("ticket_shop_pick_req").size());
}

}  // namespace
