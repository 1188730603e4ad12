// The login's sync through the whole program against the stand-in game
// server. A purchase the program is killed in: the program runs in a
// process of its own, which the server kills at the purchase; the next
// starts play on the same storage. The purchase is settled at the next
// login, whatever that login does with the records, once, at the price the
// player was shown.
// - The 4,000-gold pack (15 rubies) killed just after the server's answer,
//   then a start online (the server's record stands), one offline and one
//   online (nothing played offline goes up): bought once, 51,449 gold and
//   270 rubies on both sides.
// - The survival random box's paid re-pick, shown at 450 gold, killed
//   before its request reaches the server or just after the server booked
//   it, then a start offline and one online: 450 gold in all.
// And a login count the server answers unreadably holds the sync: the
// device keeps its record, and the count is asked again once the player
// has been told.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/game/game_manager.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/shop/purchase_in_flight.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/save_data.h"
#include "runtime/io/file_roots.h"
#include "support/app/common_notice.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/app/run_hands.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/child_test.h"
#include "support/game_server/killing_handler.h"
#include "support/game_server/player_answers.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/random_box_pick/random_box_pick.h"
#include "ui/popups/survival_common_confirm/survival_common_confirm.h"
#include "ui/shop/cost_btn.h"
#include "ui/shop/shop.h"
#include "ui/shop/shop_item.h"
#include "ui/shop/shop_list.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::game_server_answer;
using kolu_test::game_server_request;
using kolu_test::whole_program;
using logic::shop::shop_enum;

constexpr const char* CHILD_STORAGE = "KOLU_KEPT_PURCHASE_STORAGE";
constexpr const char* CHILD_CACHE = "KOLU_KEPT_PURCHASE_CACHE";
constexpr const char* CHILD_SERVER = "KOLU_KEPT_PURCHASE_SERVER";
constexpr const char* CHILD_BUYS = "KOLU_KEPT_PURCHASE_BUYS";
constexpr const char* UID = "333333333333333";

std::string store_login() { return std::string(R"("store_login_answer":"ok|)") + UID + R"(",)"; }

// Popped in, visible and still.
template <class T>
std::shared_ptr<T> settled_on(common_lib::layer::layer_id in_layer) {
    auto popup = whole_program::shown_on<T>(in_layer);
    return popup && popup->visible() && 0 == popup->tween_state() ? popup : nullptr;
}

class kept_purchase_road_test : public kolu_test::online_program_test {
protected:
    void SetUp() override {
        // The child: the parent's storage, cache and server.
        if (started_as_child(CHILD_STORAGE, CHILD_CACHE, CHILD_SERVER, store_login())) return;
        kolu_test::stand_in_server(server, settings, store_login());
        players_.install(*server);
        ASSERT_TRUE(kolu_test::known_named_player(players_, UID, kolu_test::map_lessons_seen_on_server()));
    }
    void TearDown() override {
        if (!program_started_) return;
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        if (server) server->stop();
    }

    // The player's money on the server.
    void hold(const char* in_gold, const char* in_ruby) {
        auto me = *players_.find(UID);
        me.progress.gold = in_gold;
        me.progress.ruby = in_ruby;
        players_.add_player(me);
    }
    kolu_test::player_answers::player record() const { return *players_.find(UID); }

    // The child buys in_buys; the server kills it as its purchase arrives,
    // before booking it or just after answering it.
    void buy_in_a_child_killed(const char* in_buys, bool in_after_the_answer) {
        std::atomic<pid_t> child{0};
        server->set_handler(
            kolu_test::killing_handler(players_, child, kolu_test::kill_at_packet("buy_goods_req", in_after_the_answer)));
        const int status = kolu_test::run_child_test(
            std::string("kept_purchase_road_test.DISABLED_child_buys_") + in_buys,
            {{CHILD_STORAGE, dirs.storage().string()},
             {CHILD_CACHE, dirs.cache().string()},
             {CHILD_SERVER, server->address()}},
            [&child](pid_t in_pid) { child = in_pid; });
        players_.install(*server);
        ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;
    }

    // A start of the program on the same storage, online or not, to the
    // map; online, until the record the map asks for once loaded is read.
    void start_to_the_map(bool in_online) {
        const std::size_t reads = server->received("get_my_info_req").size();
        if (!program_started_) {
            program_started_ = true;
            if (!in_online) settings = std::make_unique<kolu_test::game_settings>();
            program.start();
        } else if (in_online) {
            restart_online(store_login());
        } else {
            restart_offline();
        }
        ASSERT_TRUE(kolu_test::run_hands(program).log_in_again()) << (in_online ? "online" : "offline");
        kolu_test::close_package_offer(program, 120);
        if (in_online) {
            ASSERT_TRUE(program.run_until([&] { return reads < server->received("get_my_info_req").size(); }, 600));
        }
        program.frames(30);
    }
    std::size_t uploads() const { return server->received("sync_changes_req").size(); }
    std::size_t purchases_sent() const { return server->received("buy_goods_req").size(); }

    // In the child: logged in to the calm map.
    void child_on_the_map() {
        ASSERT_TRUE(kolu_test::run_hands(program).log_in_again());
        kolu_test::close_package_offer(program, 120);
        program.frames(30);
    }
    void until_killed() {
        program.run_until([] { return false; }, 60 * 60);
        ADD_FAILURE() << "the child was not killed";
    }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
    bool program_started_ = false;
};

// The shop opened on its gold tab as the stat bar's gold button opens it,
// the 4,000-gold pack bought.
TEST_F(kept_purchase_road_test, DISABLED_child_buys_gold) {
    ASSERT_NO_FATAL_FAILURE(child_on_the_map());
    ASSERT_TRUE(logic::shop::shop_manager::getInstance().show_shop(shop_enum::TAB_GOLD));
    std::shared_ptr<ui::shop::shop> shop;
    ASSERT_TRUE(program.run_until([&] { return nullptr != (shop = settled_on<ui::shop::shop>(layer_enum::LAYER_POPUP_SHOP)); },
                                  600));
    // The tab's package offer stands over the shop first.
    kolu_test::close_package_offer(program, 120);
    program.frames(40);
    const ui::shop::shop_item* pack = shop->get_shop_list(shop_enum::TAB_GOLD)->row_of(shop_enum::TYPE_GOLD1);
    ASSERT_TRUE(pack);
    program.tap(*pack->buy_button()->face());
    using ui::popups::common_confirm::common_confirm;
    ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<common_confirm>(layer_enum::LAYER_ERROR_POPUP); },
                                  600))
        << "top " << kolu_test::run_hands::top_kind() << ", shop tab list " << shop->selected_list().get();
    program.tap(*whole_program::on_layer<common_confirm>(layer_enum::LAYER_ERROR_POPUP)->action_button());
    until_killed();
}

TEST_F(kept_purchase_road_test, a_gold_pack_killed_after_the_servers_answer_is_bought_once_over_three_starts) {
    hold("47449", "285");
    ASSERT_NO_FATAL_FAILURE(buy_in_a_child_killed("gold", true));
    ASSERT_EQ("51449", record().progress.gold) << "the server booked it";
    ASSERT_EQ("270", record().progress.ruby);

    // Online: the server's record stands; the kept purchase goes first.
    const std::size_t uploaded = uploads();
    ASSERT_NO_FATAL_FAILURE(start_to_the_map(true));
    EXPECT_EQ(2u, purchases_sent()) << "settled at this login";
    EXPECT_EQ(uploaded, uploads());
    EXPECT_FALSE(logic::shop::purchase_in_flight::getInstance().kept());
    EXPECT_EQ(51449, logic::user::user_data::getInstance().gold());
    EXPECT_EQ(270, logic::user::user_data::getInstance().ruby());

    // Offline, then online: nothing was played without the server, so
    // nothing goes up, and nothing is bought again.
    ASSERT_NO_FATAL_FAILURE(start_to_the_map(false));
    ASSERT_NO_FATAL_FAILURE(start_to_the_map(true));
    EXPECT_EQ(uploaded, uploads());
    EXPECT_EQ(2u, purchases_sent()) << "nothing sent again";
    EXPECT_EQ("51449", record().progress.gold) << "bought once";
    EXPECT_EQ("270", record().progress.ruby);
    EXPECT_EQ(51449, logic::user::user_data::getInstance().gold());
    EXPECT_EQ(270, logic::user::user_data::getInstance().ruby());
}

// The random box popup, as the survival start info's box slot opens it:
// the free pick, then the paid re-pick the player is asked about.
TEST_F(kept_purchase_road_test, DISABLED_child_buys_a_repick) {
    ASSERT_NO_FATAL_FAILURE(child_on_the_map());
    logic::game::game_manager::getInstance().show_popup(ui::popup::gpu::popup_enums::POPUP_RANDOM_BOX_PICK);
    using ui::popups::random_box_pick::random_box_pick;
    std::shared_ptr<random_box_pick> box;
    ASSERT_TRUE(program.run_until(
        [&] { return nullptr != (box = settled_on<random_box_pick>(layer_enum::LAYER_POPUP)); }, 600));
    program.frames(10);
    program.tap(*box->pick_button()->button());
    ASSERT_TRUE(program.run_until([&] { return random_box_pick::mode::re_pick == box->current_mode(); }, 60 * 20));
    program.frames(30);
    program.tap(*box->pick_again_button()->button());
    using repick_question = ui::popups::survival_common_confirm::survival_common_confirm;
    std::shared_ptr<repick_question> question;
    ASSERT_TRUE(program.run_until(
        [&] { return nullptr != (question = settled_on<repick_question>(layer_enum::LAYER_POPUP_TOP)); }, 600));
    program.tap(*question->confirm_button());
    until_killed();
}

class kept_repick_road_test : public kept_purchase_road_test, public testing::WithParamInterface<bool> {};

TEST_P(kept_repick_road_test, a_repick_killed_in_flight_costs_the_450_gold_it_showed_once) {
    const bool after_the_booking = GetParam();
    hold("20000", "0");
    kolu_test::player_random_box::record box;
    box.free_picks = 1;
    players_.random_box().set_record(UID, box);
    ASSERT_NO_FATAL_FAILURE(buy_in_a_child_killed("a_repick", after_the_booking));
    ASSERT_EQ(after_the_booking ? "19550" : "20000", record().progress.gold);

    ASSERT_NO_FATAL_FAILURE(start_to_the_map(false));
    EXPECT_EQ(20000, logic::user::user_data::getInstance().gold()) << "nothing charged without the server's answer";
    const std::size_t uploaded = uploads();
    ASSERT_NO_FATAL_FAILURE(start_to_the_map(true));
    EXPECT_EQ(uploaded, uploads()) << "nothing played offline goes up";
    ASSERT_EQ(2u, purchases_sent()) << "sent again with its key at the login";
    EXPECT_EQ(server->received("buy_goods_req")[0].field("unique_str"),
              server->received("buy_goods_req")[1].field("unique_str"));
    EXPECT_EQ("19550", record().progress.gold) << "the price shown, once";
    EXPECT_EQ(19550, logic::user::user_data::getInstance().gold());
}

INSTANTIATE_TEST_SUITE_P(online, kept_repick_road_test, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& in_info) {
                             return std::string(in_info.param ? "after_the_booking" : "before_the_request_arrived");
                         });

// A returning player plays once without the server (1,234 gold, 7 rubies,
// stage 1's three stars); at the next online start the server answers her
// login count unreadably.
class login_count_road_test : public kolu_test::player_record_test {};

TEST_F(login_count_road_test, an_unreadable_login_count_keeps_the_devices_record_and_is_asked_again) {
    const std::string uid = log_in_to_the_map(players_);
    ASSERT_FALSE(uid.empty());
    restart_offline();
    ASSERT_TRUE(kolu_test::run_hands(program).log_in_again());
    {
        rt::local_store::group played;
        auto& user = logic::user::user_data::getInstance();
        user.set_gold(1234);
        user.set_ruby(7);
        logic::stage_data::info::stage_info_manager::getInstance().get_data_using_level(1, 0)->set_info(1000, 3);
        logic::stage_data::save_data::getInstance().save();
        logic::world::info::world_info_manager::getInstance().get_data(0)->set_star(3);
    }
    const std::size_t uploads = server->received("sync_changes_req").size();
    const std::size_t reads = server->received("world_get_req").size();

    for (const char* unreadable : {"0|x1y", "0|", "0|2147483648"}) {
        SCOPED_TRACE(unreadable);
        server->queue_answer("login_count_get_req", game_server_answer::enciphered(unreadable));
    }
    restart_online();
    ASSERT_TRUE(program.run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                  2400));
    program.tap(*login()->start_button());
    for (int told = 0; told < 3; ++told) {
        SCOPED_TRACE("answer " + std::to_string(told));
        using ui::popups::common::common_popup;
        ASSERT_TRUE(program.run_until(
            [] { return whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP); }, 2400))
            << "the player is told";
        auto& user = logic::user::user_data::getInstance();
        EXPECT_EQ(1234, user.gold());
        EXPECT_EQ(7, user.ruby());
        EXPECT_EQ(3u, logic::world::info::world_info_manager::getInstance().get_data(0)->star());
        EXPECT_EQ(3, user.login_count()) << "the device's count";
        EXPECT_EQ(uploads, server->received("sync_changes_req").size()) << "nothing goes up";
        EXPECT_EQ(reads, server->received("world_get_req").size()) << "the server's record is not read";
        if (0 == told) {
            program.frames(30);
            kolu_test::save_screenshot(program.app().capture_stage(), "login_count_unreadable.png");
        }
        EXPECT_FALSE(kolu_test::confirm_common_notice(program).empty());
    }
    // Asked again, the sync goes on: what the device played goes up.
    ASSERT_TRUE(map_shown());
    ASSERT_EQ(uploads + 1, server->received("sync_changes_req").size());
    EXPECT_EQ("1234", players_.find(uid)->progress.gold);
    EXPECT_EQ(3, players_.find(uid)->progress.worlds[1].star);
    EXPECT_EQ(1234, logic::user::user_data::getInstance().gold());
}

}  // namespace
