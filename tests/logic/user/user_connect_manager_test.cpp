#include "logic/user/user_connect_manager.h"

#include <gtest/gtest.h>

#include "logic/game/save_data.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "logic/session_fixture.h"

namespace {

using kolu_test::game_server_answer;
using logic::user::user_connect_manager;
using logic::user::user_data;

class user_connect_manager_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
    }
    user_connect_manager& requests() { return user_connect_manager::getInstance(); }
    user_data& user() { return user_data::getInstance(); }
};

TEST_F(user_connect_manager_test, my_info_takes_money_from_a_full_answer_only) {
    int refreshed = 0;
    auto sub = user().listen(user_data::EVENT_REFRESH_ALL, [&](const rt::payload& in_obj) {
        EXPECT_TRUE(in_obj.is_null());
        ++refreshed;
    });
    EXPECT_FALSE(requests().send_my_info_req(""));
    requests().onGetMyInfoAns({"0", "10", "20", "1", "5"});
    requests().onGetMyInfoAns({"0", "10", "lots", "1", "5", "buy_gold"});
    EXPECT_EQ(user().gold(), 0);
    EXPECT_EQ(refreshed, 0);

    server_->queue_answer("get_my_info_req", game_server_answer::enciphered("0|150|7.5|2|30|buy_gold"));
    EXPECT_TRUE(requests().send_my_info_req("buy_gold"));
    ASSERT_TRUE(pump([&] { return refreshed == 1; }));
    EXPECT_EQ(user().gold(), 150);
    EXPECT_EQ(user().ruby(), 7.5);
    EXPECT_EQ(server_->received("get_my_info_req").size(), 1u);
}

TEST_F(user_connect_manager_test, play_totals_go_into_the_settings_store_and_short_answers_are_ignored) {
    auto& settings = logic::game::save_data::getInstance();
    server_->queue_answer("total_play_count_get_req", game_server_answer::enciphered("0|41"));
    server_->queue_answer("total_play_count_get_req", game_server_answer::enciphered("0"));
    server_->queue_answer("total_survival_score_get_req", game_server_answer::enciphered("0|9000"));
    requests().send_get_total_play_count_req();
    requests().send_get_total_play_count_req();
    requests().send_get_total_survival_score_req();
    ASSERT_TRUE(pump([&] { return settings.total_survival_score() == 9000; }));
    EXPECT_EQ(settings.total_play_count(), 41u);
}

TEST_F(user_connect_manager_test, options_need_five_elements) {
    server_->queue_answer("get_option_info_req", game_server_answer::enciphered("0|0|1|0"));
    server_->queue_answer("get_option_info_req", game_server_answer::enciphered("0|0|1|0|1"));
    requests().send_get_option_info_req();
    requests().send_get_option_info_req();
    ASSERT_TRUE(pump([&] { return !user().is_enable_vibration(); }));
    EXPECT_FALSE(user().is_enable_message());
    EXPECT_TRUE(user().is_enable_push());
}

TEST_F(user_connect_manager_test, a_profile_message_update_answered_short_clears_the_message) {
    server_->queue_answer("input_msg_update_req", game_server_answer::enciphered("0|hi"));
    server_->queue_answer("input_msg_update_req", game_server_answer::enciphered("0"));
    requests().send_update_input_msg_req("hi");
    ASSERT_TRUE(pump([&] { return user().input_msg() == "hi"; }));
    requests().send_update_input_msg_req("again");
    ASSERT_TRUE(pump([&] { return user().input_msg().empty(); }));
    EXPECT_EQ(server_->received("input_msg_update_req")[1].field("msg"), "again");
}

TEST_F(user_connect_manager_test, the_message_option_waits_for_a_login_and_the_push_needs_its_address) {
    EXPECT_FALSE(requests().send_set_option_message_req(true));
    EXPECT_FALSE(requests().send_set_gcm_push_req(true));
    loop_.step_ms(100);
    EXPECT_EQ(server_->received_count(), 0u);
}

TEST_F(user_connect_manager_test, another_players_profile_is_raised_whole_under_obj) {
    rt::payload_list got;
    auto sub = requests().listen(user_connect_manager::EVENT_GET_USER_INFO_ANS,
                                 [&](const rt::payload& in_obj) { got = in_obj.as_list(); });
    server_->queue_answer("get_user_info_req", game_server_answer::enciphered("0|ok|Other|3"));
    requests().send_get_user_info_req("friend-1");
    ASSERT_TRUE(pump([&] { return !got.empty(); }));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2].as_text(), "Other");
    EXPECT_EQ(server_->received("get_user_info_req")[0].fields.size(), 1u);
}

}  // namespace
