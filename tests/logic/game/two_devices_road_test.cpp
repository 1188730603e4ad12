// One account on two devices (two_devices.h). Device 1 plays online (it
// takes a 100-gold gift, which the server pays), device 2 logs in, device 1
// then plays without the server one to three times (a stage won each time,
// a 30-ruby gift taken), device 2 plays online meanwhile (40,000 gold bought
// for 150 rubies, a costume set bought and worn, the 500-gold gift taken, a
// roulette spin for 10 tickets whose prize goes to the box), and device 1
// logs in again. Its login sends what it did without the server as one
// keyed change, which the server lays onto its record as it then stands:
// nothing either device earned is lost, nothing is counted twice (the
// online gift not again, device 2's purchase not undone, its worn set kept),
// the gifts either device took stay taken, and the stages won offline
// stand; whichever login count is ahead.
#include "logic/game/two_devices.h"

#include "logic/util/number_text.h"
#include "support/sent_changes.h"

namespace two_devices {

namespace {

constexpr std::int64_t DEVICE_2_SET = 1;

class two_devices_road_test : public two_devices_test, public testing::WithParamInterface<int> {};

TEST_P(two_devices_road_test, the_login_lays_what_the_device_played_offline_onto_the_newer_record) {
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

    // Device 2 online: 40,000 gold for 150 rubies, a set worn, the 500-gold
    // gift, a spin for 10 tickets (its prize to the box).
    ASSERT_NO_FATAL_FAILURE(start_on(second_, true));
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    using logic::shop::shop_enum;
    ASSERT_TRUE(logic::shop::shop_connect_manager::getInstance().buy_goods(shop_enum::TYPE_GOLD3, 40000,
                                                                          shop_enum::PAY_TYPE_RUBY, 150));
    ASSERT_TRUE(program.run_until([&] { return "50100" == record().progress.gold; }, 600));
    {
        auto me = record();
        me.progress.full_set = std::to_string(DEVICE_2_SET);
        players_.add_player(me);
    }
    ASSERT_TRUE(take(reward_enum::TYPE_GOLD, 500));
    ASSERT_TRUE(logic::ticket_shop::connect_manager::getInstance().send_pick(true));
    ASSERT_TRUE(program.run_until([&] { return "20" == record().progress.ticket; }, 600));
    ASSERT_TRUE(program.run_until([&] { return "50600" == record().progress.gold; }, 600));
    const std::size_t prizes = record().mailbox.messages.size();
    ASSERT_EQ(2u, prizes) << "the 30-ruby gift device 1 took offline, and the spin's prize";
    const std::size_t server_logins = static_cast<std::size_t>(record().progress.login_count);

    // Device 1 online again: what it did goes up as one change.
    const std::size_t sent_before = server->received("sync_changes_req").size();
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    ASSERT_EQ(sent_before + 1, server->received("sync_changes_req").size()) << "one change, once";
    const kolu_test::sent_change change = kolu_test::sent_changes(*server).back();
    EXPECT_EQ(rt::json_value(won_offline), change.changes["user"]["0"][0]) << "what it earned, never its figure";
    EXPECT_TRUE(change.changes["user"]["0"][2].is_null()) << "no worn set chosen offline";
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
    EXPECT_EQ(std::to_string(DEVICE_2_SET), record().progress.full_set) << "the other device's worn set stays";
    EXPECT_EQ(gold, user().gold());
    EXPECT_EQ(ruby, user().ruby());
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    EXPECT_EQ(TICKET - 10, user().ticket());
    EXPECT_EQ((std::multiset<std::string>{"a_gift/3"}), on_server_box())
        << "the spin's prize alone: the gifts each device took stay taken";
    EXPECT_EQ(1u, box().data().size());
    for (int start = 0; start < offline_starts; ++start) {
        const std::int64_t level = 2 + start;
        ASSERT_EQ(1u, record().progress.stages.count(level)) << "stage " << level << " won offline";
        EXPECT_EQ(3, record().progress.stages.at(level).star);
        EXPECT_EQ(3u, logic::stage_data::info::stage_info_manager::getInstance()
                          .get_data_using_level(static_cast<std::uint32_t>(level), 0)
                          ->star());
    }

    // The change came late a second time (a network that held it): the
    // server answers it from its booking and changes nothing.
    const auto resent = players_.answer(server->received("sync_changes_req").back());
    ASSERT_TRUE(resent);
    EXPECT_EQ(logic::util::number_text(gold), record().progress.gold) << "booked once";

    // Device 2 online once more: it sees both devices' play, and sends
    // nothing (it played nothing without the server).
    const std::size_t after = server->received("sync_changes_req").size();
    ASSERT_NO_FATAL_FAILURE(start_on(second_, true));
    EXPECT_EQ(after, server->received("sync_changes_req").size());
    EXPECT_EQ(gold, user().gold());
    EXPECT_EQ(ruby, user().ruby());
    EXPECT_EQ(3u, logic::stage_data::info::stage_info_manager::getInstance().get_data_using_level(2, 0)->star());
}

std::string starts_name(const testing::TestParamInfo<int>& in_info) {
    static const char* const NAMES[] = {"one_offline_start", "two_offline_starts", "three_offline_starts"};
    return NAMES[in_info.param - 1];
}

INSTANTIATE_TEST_SUITE_P(online, two_devices_road_test, testing::Values(1, 2, 3), starts_name);

}  // namespace

// Device 1 logs in on the parent's server (the sync's change and read-backs
// follow), until the server kills it.
TEST_F(two_devices_test, DISABLED_child_logs_in_on_device_1) {
    kolu_test::run_hands(program).log_in_again();
    program.run_until([] { return false; }, 60 * 60);
    ADD_FAILURE() << "the child was not killed";
}

namespace {

// Where device 1's login is cut: the server kills it at a request, as the
// request arrives (before it is booked) or just after it answered; or the
// answer of a request is lost once, and the game sends it again.
struct cut_point {
    const char* name;
    const char* packet;
    enum { kill_before, kill_after, answer_lost } how;
};

class two_devices_cut_test : public two_devices_test, public testing::WithParamInterface<cut_point> {};

// Device 1 wins a stage and takes the 30-ruby gift without the server,
// device 2 buys 40,000 gold for 150 rubies online, and device 1's next
// login is cut on its way. Before device 1 starts again, device 2 spends
// 1,000 gold on a booster and takes the 500-gold gift. The start after it
// finishes device 1's change once: device 1's play joins device 2's, the
// spend after the cut stays spent, nothing twice, nothing left to send.
TEST_P(two_devices_cut_test, a_login_cut_at_any_request_is_finished_once_and_loses_nothing_done_meanwhile) {
    const cut_point& cut = GetParam();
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

    if (cut_point::answer_lost == cut.how) {
        close_program();
        players_.install_losing_first_answer(*server, cut.packet);
        ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
        players_.install(*server);
    } else {
        ASSERT_NO_FATAL_FAILURE(log_in_on_device_1_killed(kolu_test::kill_at_packet(cut.packet, cut_point::kill_after == cut.how)));
    }

    // Device 2 meanwhile.
    ASSERT_NO_FATAL_FAILURE(start_on(second_, true));
    ASSERT_NO_FATAL_FAILURE(read_box_and_tickets());
    const std::string gold_before_spend = record().progress.gold;
    ASSERT_TRUE(buy_as_shown(shop_enum::TYPE_THUNDER1));
    ASSERT_TRUE(program.run_until([&] { return gold_before_spend != record().progress.gold; }, 600));
    const double spent = std::stod(gold_before_spend) - std::stod(record().progress.gold);
    ASSERT_LT(0, spent);
    ASSERT_TRUE(take(reward_enum::TYPE_GOLD, 500));

    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    const double gold = GOLD + 40000 + won_offline - spent + 500;
    const double ruby = RUBY - 150 + 30;
    EXPECT_EQ(logic::util::number_text(gold), record().progress.gold) << "nothing lost, nothing twice";
    EXPECT_EQ(logic::util::number_text(ruby), record().progress.ruby);
    EXPECT_EQ(gold, user().gold());
    EXPECT_EQ(ruby, user().ruby());
    ASSERT_EQ(1u, record().progress.stages.count(2)) << "the stage won offline";
    EXPECT_EQ(3, record().progress.stages.at(2).star);
    EXPECT_EQ((std::multiset<std::string>{"a_gift/100"}), on_server_box()) << "each gift taken once, the rest kept";
    std::set<std::string> keys;
    for (const auto& sent : kolu_test::sent_changes(*server)) keys.insert(sent.key);
    EXPECT_EQ(1u, keys.size()) << "one change, sent again with its own key";

    // Nothing is left to send.
    const std::size_t finished = server->received("sync_changes_req").size();
    ASSERT_NO_FATAL_FAILURE(start_on(first_, true));
    EXPECT_EQ(finished, server->received("sync_changes_req").size());
    EXPECT_EQ(gold, user().gold());
    EXPECT_EQ(logic::util::number_text(gold), record().progress.gold);
}

INSTANTIATE_TEST_SUITE_P(
    online, two_devices_cut_test,
    testing::Values(cut_point{"killed_as_the_login_arrives", "login_req", cut_point::kill_before},
                    cut_point{"killed_after_the_login", "login_req", cut_point::kill_after},
                    cut_point{"killed_as_the_count_is_asked", "login_count_get_req", cut_point::kill_before},
                    cut_point{"killed_after_the_count", "login_count_get_req", cut_point::kill_after},
                    cut_point{"killed_before_the_change_is_booked", "sync_changes_req", cut_point::kill_before},
                    cut_point{"killed_after_the_change_is_booked", "sync_changes_req", cut_point::kill_after},
                    cut_point{"killed_after_the_money_is_read_back", "get_my_info_req", cut_point::kill_after},
                    cut_point{"killed_after_the_stages_are_read_back", "get_stage_brief_info_req", cut_point::kill_after},
                    cut_point{"killed_after_the_box_is_read_back", "get_message_req", cut_point::kill_after},
                    cut_point{"the_counts_answer_lost", "login_count_get_req", cut_point::answer_lost},
                    cut_point{"the_changes_answer_lost", "sync_changes_req", cut_point::answer_lost},
                    cut_point{"the_moneys_read_back_lost", "get_my_info_req", cut_point::answer_lost},
                    cut_point{"the_stages_read_back_lost", "get_stage_brief_info_req", cut_point::answer_lost},
                    cut_point{"the_boxs_read_back_lost", "get_message_req", cut_point::answer_lost}),
    [](const testing::TestParamInfo<cut_point>& in_info) { return std::string(in_info.param.name); });

}  // namespace

}  // namespace two_devices
