// One account on two devices, the whole program against one stand-in game
// server: each device is the program started on a data folder of its own,
// logged in by the phone's store as the same player. Device 1 plays online
// (it takes a 100-gold gift, which the server pays), device 2 logs in,
// device 1 then plays without the server one to three times (a stage won each
// time, a 30-ruby gift taken), device 2 plays online meanwhile (40,000 gold
// bought for 150 rubies, the 500-gold gift taken, a roulette spin for 10
// tickets whose prize goes to the box), and device 1 logs in again. Its
// sync lays what it did without the server onto the server's record as it
// then stands: nothing either device earned is lost, nothing is counted
// twice (the online gift not again, device 2's purchase not undone), the
// gifts either device took stay taken, and the stages won offline stand;
// whichever login count is ahead (one or two offline starts leave the
// device's count below the server's, three bring it level).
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
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/ticket_shop/connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/number_text.h"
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

namespace two_devices_road {

using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using logic::reward::reward_enum;

constexpr const char* UID = "444444444444444";
constexpr double GOLD = 10000;
constexpr double RUBY = 200;
constexpr std::int64_t TICKET = 30;

std::string store_login() { return std::string(R"("store_login_answer":"ok|)") + UID + R"(",)"; }

struct device {
    std::filesystem::path storage;
    std::filesystem::path cache;
};

constexpr const char* CHILD_STORAGE = "KOLU_TWO_DEVICES_STORAGE";
constexpr const char* CHILD_CACHE = "KOLU_TWO_DEVICES_CACHE";
constexpr const char* CHILD_SERVER = "KOLU_TWO_DEVICES_SERVER";

class two_devices_test : public kolu_test::online_program_test {
protected:
    void SetUp() override {
        if (const char* storage = std::getenv(CHILD_STORAGE)) {
            // The child: device 1 on the parent's server, online.
            start_as_child(storage, std::getenv(CHILD_CACHE), std::getenv(CHILD_SERVER), store_login());
            return;
        }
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

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
    device first_;
    device second_;
    bool started_ = false;
};

class two_devices_road_test : public two_devices_test, public testing::WithParamInterface<int> {};

TEST_P(two_devices_road_test, the_login_merges_what_the_device_played_offline_onto_the_newer_record) {
    const int offline_starts = GetParam();

    // Device 1 online: takes the 100-gold gift, which the server pays.
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    ASSERT_EQ(TICKET, user().ticket());
    ASSERT_TRUE(take(reward_enum::TYPE_GOLD, 100));
    ASSERT_TRUE(program.run_until([&] { return "10100" == record().progress.gold && GOLD + 100 == user().gold(); }, 600));
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());

    // Device 2 logs in.
    ASSERT_NO_FATAL_FAILURE(start_on(second_, true));
    EXPECT_EQ(GOLD + 100, user().gold());

    // Device 1 without the server: a stage won each time, the 30-ruby gift
    // taken on the device.
    double won_offline = 0;
    for (int start = 0; start < offline_starts; ++start) {
        SCOPED_TRACE("offline start " + std::to_string(start + 1));
        ASSERT_NO_FATAL_FAILURE(start_on(first_, false));
        const double gold = win_offline(2 + static_cast<std::uint32_t>(start));
        ASSERT_LT(0, gold);
        won_offline += gold;
        if (0 == start) {
            ASSERT_TRUE(take(reward_enum::TYPE_RUBY, 30));
        }
    }
    EXPECT_EQ(RUBY + 30, user().ruby());
    const std::int32_t device_count = user().login_count();

    // Device 2 online: 40,000 gold for 150 rubies, the 500-gold gift, a
    // spin for 10 tickets (its prize to the box).
    ASSERT_NO_FATAL_FAILURE(start_on(second_, true));
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    using logic::shop::shop_enum;
    ASSERT_TRUE(logic::shop::shop_connect_manager::getInstance().buy_goods(shop_enum::TYPE_GOLD3, 40000,
                                                                          shop_enum::PAY_TYPE_RUBY, 150));
    ASSERT_TRUE(program.run_until([&] { return "50100" == record().progress.gold; }, 600));
    ASSERT_TRUE(take(reward_enum::TYPE_GOLD, 500));
    ASSERT_TRUE(logic::ticket_shop::connect_manager::getInstance().send_pick(true));
    ASSERT_TRUE(program.run_until([&] { return "20" == record().progress.ticket; }, 600));
    ASSERT_TRUE(program.run_until([&] { return "50600" == record().progress.gold; }, 600));
    const std::size_t prizes = record().mailbox.messages.size();
    ASSERT_EQ(2u, prizes) << "the 30-ruby gift device 1 took offline, and the spin's prize";
    const std::size_t server_logins = static_cast<std::size_t>(record().progress.login_count);

    // Device 1 online again: the server's record read, its own play laid on.
    const std::size_t uploads = server->received("sync_user_req").size();
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    EXPECT_EQ(uploads + 1, server->received("sync_user_req").size()) << "its money went up, merged";
    // Device 2's two logins keep the server's count ahead of one or two
    // offline starts; three bring the device's level with it.
    if (3 > offline_starts) {
        EXPECT_LT(device_count, static_cast<std::int32_t>(server_logins) + 1) << "the server's count was ahead";
    } else {
        EXPECT_GE(device_count, static_cast<std::int32_t>(server_logins) + 1) << "the counts were level";
    }
    const double gold = GOLD + 100 + 40000 + 500 + won_offline;
    const double ruby = RUBY - 150 + 30;
    EXPECT_EQ(logic::util::number_text(gold), record().progress.gold) << "nothing lost, nothing twice";
    EXPECT_EQ(logic::util::number_text(ruby), record().progress.ruby);
    EXPECT_EQ("20", record().progress.ticket) << "the spent tickets stay spent";
    EXPECT_EQ(gold, user().gold());
    EXPECT_EQ(ruby, user().ruby());
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    EXPECT_EQ(TICKET - 10, user().ticket());
    std::multiset<std::string> on_server;
    for (const auto& message : record().mailbox.messages) on_server.insert(message.sender + "/" + std::to_string(message.count));
    EXPECT_EQ(1u, on_server.size()) << "the spin's prize alone: the gifts each device took stay taken";
    EXPECT_EQ(1u, on_server.count("a_gift/3"));
    EXPECT_EQ(0u, on_server.count("a_gift/500"));
    EXPECT_EQ(0u, on_server.count("a_sorry/30"));
    EXPECT_EQ(1u, box().data().size());
    for (int start = 0; start < offline_starts; ++start) {
        const std::int64_t level = 2 + start;
        ASSERT_EQ(1u, record().progress.stages.count(level)) << "stage " << level << " won offline";
        EXPECT_EQ(3, record().progress.stages.at(level).star);
        EXPECT_EQ(3u, logic::stage_data::info::stage_info_manager::getInstance()
                          .get_data_using_level(static_cast<std::uint32_t>(level), 0)
                          ->star());
    }

    // Device 2 online once more: it sees both devices' play, and uploads
    // nothing (it played nothing without the server).
    const std::size_t merged_uploads = server->received("sync_user_req").size();
    ASSERT_NO_FATAL_FAILURE(start_on(second_, true));
    EXPECT_EQ(merged_uploads, server->received("sync_user_req").size());
    EXPECT_EQ(gold, user().gold());
    EXPECT_EQ(ruby, user().ruby());
    EXPECT_EQ(3u, logic::stage_data::info::stage_info_manager::getInstance().get_data_using_level(2, 0)->star());
}

std::string starts_name(const testing::TestParamInfo<int>& in_info) {
    static const char* const NAMES[] = {"one_offline_start", "two_offline_starts", "three_offline_starts"};
    return NAMES[in_info.param - 1];
}

INSTANTIATE_TEST_SUITE_P(online, two_devices_road_test, testing::Values(1, 2, 3), starts_name);

// Device 1 logs in on the parent's server (the sync's reads and uploads
// follow), until the server kills it.
TEST_F(two_devices_test, DISABLED_child_logs_in_on_device_1) {
    kolu_test::run_hands(program).log_in_again();
    program.run_until([] { return false; }, 60 * 60);
    ADD_FAILURE() << "the child was not killed";
}

// Where the server kills device 1's login: as the request arrives, before
// it is booked, or just after it answered.
struct kill_point {
    const char* name;
    const char* packet;
    bool after_booking;
};

class two_devices_kill_test : public two_devices_test, public testing::WithParamInterface<kill_point> {
protected:
    // Device 1's login in a process of its own, which the server kills at
    // the first in_at.packet.
    void log_in_on_device_1_killed(const kill_point& in_at) {
        close_program();
        std::atomic<pid_t> child{0};
        server->set_handler(
            kolu_test::killing_handler(players_, child, kolu_test::kill_at_packet(in_at.packet, in_at.after_booking)));
        const int status = kolu_test::run_child_test(
            "two_devices_test.DISABLED_child_logs_in_on_device_1",
            {{CHILD_STORAGE, first_.storage.string()}, {CHILD_CACHE, first_.cache.string()}, {CHILD_SERVER, server->address()}},
            [&child](pid_t in_pid) { child = in_pid; });
        players_.install(*server);
        ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;
    }
};

// Device 1 wins a stage and takes the 30-ruby gift without the server,
// device 2 buys 40,000 gold for 150 rubies online, and device 1's next login
// is killed on its way: on the read of the server's record, before the
// first upload, or with the uploads half made. The start after it uploads
// the rest once: device 1's play joins device 2's, nothing twice.
TEST_P(two_devices_kill_test, a_login_killed_mid_sync_is_finished_at_the_next_once) {
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    ASSERT_NO_FATAL_FAILURE(start_on(first_, false));
    const double won_offline = win_offline(2);
    ASSERT_LT(0, won_offline);
    ASSERT_TRUE(take(reward_enum::TYPE_RUBY, 30));
    ASSERT_NO_FATAL_FAILURE(start_on(second_, true));
    using logic::shop::shop_enum;
    ASSERT_TRUE(logic::shop::shop_connect_manager::getInstance().buy_goods(shop_enum::TYPE_GOLD3, 40000,
                                                                          shop_enum::PAY_TYPE_RUBY, 150));
    ASSERT_TRUE(program.run_until([&] { return "50000" == record().progress.gold; }, 600));

    ASSERT_NO_FATAL_FAILURE(log_in_on_device_1_killed(GetParam()));
    const std::size_t uploads = server->received("sync_user_req").size();
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    EXPECT_EQ(uploads + 1, server->received("sync_user_req").size()) << "the rest once";
    const double gold = GOLD + 40000 + won_offline;
    const double ruby = RUBY - 150 + 30;
    EXPECT_EQ(logic::util::number_text(gold), record().progress.gold) << "nothing lost, nothing twice";
    EXPECT_EQ(logic::util::number_text(ruby), record().progress.ruby);
    EXPECT_EQ(gold, user().gold());
    EXPECT_EQ(ruby, user().ruby());
    ASSERT_EQ(1u, record().progress.stages.count(2)) << "the stage won offline";
    EXPECT_EQ(3, record().progress.stages.at(2).star);
    std::multiset<std::string> on_server;
    for (const auto& message : record().mailbox.messages) on_server.insert(message.sender + "/" + std::to_string(message.count));
    EXPECT_EQ((std::multiset<std::string>{"a_gift/100", "a_gift/500"}), on_server) << "the gift taken once, the rest once";

    // Nothing is left to upload.
    const std::size_t finished = server->received("sync_user_req").size();
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    EXPECT_EQ(finished, server->received("sync_user_req").size());
    EXPECT_EQ(gold, user().gold());
    EXPECT_EQ(logic::util::number_text(gold), record().progress.gold);
}

INSTANTIATE_TEST_SUITE_P(
    online, two_devices_kill_test,
    testing::Values(kill_point{"on_the_read_of_the_servers_stages", "get_stage_brief_info_req", true},
                    kill_point{"before_the_money_went_up", "sync_user_req", false},
                    kill_point{"after_the_servers_stages_were_emptied", "remove_stage_req", true},
                    kill_point{"after_the_first_stage_went_up", "sync_stage_req", true}),
    [](const testing::TestParamInfo<kill_point>& in_info) { return std::string(in_info.param.name); });

}  // namespace two_devices_road
