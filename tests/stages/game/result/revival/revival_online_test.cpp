// A revival bought while logged in goes to the game server as
// "revival2_req": a free escape with the bridge bought along, answered
// with success, refused, or cut off because the server went away. Only a
// success revives the run, adds the bridge and uses up the free day; the
// other two leave the player's goods as they were.
#include <gtest/gtest.h>

#include <chrono>

#include "logic/Session.h"
#include "revival_offer_fixture.h"
#include "runtime/core/loop.h"
#include "support/http_test_server.h"

namespace {

using kolu_test::game_server_answer;

class revival_online_test : public ui_test::revival_offer_fixture {
public:
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }
    void log_in() {
        server_->queue_answer("login_req", game_server_answer::enciphered("0|ok|7|"));
        user().set_uid("u1");
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    }
    enum class outcome { accepted, refused, lost };
    // Logs in, opens the offer with 50 rubies, selects the bridge and buys
    // the free escape; the server answers as the outcome says.
    void buy_free_escape_with_a_bridge(outcome in_how);
};

void revival_online_test::buy_free_escape_with_a_bridge(outcome how) {
    {
        log_in();
        user().set_ruby(50);
        const auto bridges = items_of(item_enum::ITEM_BRIDGE);
        const auto thunders = items_of(item_enum::ITEM_THUNDER);
        if (outcome::accepted == how) server_->queue_answer("revival2_req", game_server_answer::enciphered("0|ok|0|1|0|150"));
        if (outcome::refused == how) server_->queue_answer("revival2_req", game_server_answer::enciphered("0|fail"));
        open(run(run_shape{}));
        tap_on(*card(1)->btn());
        frames(20);
        EXPECT_EQ("x10", offer_->escape_button()->txt_cost()->text()) << "a free escape charges the bridge alone";
        if (outcome::lost == how) server_->stop();
        press_escape();
        confirm();
        EXPECT_TRUE(offer_->is_purchase_pending());

        switch (how) {
        case outcome::accepted: {
            ASSERT_TRUE(pump([this] { return offer_->character_layer()->visible(); }));
            step(600);
            EXPECT_EQ(std::vector<std::int64_t>{0}, revivals_);
            EXPECT_EQ(bridges + 1, items_of(item_enum::ITEM_BRIDGE));
            EXPECT_TRUE(day_used());
            const auto sent = server_->received("revival2_req");
            ASSERT_EQ(1u, sent.size());
            const std::vector<std::pair<std::string, std::string>> fields{
                {"uid", "u1"},          {"goods_type", "150"}, {"need_thunder", "0"},      {"need_bridge", "1"},
                {"need_firework", "0"}, {"db_idx", "7"},       {"revival_only_cost", "0"},
                {"unique_str", sent[0].field("unique_str").value_or("")}};
            EXPECT_EQ(fields, sent[0].fields);
            EXPECT_FALSE(sent[0].field("unique_str").value_or("").empty());
            break;
        }
        case outcome::refused: {
            ASSERT_TRUE(pump([this] { return !offer_->is_purchase_pending(); }));
            ASSERT_TRUE(message_shown()) << "the error popup";
            tap_on(*message_popup()->button_of(ui::popups::common::common_popup::BTN_CONFIRM));
            frames(40);
            press_escape();
            EXPECT_TRUE(confirm_shown()) << "the offer takes a choice again";
            break;
        }
        case outcome::lost: {
            // The queue keeps resending the purchase behind the circle.
            for (int i = 0; i < 4; ++i) {
                kolu_test::pump_until(rt::loop::current(), [] { return false; }, std::chrono::milliseconds(200));
                step(1100);
            }
            EXPECT_TRUE(offer_->is_purchase_pending()) << "still waiting: nothing is given up";
            EXPECT_TRUE(circle_up());
            break;
        }
        }
        if (outcome::accepted != how) {
            step(600);
            EXPECT_TRUE(revivals_.empty());
            EXPECT_EQ(bridges, items_of(item_enum::ITEM_BRIDGE));
            EXPECT_FALSE(day_used()) << "the free revival is still there";
            EXPECT_TRUE(offer_->angel()->visible());
        }
        EXPECT_EQ(thunders, items_of(item_enum::ITEM_THUNDER));
        EXPECT_EQ(50, user().ruby()) << "online the server charges";
    }
}

TEST_F(revival_online_test, an_accepted_purchase_revives_adds_the_bridge_and_uses_up_the_free_day) {
    buy_free_escape_with_a_bridge(outcome::accepted);
}

TEST_F(revival_online_test, a_refused_purchase_shows_the_error_and_leaves_the_goods_and_the_choice) {
    buy_free_escape_with_a_bridge(outcome::refused);
}

TEST_F(revival_online_test, a_purchase_cut_off_by_a_lost_connection_leaves_the_goods_as_they_were) {
    buy_free_escape_with_a_bridge(outcome::lost);
}

}  // namespace
