/*
 * Sends attendance requests over a logged-in session and checks what their answers set off. Tests
 * queue an enciphered answer under the packet's name, send the request and pump until an effect
 * shows. Effects are read from the popups in shown_, the bus events in resumes_ and the packets
 * the server received. The link and the reward table are singletons, so SetUp loads the table
 * afresh and tests call reset() where a request must be allowed again.
 */
#include "logic/attendance/connect_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/attendance/local_data.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/session_fixture.h"
#include "logic/util/answer_reader.h"

namespace logic::attendance {
namespace {

using kolu_test::game_server_answer;

// The attendance request and the days' rewards against the stand-in
// server, with the popups the answers open caught.
class attendance_connect_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        game::game_manager::getInstance().set_popup_show([this](unsigned in_kind, rt::payload in_argument) {
            shown_.push_back({in_kind, std::move(in_argument)});
            return true;
        });
        // Day 0 gives type 0, count 500, and later shows a day left alone; day 1 gives type 2,
        // count 3, which an answer replaces. If the last three rows were read, data_size() would
        // be 10.
        ASSERT_TRUE(table().process_after_load(
            R"([{"t": 0, "c": 500}, {"t": 2, "c": 3}, {"t": 0, "c": 1}, {"t": 0, "c": 1}, {"t": 0, "c": 1},
                {"t": 0, "c": 1}, {"t": 3, "c": 1}, {"t": 1, "c": 9}, {"t": 1, "c": 9}, {"t": 1, "c": 9}])",
            false));
    }
    void TearDown() override {
        // The hook captures this while the game manager is a singleton, so it has to go before the
        // fixture does; a later popup would otherwise call into a destroyed object.
        game::game_manager::getInstance().set_popup_show({});
        session_fixture::TearDown();
    }
    static connect_manager& link() { return connect_manager::getInstance(); }
    static local_data& table() { return local_data::getInstance(); }
    std::size_t count_of(const char* in_packet) const { return server_->received(in_packet).size(); }

    struct shown {
        unsigned kind;
        rt::payload argument;
    };
    std::vector<shown> shown_;
    std::vector<rt::payload> resumes_;
    // Declared after resumes_ because members are destroyed in reverse order: the subscription
    // goes before the vector it fills.
    rt::subscription resume_ = catch_bus(game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ, resumes_);
};

TEST_F(attendance_connect_test, offline_or_asked_once_per_login_nothing_more_is_sent) {
    EXPECT_FALSE(link().send_get_req()) << "offline there is no attendance";
    log_in();
    server_->queue_answer("attendance_get_req", game_server_answer::enciphered("0|0|1"));
    EXPECT_TRUE(link().send_get_req());
    EXPECT_FALSE(link().send_get_req());
    ASSERT_TRUE(pump([&] { return !shown_.empty() && 1u == count_of("attendance_get_req"); }));
    // Drops the mark that made the second call fail, so the third one goes out.
    link().reset();
    EXPECT_TRUE(link().send_get_req());
}

// -1, or a day that is no number: no book, the own info is asked again and
// the arrival chain goes on. Anything else opens the book with the whole
// answer (a missing element 1 reads 0) and asks the message count again.
TEST_F(attendance_connect_test, the_answer_opens_the_book_or_lets_the_chain_go_on) {
    log_in();
    struct answer_case {
        const char* answer;
        bool opens;
    };
    const answer_case cases[] = {{"0|-1", false}, {"0|soon", false}, {"0|0|1|2", true}, {"0", true}, {"0|7", true}};
    for (const answer_case& each : cases) {
        SCOPED_TRACE(each.answer);
        shown_.clear();
        resumes_.clear();
        // The server's log grows over the cases, so each case compares with the count taken before
        // its own request.
        const std::size_t infos = count_of("get_my_info_req");
        const std::size_t counts = count_of("get_message_count_req");
        link().reset();
        server_->queue_answer("attendance_get_req", game_server_answer::enciphered(each.answer));
        ASSERT_TRUE(link().send_get_req());
        // Either outcome ends the wait, so a wrong branch shows in the checks below. The follow-up
        // request may reach the server later and has its own pump.
        ASSERT_TRUE(pump([&] { return !shown_.empty() || !resumes_.empty(); }));
        if (each.opens) {
            EXPECT_EQ(connect_manager::POPUP_ATTENDANCE_BOOK, shown_[0].kind);
            EXPECT_EQ(util::answer_reader::split(each.answer).size(), shown_[0].argument.as_list().size());
            ASSERT_TRUE(pump([&] { return counts + 1 == count_of("get_message_count_req"); }));
        } else {
            ASSERT_TRUE(pump([&] { return infos + 1 == count_of("get_my_info_req"); }));
            EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{
                          {"uid", "u1"}, {"db_idx", "7"}, {"usage", connect_manager::MY_INFO_USAGE}}),
                      server_->received("get_my_info_req").back().fields);
            EXPECT_TRUE(shown_.empty());
            EXPECT_EQ(1u, resumes_.size());
        }
    }
}

TEST_F(attendance_connect_test, the_servers_rewards_overwrite_the_seven_days_only) {
    EXPECT_EQ(7u, table().data_size()) << "rows past the seventh are not read";
    log_in();
    std::size_t refreshes = 0;
    rt::subscription sub = link().on<connect_manager::refresh_event>([&](const auto&) { ++refreshes; });
    // After the leading 0 come threes of day, type and count: 1|21|30 sets day 1, 9|1|5 names a
    // day outside 0 to 6, and 6|4 is cut short.
    server_->queue_answer("attendance_goods_get_req", game_server_answer::enciphered("0|1|21|30|9|1|5|6|4"));
    ASSERT_TRUE(link().send_get_overall_info_req());
    ASSERT_TRUE(pump([&] { return 1u == refreshes; }));
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"db_idx", "7"}}),
              server_->received("attendance_goods_get_req")[0].fields);
    EXPECT_EQ(21u, table().get_data(1)->reward_type());
    EXPECT_EQ(30u, table().get_data(1)->reward_count());
    EXPECT_EQ(0u, table().get_data(0)->reward_type()) << "a day the answer does not name keeps its reward";
    EXPECT_EQ(7u, table().data_size()) << "day 9 adds nothing";
    EXPECT_EQ(nullptr, table().get_data(7));

    // One value that is no unsigned number: nothing changes, the book still builds.
    server_->queue_answer("attendance_goods_get_req", game_server_answer::enciphered("0|0|1|1|2|x|5"));
    // The first three, 0|1|1, is good in itself, yet day 0 keeps type 0 and count 500 because of
    // the x in the next one. Values therefore have to be checked before the first is written.
    ASSERT_TRUE(link().send_get_overall_info_req());
    ASSERT_TRUE(pump([&] { return 2u == refreshes; }));
    EXPECT_EQ(0u, table().get_data(0)->reward_type());
    EXPECT_EQ(500u, table().get_data(0)->reward_count());
}

}  // namespace
}  // namespace logic::attendance
