/*
 * Drives the event requests against a test server and checks what their answers do to the
 * promotions, the share picture, the message box and the popups. A test queues enciphered answers,
 * sends requests through the connect manager or a batch of the game's connect manager, and pumps
 * the loop until the effect shows. Answers are handled later than the call that asked, so results
 * may be read only after that wait. Answers start with a status, and the promotions follow it in
 * records of five fields.
 */
#include "logic/event/connect_manager.h"

#include <gtest/gtest.h>

#include "logic/enums.h"
#include "logic/event/event_entries.h"
#include "logic/event/event_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/session_fixture.h"

namespace logic::event {
namespace {

using kolu_test::game_server_answer;

class event_connect_manager_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        event_entries::install();
        // The picture's address is static and also serves as the signal several tests wait for. A
        // leftover from another test would end such a wait too early.
        enums::SHARE_IMG_PATH.clear();
    }
    void TearDown() override {
        enums::SHARE_IMG_PATH.clear();
        session_fixture::TearDown();
    }

    static connect_manager& link() { return connect_manager::getInstance(); }
    static event_manager& events() { return event_manager::getInstance(); }
    std::size_t count_of(const char* in_packet) const { return server_->received(in_packet).size(); }

    // Sends the promotions request with the answer given and waits until it
    // has been handled: requests are answered in order, so a share-picture
    // request sent after it marks the moment.
    void answer_events(const std::string& in_answer) {
        // The answer must be queued before the request is sent. The ASSERT lines below end just
        // this helper when they fail; the calling test runs on.
        server_->queue_answer("event_get_req", game_server_answer::enciphered(in_answer));
        // The counter makes each address new, so the picture left by an earlier call cannot
        // satisfy the wait below.
        const std::string marker = "https://cdn.example.com/" + std::to_string(++answers_) + ".png";
        server_->queue_answer("share_img_path_get_req", game_server_answer::enciphered("0|" + marker));
        ASSERT_TRUE(link().get_event());
        ASSERT_TRUE(link().share_img_path_get());
        ASSERT_TRUE(pump([&] { return enums::SHARE_IMG_PATH == marker; }));
    }

    int answers_ = 0;
    std::vector<rt::payload> refreshes_;
    // Declared after refreshes_, which it fills: members are destroyed in reverse order, so the
    // subscription ends before the vector it writes to.
    rt::subscription refresh_ = catch_bus(game::game_enum::EVENT_REFRESH_EVENT_BTN, refreshes_);
};

TEST_F(event_connect_manager_test, the_overall_batch_replaces_the_promotions_in_answer_order) {
    // A promotion from before the answer, there to show that a new list replaces the old one and
    // does not add to it.
    ASSERT_TRUE(events().push(std::make_shared<const event_data>(10, 0, 5, 0, 100)));
    log_in();
    // After the status come three records: (54, 1, 50, 0, 3600), (999, 0, 10, 0, -5) and (54, 1,
    // 20, 0, 60). The fields are goods, kind, value, an unused 0 here, and the seconds left.
    server_->queue_answer("event_get_req", game_server_answer::enciphered("0|54|1|50|0|3600|999|0|10|0|-5|54|1|20|0|60"));
    ASSERT_TRUE(game::game_connect_manager::getInstance().send_overall_info_req());
    ASSERT_TRUE(pump([&] { return !refreshes_.empty(); }));
    const std::vector<std::pair<std::string, std::string>> fields{{"db_idx", "7"}};
    EXPECT_EQ(server_->received("event_get_req")[0].fields, fields);
    // All three are kept, the repeated goods and kind as well as the one already over. A lookup
    // for 54 and 1 then finds 50 and not 20, because it takes the first match.
    EXPECT_EQ(events().size(), 3u);
    EXPECT_EQ(events().get_data(10, 0), nullptr) << "the old list went";
    ASSERT_NE(events().get_data(54, 1), nullptr);
    EXPECT_EQ(events().get_data(54, 1)->sale_value(), 50u) << "the first of the answer";
    ASSERT_NE(events().get_data(999, 0), nullptr);
    EXPECT_TRUE(events().get_data(999, 0)->is_expired());
}

TEST_F(event_connect_manager_test, a_malformed_answer_keeps_the_promotions_and_a_meaningless_record_is_left_out) {
    log_in();
    answer_events("0|54|1|50|0|3600");
    ASSERT_EQ(refreshes_.size(), 1u);
    // One field that is no number spoils the whole answer: no refresh is sent and the earlier
    // promotion stays.
    answer_events("0|54|1|fifty|0|3600");
    EXPECT_EQ(refreshes_.size(), 1u) << "refused whole";
    ASSERT_NE(events().get_data(54, 1), nullptr);
    // -50 can be read as a number, so here just that record is left out. The record for 34 is
    // complete and stays, while 73|1 has two of its five fields and is dropped.
    answer_events("0|54|1|-50|0|3600|34|0|2|0|3600|73|1");
    EXPECT_EQ(refreshes_.size(), 2u);
    EXPECT_EQ(events().get_data(54, 1), nullptr) << "a negative value has no meaning";
    ASSERT_NE(events().get_data(34, 0), nullptr);
    EXPECT_EQ(events().size(), 1u) << "the partial tail is dropped";
    // A status with nothing after it is a valid, empty list, unlike an answer that cannot be read.
    answer_events("0");
    EXPECT_EQ(events().size(), 0u) << "an empty list ends every promotion";
}

TEST_F(event_connect_manager_test, offline_nothing_is_asked_and_no_promotion_exists) {
    EXPECT_FALSE(link().get_event());
    EXPECT_FALSE(link().share_img_path_get());
    EXPECT_FALSE(link().review_visible_get());
    EXPECT_FALSE(link().package_visible_get());
    EXPECT_FALSE(link().special_package_get());
    // Gives a request that was sent by mistake the time to reach the server before the count is
    // checked.
    loop_.step_ms(100);
    EXPECT_EQ(server_->received_count(), 0u);
    EXPECT_EQ(events().size(), 0u);
}

// The picture an ID share sends is passed on only as a web address.
TEST_F(event_connect_manager_test, the_basic_batch_keeps_a_web_share_picture_and_refuses_any_other) {
    log_in();
    server_->queue_answer("share_img_path_get_req", game_server_answer::enciphered("0|https://cdn.example.com/id.png"));
    ASSERT_TRUE(game::game_connect_manager::getInstance().send_basic_info_req());
    ASSERT_TRUE(pump([] { return !enums::SHARE_IMG_PATH.empty(); }));
    EXPECT_EQ(enums::SHARE_IMG_PATH, "https://cdn.example.com/id.png");
    EXPECT_TRUE(server_->received("share_img_path_get_req")[0].fields.empty());

    for (const char* path : {"file:///etc/passwd", "/data/local/id.png"}) {
        // A good address is put in first, so that finding it empty proves the refused answer
        // cleared it and did not merely leave it unset.
        enums::SHARE_IMG_PATH = "https://cdn.example.com/id.png";
        server_->queue_answer("share_img_path_get_req", game_server_answer::enciphered(std::string("0|") + path));
        ASSERT_TRUE(link().share_img_path_get());
        ASSERT_TRUE(pump([] { return enums::SHARE_IMG_PATH.empty(); })) << path;
    }
}

TEST_F(event_connect_manager_test, event_gifts_fetch_the_messages_again_and_say_what_came) {
    log_in();
    // The box fetched again: empty ("0|ok" is no box).
    server_->set_answer("get_message_req", game_server_answer::enciphered("0"));
    // Queued answers are used up in order. The first round of the loop below gets the two without
    // a gift, a count of 0 and a coupon of -1; the second round gets the two with one.
    server_->queue_answer("event_login_receive_req", game_server_answer::enciphered("0|0|0"));
    server_->queue_answer("event_login_receive_req", game_server_answer::enciphered("0|0|1500"));
    server_->queue_answer("event_register_receive_req", game_server_answer::enciphered("0|-1"));
    server_->queue_answer("event_register_receive_req", game_server_answer::enciphered("0|1|2"));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(link().get_event_login_receive());
        ASSERT_TRUE(link().get_event_register_receive());
    }
    // Four requests are answered but just the two gifts lead to a new fetch of the message box.
    ASSERT_TRUE(pump([&] { return 2 == count_of("get_message_req"); }));
    const std::vector<std::pair<std::string, std::string>> fields{{"uid", "u1"}, {"db_idx", "7"}};
    // unkeyed_fields() leaves out unique_str, whose value the test cannot predict. The next line
    // therefore checks merely that it was sent and is not empty.
    EXPECT_EQ(server_->received("event_login_receive_req")[0].unkeyed_fields(), fields);
    EXPECT_FALSE(server_->received("event_login_receive_req")[0].field("unique_str").value_or("").empty());
    ASSERT_EQ(popups_.size(), 2u) << "a count of 0 and a coupon of -1 end it";
    EXPECT_NE(popups_[0].text.find("접속 이벤트로\n"), std::string::npos);
    EXPECT_NE(popups_[0].text.find(" 1500개를"), std::string::npos);
    EXPECT_NE(popups_[1].text.find("가입 이벤트로\n"), std::string::npos);
}

}  // namespace
}  // namespace logic::event
