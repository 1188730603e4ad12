#pragma once
// One account on two devices, the whole program against one stand-in game
// server: each device is the program started on a data folder of its own,
// logged in by the phone's store as the same player, who holds 10,000
// gold, 200 rubies and 30 tickets and three gifts in the box (100 and 500
// gold, 30 rubies). Device 1's login can be run in a process of its own,
// which the server kills at a request a rule names.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/game/game_connect_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/ticket_shop/connect_manager.h"
#include "logic/user/user_data.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/app/run_hands.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/child_test.h"
#include "support/game/settled_run.h"
#include "support/game_server/killing_handler.h"
#include "support/game_server/player_answers.h"
#include "support/main/forget_the_process.h"

namespace two_devices {

inline constexpr const char* UID = "444444444444444";
inline constexpr double GOLD = 10000;
inline constexpr double RUBY = 200;
inline constexpr std::int64_t TICKET = 30;

inline std::string store_login() { return std::string(R"("store_login_answer":"ok|)") + UID + R"(",)"; }

struct device {
    std::filesystem::path storage;
    std::filesystem::path cache;
};

inline constexpr const char* CHILD_STORAGE = "KOLU_TWO_DEVICES_STORAGE";
inline constexpr const char* CHILD_CACHE = "KOLU_TWO_DEVICES_CACHE";
inline constexpr const char* CHILD_SERVER = "KOLU_TWO_DEVICES_SERVER";
// The child test that logs device 1 in until the server kills it.
inline constexpr const char* CHILD_TEST = "two_devices_test.DISABLED_child_logs_in_on_device_1";

class two_devices_test : public kolu_test::online_program_test {
protected:
    using stage_enum = common_lib::stage::stage_enum;
    using whole_program = kolu_test::whole_program;
    using reward_enum = logic::reward::reward_enum;

    void SetUp() override {
        // The child: device 1 on the parent's server, online.
        if (started_as_child(CHILD_STORAGE, CHILD_CACHE, CHILD_SERVER, store_login())) return;
        kolu_test::stand_in_server(server, settings, store_login());
        players_.install(*server);
        ASSERT_TRUE(kolu_test::known_named_player(players_, UID, kolu_test::map_lessons_seen_on_server()));
        auto me = *players_.find(UID);
        me.progress.gold = "10000";
        me.progress.ruby = "200";
        me.progress.ticket = std::to_string(TICKET);
        players_.add_player(me);
        ASSERT_TRUE(players_.add_message(UID, "a_gift", reward_enum::TYPE_GOLD, 100));
        ASSERT_TRUE(players_.add_message(UID, "a_gift", reward_enum::TYPE_GOLD, 500));
        ASSERT_TRUE(players_.add_message(UID, "a_sorry", reward_enum::TYPE_RUBY, 30));
        // The spin draws a prize unlike either gift: three of the second kind.
        players_.tickets().draws = {1};
        first_ = {dirs.storage(), dirs.cache()};
        const std::filesystem::path second = dirs.storage().parent_path() / "device2";
        second_ = {second / "storage", second / "cache"};
        std::filesystem::create_directories(second_.storage);
        std::filesystem::create_directories(second_.cache);
    }
    void TearDown() override {
        if (!started_) return;
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }

    // The program closed, if it runs, its writes on the disk.
    void close_program() {
        if (!started_) return;
        started_ = false;
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        rt::local_store::wait_for_writes();
        program.stop();
        kolu_test::forget_the_process();
    }

    // The program closed, if it ran, and started on the device's folders,
    // online or not, to the calm map; online, until the record the map asks
    // for once loaded is read.
    void start_on(const device& in_device, bool in_online) {
        const std::size_t reads = server->received("get_my_info_req").size();
        close_program();
        started_ = true;
        rt::file_roots& roots = rt::file_roots::current();
        roots.set_application_dir(KOLU_APP_DIR);
        roots.set_storage_dir(in_device.storage);
        roots.set_cache_dir(in_device.cache);
        settings.reset();
        settings = in_online ? kolu_test::settings_for(*server, store_login()) : std::make_unique<kolu_test::game_settings>();
        program.start();
        ASSERT_TRUE(kolu_test::run_hands(program).log_in_again()) << (in_online ? "online" : "offline");
        kolu_test::close_package_offer(program, 120);
        if (in_online) {
            ASSERT_TRUE(program.run_until([&] { return reads < server->received("get_my_info_req").size(); }, 600));
        }
        program.frames(30);
    }

    kolu_test::player_answers::player record() const { return *players_.find(UID); }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    static logic::message::message_manager& box() { return logic::message::message_manager::getInstance(); }

    // Online: the box and the tickets as the server holds them.
    void read_box_and_tickets() {
        bool box_read = false;
        bool tickets_read = false;
        logic::message::connect_manager::getInstance().send_get_message_req([&] { box_read = true; });
        logic::ticket_shop::connect_manager::getInstance().send_ticket_get([&] { tickets_read = true; });
        ASSERT_TRUE(program.run_until([&] { return box_read && tickets_read; }, 600));
    }
    // The first message in the box that holds that.
    static const logic::message::data::message_data* in_box(std::uint32_t in_type, std::uint32_t in_count) {
        for (const auto& message : box().data())
            if (in_type == message.type() && in_count == message.count()) return &message;
        return nullptr;
    }
    // Takes it from the box, online or not; false when it is not there.
    bool take(std::uint32_t in_type, std::uint32_t in_count) {
        const auto* message = in_box(in_type, in_count);
        if (!message) return false;
        const std::uint32_t index = message->index();
        const std::string sender = message->sender();
        logic::message::connect_manager::getInstance().send_take_message_req(index, sender);
        return program.run_until([&] { return !in_box(in_type, in_count); }, 600);
    }
    // The server's box, as sender/count.
    std::multiset<std::string> on_server_box() const {
        std::multiset<std::string> listed;
        for (const auto& message : record().mailbox.messages)
            listed.insert(message.sender + "/" + std::to_string(message.count));
        return listed;
    }

    // Buys the goods at the price the shop shows, online or not; false
    // when the shop refuses.
    static bool buy_as_shown(logic::shop::goods_id in_goods) {
        const auto cost = logic::shop::shop_manager::getInstance().calc_product_cost_info(in_goods);
        return cost && logic::shop::shop_connect_manager::getInstance().buy_goods(
                           in_goods, cost->amount(), cost->pay_type(), static_cast<std::uint32_t>(cost->price()));
    }

    // Without the server: the stage of that level won with three stars on
    // the device, as a run's end books it; the gold it paid.
    static double win_offline(std::uint32_t in_level) {
        auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
        const auto* stage = stages.get_data_using_level(in_level, 0);
        if (!stage) return -1;
        kolu_test::settled_run::stage_setup setup;
        setup.index = stage->index();
        setup.level = static_cast<std::int32_t>(in_level);
        kolu_test::settled_run run(setup);
        const logic::game::game_end_data& result = run.settle(kolu_test::settled_run::THREE_STAR_SCORE + in_level, 120);
        const double before = user().gold();
        if (!logic::game::game_connect_manager::getInstance().send_game_end(1, static_cast<std::int32_t>(in_level), 0,
                                                                          &result, 1, "", 30))
            return -1;
        return user().gold() - before;
    }

    // Device 1's login in a process of its own, which the server kills as
    // in_kill_at says; the record answers again afterwards.
    void log_in_on_device_1_killed(kolu_test::child_kill_rule in_kill_at) {
        close_program();
        std::atomic<pid_t> child{0};
        server->set_handler(kolu_test::killing_handler(players_, child, std::move(in_kill_at)));
        const int status = kolu_test::run_child_test(
            CHILD_TEST,
            {{CHILD_STORAGE, first_.storage.string()}, {CHILD_CACHE, first_.cache.string()}, {CHILD_SERVER, server->address()}},
            [&child](pid_t in_pid) { child = in_pid; });
        players_.install(*server);
        ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;
    }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
    device first_;
    device second_;
    bool started_ = false;
};

}  // namespace two_devices
