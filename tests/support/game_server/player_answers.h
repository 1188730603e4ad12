#pragma once
// A game server's own answers for the stand-in server, from an in-memory
// record of players by user id: the login road (login, first-time login,
// nickname), the account popups, the maintenance window the operators set
// and the version check, the player's name and options, each player's
// message box (player_mailbox,
// with the hearts players send each other), the invitations each sends
// (player_invites), friends and friend requests
// between the players it knows, and the player's progress that the
// basic-info batch reads back and that a run played online books
// (player_progress); the offline change a device sends at its login, laid
// onto every family of the record (player_changes); the shop's goods paid
// with rubies or gold and each player's booster items (player_shop), a
// lost run's revival and stage pass and the stage help (player_revival,
// player_stage_purchases). Packets it does not serve are left to the
// server's scripted or default answers. The record starts empty and lives
// as long as this object; install it on a server it outlives.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_server/game_server.h"
#include "support/game_server/keyed_bookings.h"
#include "support/game_server/player_invites.h"
#include "support/game_server/player_card_work.h"
#include "support/game_server/player_cards.h"
#include "support/game_server/player_cash.h"
#include "support/game_server/player_dress.h"
#include "support/game_server/player_achievement.h"
#include "support/game_server/player_mailbox.h"
#include "support/game_server/player_notices.h"
#include "support/game_server/player_survival.h"
#include "support/game_server/player_random_box.h"
#include "support/game_server/player_progress.h"
#include "support/game_server/player_ranking.h"
#include "support/game_server/player_shop.h"
#include "support/game_server/player_ticket.h"

namespace kolu_test {

class player_answers {
public:
    struct player {
        std::string uid;
        std::int32_t db_idx = 0;
        // "" until the player has chosen one.
        std::string nickname;
        std::string pw;
        std::string device_id;
        // The profile message; "" until the player writes one.
        std::string input_msg;
        bool vibration = true;
        bool pic = true;
        bool message = true;
        bool push = true;
        player_progress progress;
        player_mailbox mailbox;
        player_invites invites;
        // The notices published while this player is the last to log in.
        player_notices notices;
        // Friends and the players waiting for an answer to their request, by uid.
        std::vector<std::string> friends;
        std::vector<std::string> requests;
        // The friends this player gave a heart to.
        std::set<std::string> hearts_given;
        // What the record booked once per key for this player, and the game
        // starts it counted: a player added again afresh has booked nothing.
        keyed_bookings bookings;
        keyed_bookings starts;
    };
    // Hears every request it answered, with the plain answer text.
    using answered_fn = std::function<void(const game_server_request& in_request, const std::string& in_answer)>;

    // in_client_version is the version the version check answers.
    explicit player_answers(std::string in_client_version);

    // Answers in_server's unscripted packets from now on, and counts its
    // game starts and notes its last login whoever answers them (a server
    // keeping hearts or items of its own answers them before this record).
    void install(game_server& in_server, answered_fn in_answered = {});
    // As install, except that the first request of in_packet is booked and
    // its connection then reset before the answer: a lost answer the game
    // must resend.
    void install_losing_first_answer(game_server& in_server, const std::string& in_packet);
    // The answer to a request, or none for a packet it does not serve.
    std::optional<std::string> answer(const game_server_request& in_request);

    std::optional<player> find(const std::string& in_uid) const;
    // A player the server knows before the test begins (by uid; a second
    // one of the same uid replaces the first).
    void add_player(player in_player);
    // A message the server keeps for a known player (a gift of the
    // operators, say); false for an unknown uid.
    bool add_message(const std::string& in_uid, const std::string& in_sender, std::int64_t in_type,
                     std::int64_t in_count);

    // The shop's goods, promotions and purchases (player_shop).
    player_shop& shop() { return shop_; }
    // Each player's cards and equip slots (player_cards).
    player_cards& cards() { return cards_; }
    // Each player's survival season, levels and rankings (player_survival).
    player_survival& survival() { return survival_; }
    // Each player's free picks, pick and box in use (player_random_box).
    player_random_box& random_box() { return random_box_; }
    player_dress& dress() { return dress_; }
    // The roulette and the attendance book; not locked: set up before the game asks.
    player_ticket& tickets() { return tickets_; }
    player_achievement& achievements() { return achievements_; }
    // Reinforcing and composing on those cards (player_card_work).
    player_card_work& card_work() { return card_work_; }
    // The stage rankings' answers and their shape (player_ranking).
    player_ranking& ranking() { return ranking_; }

    // The stage reward table the server answers, as (stage level, reward
    // type, count); the shipped table until it is set.
    void set_stage_rewards(std::vector<std::array<std::int64_t, 3>> in_rows);
    // The invitations' reward steps the server answers and pays; the
    // game's built-in ones until set.
    void set_invite_steps(std::vector<player_invites::step> in_steps);
    // The maintenance window the operators set, each end as the server
    // sends it (year-month-day-hour-minute); "-1" and "-1", none, until set.
    void set_maintenance(std::string in_start, std::string in_end);

    // The store purchases the server recorded and credited.
    player_cash cash() const;
    // How many requests of the packet this record booked under a key.
    std::size_t booked(std::string_view in_packet) const;

private:
    // answer, the lock held.
    std::optional<std::string> answer_locked(const game_server_request& in_request);
    std::string on_action_reward_take(const game_server_request& in_request);
    std::string on_ticket_get(const game_server_request& in_request) const;
    std::string on_login(const game_server_request& in_request, bool in_register);
    std::string on_nickname_change(const game_server_request& in_request);
    std::string on_account_adjust(const game_server_request& in_request);
    std::string on_account_login(const game_server_request& in_request) const;
    std::string on_account_register(const game_server_request& in_request);
    std::string on_option_info(const game_server_request& in_request) const;
    std::string on_set_option(const game_server_request& in_request, bool player::*in_option);
    std::string on_name(const game_server_request& in_request) const;
    std::string on_input_msg(const game_server_request& in_request);
    std::string on_progress(const game_server_request& in_request);
    std::string on_changes(const game_server_request& in_request);
    std::string on_mailbox(const game_server_request& in_request);
    std::string on_invites(const game_server_request& in_request);
    std::string on_heart_send(const game_server_request& in_request);
    std::string on_friends(const game_server_request& in_request);
    std::string on_friend_request(const game_server_request& in_request);
    std::string display_name(const std::string& in_uid) const;
    std::int64_t last_cleared_level(const std::string& in_uid) const;
    std::string full_set_of(const std::string& in_uid) const;
    void on_game_start(const game_server_request& in_request);
    bool nickname_taken(const std::string& in_nickname, const std::string& in_by_uid) const;
    player& registered(const std::string& in_uid);

    std::string client_version_;
    mutable std::mutex mutex_;
    std::map<std::string, player> players_;
    std::int32_t next_db_idx_ = 1;
    std::string last_login_uid_;
    std::string maintenance_start_ = "-1";
    std::string maintenance_end_ = "-1";
    std::vector<std::array<std::int64_t, 3>> stage_rewards_;
    std::vector<player_invites::step> invite_steps_ = player_invites::shipped_steps();
    player_shop shop_;
    player_cards cards_;
    player_survival survival_;
    player_random_box random_box_;
    player_dress dress_;
    player_ticket tickets_;
    player_achievement achievements_;
    player_card_work card_work_;
    player_ranking ranking_;
    player_cash cash_;
    // The bookings of requests for players the record does not know.
    keyed_bookings strangers_bookings_;
};

}  // namespace kolu_test
