// Every request the device sends that moves money, hearts, tickets, items,
// cards, sets, levels or gifts carries a key the server books once, and
// this holds by construction. The tables below place every packet the
// game's sources send: a new one fails here until it is placed. Each one
// that moves something is in the device's keyed table, so the queue
// refuses to send it without its key, and in the stand-in's keyed
// bookings, which book it once per key: sent twice with one key, the
// stand-in books it once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "http_connect_fixture.h"
#include "logic/network/keyed_packets.h"
#include "support/game_server/keyed_bookings.h"
#include "support/game_server/player_answers.h"

namespace {

using logic::network::key_field_of;

struct moving_packet {
    std::string_view packet;
    // The field that carries its key.
    std::string_view key;
};

constexpr std::string_view UNIQUE = "unique_str";

// What moves money, hearts, tickets, items, cards, sets, levels or gifts
// (a goal's progress, which pays, among them).
const std::vector<moving_packet> MOVING{
    // Money.
    {"buy_goods_req", UNIQUE},
    {"buy_cash_goods_req", "order_id"},
    {"unlock_world_req", UNIQUE},
    {"stage_buy_req", UNIQUE},
    {"stage_help_req", UNIQUE},
    {"revival2_req", UNIQUE},
    // A run: its heart, its gold and stars, its items and tickets.
    {"game_start_req", UNIQUE},
    {"game_end_req", UNIQUE},
    {"use_item_req", UNIQUE},
    {"ticket_add_req", UNIQUE},
    // The roulette and the random boxes.
    {"ticket_shop_pick_req", UNIQUE},
    {"ticket_shop_pick_free_req", UNIQUE},
    {"random_box_free_pick_req", UNIQUE},
    {"random_box_free_pick_again_req", UNIQUE},
    {"random_box_use_req", UNIQUE},
    // Cards, and the lessons' grants.
    {"card_pick_tuto_req", UNIQUE},
    {"card_reinforce_req", UNIQUE},
    {"card_reinforce_tuto_req", UNIQUE},
    {"card_compose_req", UNIQUE},
    {"card_compose_tuto_req", UNIQUE},
    {"card_compose_tuto_add_card_req", UNIQUE},
    // The survival mode's levels and season reward.
    {"survival_buy_level_req", UNIQUE},
    {"survival_open_level_req", UNIQUE},
    {"survival_receive_reward_msg_req", UNIQUE},
    // Gifts.
    {"take_message_req", UNIQUE},
    {"heart_send_req", UNIQUE},
    {"invite_add_req", UNIQUE},
    {"attendance_get_req", UNIQUE},
    {"action_reward_take_req", UNIQUE},
    {"event_login_receive_req", UNIQUE},
    {"event_register_receive_req", UNIQUE},
    // What the device did without the server.
    {"sync_changes_req", UNIQUE},
    // The goals.
    {"achievement_update_req", UNIQUE},
    {"achievement_take_req", UNIQUE},
    {"achievement_daily_update_req", UNIQUE},
    {"achievement_daily_take_req", UNIQUE},
};

// What moves none of those: the same however often it comes.
const std::set<std::string, std::less<>> MOVING_NOTHING{
    // Reads.
    "current_version_get_req", "maintenance_get_req", "login_count_get_req", "get_my_info_req", "get_option_info_req",
    "get_user_info_req", "input_msg_get_req", "purchase_did_before_req", "total_play_count_get_req",
    "total_survival_score_get_req", "name_get_req", "update_heart_req", "goods_get_req", "review_visible_req",
    "package_visible_req", "get_item_req", "world_get_req", "get_stage_brief_info_req", "stage_play_count_get_req",
    "goods_unlock_world_get_req", "get_helps_req", "get_card_equip_req", "get_card_have_req", "get_dressroom_have_req",
    "survival_get_end_time_req", "survival_get_prev_info_req", "survival_get_prev_league_req", "survival_get_info_req",
    "survival_get_group_users_req", "survival_get_level_req", "survival_get_friends_score_req",
    "survival_get_world_users_req", "get_friends_stage_req", "get_friends_heart_req", "goods_invite_get_req",
    "invite_get_req", "friend_request_get_req", "friend_get_req", "find_user_req", "invite_get_count_req",
    "get_message_req", "get_message_count_req", "get_user_score_req", "stage_get_world_users_req",
    "achievement_get_req", "achievement_daily_get_req", "achievement_daily_check_expire_time_req", "event_get_req",
    "attendance_goods_get_req", "noti_get_req", "noti_ios_get_req", "goods_action_reward_get_req",
    "goods_stage_reward_get_req", "share_img_path_get_req", "random_box_free_count_get_req", "random_box_get_req",
    "ticket_get_req", "ticket_shop_pick_free_enable_req", "ticket_goods_info_req",
    // The login and the account, the options and the profile.
    "login_req", "login_first_time_req", "account_login_req", "account_adjust_req", "nickname_change_req",
    "unregister_req", "account_register_req", "set_option_vibration_req", "set_option_message_req",
    "set_option_push_req", "set_option_pic_req", "update_detail_info_req", "input_msg_update_req",
    // A help seen, a mark.
    "insert_help_state_req",
    // Choices, scores kept by the higher, friends.
    "equip_card_req", "equip_dressroom_req", "survival_set_level_req", "survival_set_league_req",
    "survival_set_score_req", "friend_request_add_req", "friend_request_accept_req", "friend_request_deny_req",
    // Records and marks of a store order, and the customer centre's message.
    "order_id_get_req", "buy_record_save_req", "purchase_ing_start_req", "purchase_ing_end_req",
    "customer_msg_save_req",
};

std::string read_file(const std::filesystem::path& in_path) {
    std::ifstream file(in_path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Every packet the game's sources name (each takes its name from the
// packet table and nowhere else), by name.
std::set<std::string> packets_the_sources_send() {
    const std::filesystem::path src = std::filesystem::path(KOLU_SOURCE_DIR) / "src";
    const std::filesystem::path table = src / "logic/network/PacketIDManager.h";
    const std::filesystem::path keyed = src / "logic/network/keyed_packets.h";
    std::map<std::string, std::string> names;
    const std::string table_text = read_file(table);
    const std::regex name_line(R"re(static constexpr const char\* (PACKET_\w+) = "(\w+)";)re");
    for (auto it = std::sregex_iterator(table_text.begin(), table_text.end(), name_line); it != std::sregex_iterator();
         ++it)
        names[(*it)[1]] = (*it)[2];
    std::set<std::string> sent;
    const std::regex use(R"(PacketIDManager::(PACKET_\w+))");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        if (entry.path() == table || entry.path() == keyed) continue;
        const std::string text = read_file(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), use); it != std::sregex_iterator(); ++it) {
            const auto found = names.find((*it)[1]);
            EXPECT_NE(found, names.end()) << (*it)[1] << " in " << entry.path();
            if (found != names.end()) sent.insert(found->second);
        }
    }
    return sent;
}

TEST(keyed_packets, every_packet_the_game_sends_is_placed_and_each_that_moves_something_is_keyed_on_both_sides) {
    const std::set<std::string> sent = packets_the_sources_send();
    ASSERT_LT(100u, sent.size()) << "the sources were read";
    std::set<std::string, std::less<>> moving;
    for (const moving_packet& row : MOVING) {
        EXPECT_TRUE(moving.insert(std::string(row.packet)).second) << row.packet;
        EXPECT_EQ(1u, sent.count(std::string(row.packet))) << row.packet << ": not sent";
        EXPECT_EQ(key_field_of(row.packet), row.key) << row.packet << ": the device's keyed table";
        EXPECT_EQ(kolu_test::keyed_bookings::key_field(row.packet), row.key) << row.packet << ": the stand-in's";
    }
    for (const std::string& packet : sent)
        EXPECT_TRUE(moving.count(packet) + MOVING_NOTHING.count(packet) == 1)
            << packet << ": place it in one table of this test";
    for (const auto& packet : MOVING_NOTHING) {
        EXPECT_EQ(1u, sent.count(packet)) << packet << ": not sent";
        EXPECT_FALSE(key_field_of(packet)) << packet;
    }
    // Neither side keys what the table does not.
    for (const auto& row : logic::network::KEYED_PACKETS) EXPECT_EQ(1u, moving.count(row.packet)) << row.packet;
    for (const auto& row : kolu_test::keyed_bookings::packets()) EXPECT_EQ(1u, moving.count(row.packet)) << row.packet;
}

// The queue against one stand-in host with the players' record and its
// own hearts and items.
class keyed_packets_queue : public kolu_test::http_connect_fixture {
protected:
    void SetUp() override {
        http_connect_fixture::SetUp();
        use_build(DEBUG_BUILD, first_->address(), first_->address());
        first_->keep_hearts();
        first_->keep_items({{1, 5}});
        players_.install(*first_);
        kolu_test::player_answers::player who;
        who.uid = "a";
        who.progress.gold = "50000";
        who.progress.ruby = "500";
        who.progress.ticket = "30";
        players_.add_player(who);
    }
    static rt::http_form form(std::string_view in_key_field, const std::string& in_key) {
        rt::http_form fields;
        fields.add("uid", "a");
        fields.add("db_idx", "1");
        // What the item use and the run's start name.
        fields.add("item_index", "1");
        fields.add("stage_lv", "3");
        if (!in_key_field.empty()) fields.add(std::string(in_key_field), in_key);
        return fields;
    }

    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(keyed_packets_queue, a_moving_request_goes_only_with_its_key_and_the_stand_in_books_it_once_per_key) {
    std::size_t answered = 0;
    const auto count = [&answered](const std::vector<std::string>&) { ++answered; };
    for (const moving_packet& row : MOVING) {
        const std::string packet(row.packet);
        EXPECT_FALSE(queue().send(packet, form("", ""), count, true)) << packet << " without its key";
        EXPECT_FALSE(queue().send(packet, form(row.key, ""), count, true)) << packet << " with an empty key";
        EXPECT_FALSE(queue().send_bounded(packet, form("", ""), count, {})) << packet << " bounded, without its key";
        // A first send and its resend after a lost answer.
        for (int send = 0; send < 2; ++send)
            EXPECT_TRUE(queue().send(packet, form(row.key, "key-" + packet), count, true)) << packet;
    }
    EXPECT_TRUE(traced("use_item_req refused: sent without its key"));
    ASSERT_TRUE(pump([&] { return 2 * MOVING.size() == answered; }));
    for (const moving_packet& row : MOVING) {
        const std::string packet(row.packet);
        EXPECT_EQ(2u, first_->received(packet).size()) << packet;
        EXPECT_EQ(1u, players_.booked(packet) + first_->booked(packet)) << packet << ": booked once";
    }
    EXPECT_EQ(4, first_->items().at(1)) << "one item spent";
    EXPECT_EQ(4, first_->hearts().heart) << "one heart spent";
}

}  // namespace
