/*
 * Answers the game's requests from player records kept by uid. install() hooks a watcher and a
 * handler into the server; the handler calls answer(), which takes the mutex, picks the bookings
 * of the requesting player and lets answer_locked() choose the method or record that serves the
 * packet. Some records belong to one player, such as progress and mailbox, while others, such as
 * the shop and the cards, are shared and are handed that player's progress. The on_ methods
 * reached from answer_locked() run with the mutex held and must not call the public methods that
 * lock it. on_game_start() comes from the watcher instead and takes the mutex itself.
 */
#include "support/game_server/player_answers.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "runtime/codec/json_codec.h"
#include "support/game_server/kept_figure.h"
#include "support/game_server/player_card_lessons.h"
#include "support/game_server/player_changes.h"
#include "support/game_server/player_friend_popups.h"
#include "support/game_server/player_packages.h"
#include "support/game_server/player_revival.h"
#include "support/game_server/player_stage_purchases.h"
#include "support/game_server/player_ticket.h"
#include "support/game_server/player_worlds.h"

namespace kolu_test {

namespace {
// The server's name for a nickname that is still to be chosen.
constexpr const char* NO_NICKNAME = "undefined";

// An absent field and an empty one look the same to the callers: both are "".
std::string field(const game_server_request& in_request, const char* in_name) {
    return in_request.field(in_name).value_or("");
}
const char* flag(bool in_on) { return in_on ? "1" : "0"; }

// The action rewards as (action, reward type, count): the game's own table.
constexpr const char* ACTION_REWARDS = "0|0|0|300|1|1|2|2|0|50|3|1|20|4|2|5|5|1|30|6|21|30";

// stoll throws on an empty text, on one without a leading number and on one out of range; all of
// these count as 0. Trailing characters are ignored, so "12x" gives 12.
std::int64_t number(const std::string& in_text) {
    try {
        return std::stoll(in_text);
    } catch (...) {
        return 0;
    }
}
}  // namespace

// The shipped stage reward table as (stage level, reward type, count).
static std::vector<std::array<std::int64_t, 3>> shipped_stage_rewards() {
    std::vector<std::array<std::int64_t, 3>> rows;
    std::ifstream file(std::string(KOLU_SOURCE_DIR) + "/assets/data/reward.json");
    // With exceptions off, a missing or broken file yields a value that is not an array, so the
    // table is simply empty.
    const auto table = rt::json_value::parse(file, nullptr, false);
    if (!table.is_array()) return rows;
    for (const auto& row : table) {
        if (!row.is_object()) continue;
        rows.push_back({row.value("s", std::int64_t{0}), row.value("g1", std::int64_t{0}), row.value("c1", std::int64_t{0})});
    }
    return rows;
}

player_answers::player_answers(std::string in_client_version)
    : client_version_(std::move(in_client_version)), stage_rewards_(shipped_stage_rewards()) {}

// Both callbacks keep the this pointer, so this object has to live as long as the server may call
// them.
void player_answers::install(game_server& in_server, answered_fn in_answered) {
    in_server.set_watcher([this](const game_server_request& in_request) {
        // Called outside the lock below, because on_game_start() locks the same mutex and a second
        // lock on one thread would hang.
        if (in_request.packet == "game_start_req") on_game_start(in_request);
        if (in_request.packet == "login_req" || in_request.packet == "login_first_time_req") {
            std::lock_guard lock(mutex_);
            // Remembered for the notices packet, which is answered from the record of whoever
            // logged in last. It is noted even when the login is then refused.
            last_login_uid_ = field(in_request, "uid");
        }
    });
    in_server.set_handler([this, answered = std::move(in_answered)](const game_server_request& in_request)
                              -> std::optional<game_server_answer> {
        std::optional<std::string> text = answer(in_request);
        if (!text) return std::nullopt;
        // The mutex is free again here, so the callback may ask this object for its state. It also
        // runs for an answer repeated from the bookings, and not for a packet left to the server.
        if (answered) answered(in_request, *text);
        return game_server_answer::enciphered(*text);
    });
}

void player_answers::install_losing_first_answer(game_server& in_server, const std::string& in_packet) {
    install(in_server);
    in_server.lose_next_answer(in_packet);
}

std::optional<std::string> player_answers::answer(const game_server_request& in_request) {
    std::lock_guard lock(mutex_);
    const auto who = players_.find(field(in_request, "uid"));
    // Requests from uids without a record share one set of bookings. The choice is made before the
    // request is answered, so a first-time login that creates the player still goes through the
    // strangers' set.
    keyed_bookings& bookings = who == players_.end() ? strangers_bookings_ : who->second.bookings;
    // A packet this record does not serve is left to the server's answers.
    return bookings.answer(in_request, [&] { return answer_locked(in_request); });
}

std::size_t player_answers::booked(std::string_view in_packet) const {
    std::lock_guard lock(mutex_);
    // Sums over the players and the strangers' bookings, since a request may have been booked
    // before its uid had a record.
    std::size_t booked = strangers_bookings_.booked(in_packet);
    for (const auto& [uid, who] : players_) booked += who.bookings.booked(in_packet);
    return booked;
}

std::optional<std::string> player_answers::answer_locked(const game_server_request& in_request) {
    // The first match wins, so the order of the tests below matters wherever two of them could
    // accept the same packet.
    const std::string& packet = in_request.packet;
    // Element 0 of every answer is never read; "0" stands there.
    if (packet == "login_req") return on_login(in_request, false);
    if (packet == "login_first_time_req") return on_login(in_request, true);
    if (packet == "nickname_change_req") return on_nickname_change(in_request);
    if (packet == "name_get_req") return on_name(in_request);
    if (packet == "input_msg_get_req" || packet == "input_msg_update_req") return on_input_msg(in_request);
    if (packet == "account_adjust_req") return on_account_adjust(in_request);
    if (packet == "account_login_req") return on_account_login(in_request);
    if (packet == "account_register_req") return on_account_register(in_request);
    if (packet == "maintenance_get_req") return "0|" + maintenance_start_ + "|" + maintenance_end_;
    if (packet == "current_version_get_req") return "0|" + client_version_;
    if (packet == "get_option_info_req") return on_option_info(in_request);
    if (packet == "set_option_vibration_req") return on_set_option(in_request, &player::vibration);
    if (packet == "set_option_pic_req") return on_set_option(in_request, &player::pic);
    if (packet == "set_option_message_req") return on_set_option(in_request, &player::message);
    if (packet == "set_option_push_req") return on_set_option(in_request, &player::push);
    if (packet == "customer_msg_save_req") return std::string("0|ok");
    // No login or registration event runs: nothing to receive.
    if (packet == "event_login_receive_req") return std::string("0|0|0");
    if (packet == "event_register_receive_req") return std::string("0|-1|0");
    // The count() test comes first because operator[] alone would create an empty player for an
    // unknown uid. The null pointer tells the record that there is no such player; the same
    // pattern is used for the other records below.
    if (player_revival::serves(in_request)) return player_revival::answer(in_request, players_.count(field(in_request, "uid")) ? &players_[field(in_request, "uid")].progress : nullptr);
    if (player_stage_purchases::serves(packet)) return player_stage_purchases::answer(in_request, players_.count(field(in_request, "uid")) ? &players_[field(in_request, "uid")].progress : nullptr);
    // A new player_packages is made for each request, so whatever must outlast the request has to
    // be kept in cash_.
    if (player_packages::serves(packet)) return player_packages{}.answer(in_request, cash_);
    if (player_progress::serves(packet)) return on_progress(in_request);
    if (player_changes::serves(packet)) return on_changes(in_request);
    if (player_mailbox::serves(packet)) return on_mailbox(in_request);
    if (player_invites::serves(packet)) return on_invites(in_request);
    if (player_worlds::serves(packet)) return player_worlds::answer(in_request, players_.count(field(in_request, "uid")) ? &players_[field(in_request, "uid")].progress : nullptr);
    if (player_cash::serves(packet)) {
        auto it = players_.find(field(in_request, "uid"));
        // The two pointers go together: either both point into the player's record or both are
        // null.
        return it == players_.end() ? cash_.answer(in_request, nullptr, nullptr)
                                    : cash_.answer(in_request, &it->second.progress, &it->second.mailbox);
    }
    if (player_notices::serves(packet)) {
        // The request's own uid is not consulted here: the notices come from the last login's
        // record, or from a fresh one when that uid is unknown.
        const auto last = players_.find(last_login_uid_);
        return last == players_.end() ? player_notices{}.answer() : last->second.notices.answer();
    }
    if (player_card_lessons::serves(packet)) return player_card_lessons::answer(in_request, cards_);
    if (player_survival::serves(packet)) {
        // Names are the accounts': every known player's record shows their nickname.
        for (const auto& [uid, known] : players_)
            if (!known.nickname.empty()) survival_.know_name(uid, known.nickname);
        const auto it = players_.find(field(in_request, "uid"));
        return survival_.answer(in_request, it == players_.end() ? nullptr : &it->second.progress);
    }
    if (player_random_box::serves(in_request)) return random_box_.answer(in_request, players_.count(field(in_request, "uid")) ? &players_[field(in_request, "uid")].progress : nullptr);
    if (player_card_work::serves(packet)) {
        const auto it = players_.find(field(in_request, "uid"));
        // Card work acts on the same shared cards_ that the card packets below read, so a change
        // made by one is seen by the other.
        return card_work_.answer(in_request, cards_, it == players_.end() ? nullptr : &it->second.progress);
    }
    if (player_cards::serves(in_request)) {
        const auto it = players_.find(field(in_request, "uid"));
        return cards_.answer(in_request, shop_, it == players_.end() ? nullptr : &it->second.progress);
    }
    // For a null mailbox the achievements answer "0|0" and create no progress.
    if (player_achievement::serves(packet)) { const auto it = players_.find(field(in_request, "uid")); return achievements_.answer(in_request, it == players_.end() ? nullptr : &it->second.mailbox); }
    if (player_dress::serves(in_request)) return dress_.answer(in_request, players_.count(field(in_request, "uid")) ? &players_[field(in_request, "uid")].progress : nullptr);
    if (shop_.serves(in_request)) {
        const auto buyer = players_.find(field(in_request, "uid"));
        return shop_.answer(in_request, buyer == players_.end() ? nullptr : &buyer->second.progress);
    }
    if (player_friend_popups::serves(packet)) return player_friend_popups::answer(in_request, players_, cards_);
    if (player_ranking::serves(packet)) return ranking_.answer(in_request, players_);
    if (packet == "heart_send_req") return on_heart_send(in_request);
    if (packet == "friend_get_req" || packet == "get_friends_stage_req" || packet == "get_friends_heart_req" ||
        packet == "find_user_req")
        return on_friends(in_request);
    // A prefix test: rfind from position 0 can match at the start and nowhere else.
    // on_friend_request() treats a name it does not single out as an accept, so a new packet with
    // this prefix needs its own branch there.
    if (packet.rfind("friend_request_", 0) == 0) return on_friend_request(in_request);
    // After element 0 the text is triples of action, type and count: "0|0|300" is action 0 paying
    // 300 of type 0. It has to agree with the table in on_action_reward_take(), which does the
    // paying.
    if (packet == "goods_action_reward_get_req") return std::string(ACTION_REWARDS);
    if (packet == "action_reward_take_req") return on_action_reward_take(in_request);
    // Tested ahead of player_ticket, so the plain ticket count is answered here from the player's
    // progress.
    if (packet == "ticket_get_req") return on_ticket_get(in_request);
    if (player_ticket::serves(packet)) { auto it = players_.find(field(in_request, "uid")); return it == players_.end() ? tickets_.answer(in_request, nullptr, nullptr) : tickets_.answer(in_request, &it->second.progress, &it->second.mailbox); }
    if (packet == "goods_stage_reward_get_req") {
        // Each row adds three elements, so a row of level 5, type 1 and count 2 gives "0|5|1|2".
        // An empty table answers "0".
        std::string text = "0";
        for (const auto& row : stage_rewards_)
            text += "|" + std::to_string(row[0]) + "|" + std::to_string(row[1]) + "|" + std::to_string(row[2]);
        return text;
    }
    return std::nullopt;
}

// Returns a copy taken under the lock; changing it does not change the record. add_player() puts a
// changed one back.
std::optional<player_answers::player> player_answers::find(const std::string& in_uid) const {
    std::lock_guard lock(mutex_);
    auto it = players_.find(in_uid);
    if (it == players_.end()) return std::nullopt;
    return it->second;
}

void player_answers::add_player(player in_player) {
    std::lock_guard lock(mutex_);
    // Index 0 means not yet numbered and draws the next one; another value is kept as given and
    // does not move the counter.
    if (0 == in_player.db_idx) in_player.db_idx = next_db_idx_++;
    // Copied out first, because the move on the next line may empty the uid inside in_player.
    const std::string uid = in_player.uid;
    // Replaces a record of the same uid whole, its bookings included, so a key booked before may
    // be booked again unless the new record carries it.
    players_[uid] = std::move(in_player);
}

// A known player logs in; an unknown one is registered by the first-time
// login only, as the game expects ("notexist" first).
std::string player_answers::on_login(const game_server_request& in_request, bool in_register) {
    const std::string uid = field(in_request, "uid");
    if (uid.empty()) return "0|fail|notexist";
    auto it = players_.find(uid);
    if (it == players_.end() && !in_register) return "0|fail|notexist";
    // An unknown uid gets this far in a first-time login alone, so this creates a record there and
    // otherwise finds the existing one.
    player& who = registered(uid);
    // The first device id stays: a later first-time login from another device does not overwrite
    // it.
    if (in_register && who.device_id.empty()) who.device_id = field(in_request, "deviceid");
    ++who.progress.login_count;
    // A newly registered player with index 5 is answered "0|ok|5|undefined".
    return "0|ok|" + std::to_string(who.db_idx) + "|" + (who.nickname.empty() ? NO_NICKNAME : who.nickname);
}

// Results: 1 stored (with the name), 2 refused (empty or another player's), 0 no such player.
std::string player_answers::on_nickname_change(const game_server_request& in_request) {
    auto it = players_.find(field(in_request, "uid"));
    if (it == players_.end()) return "0|0";
    const std::string nickname = field(in_request, "nickname");
    // The player's own uid is left out of the comparison, so sending the current nickname again is
    // stored and answered with 1, not refused.
    if (nickname.empty() || nickname_taken(nickname, it->first)) return "0|2";
    it->second.nickname = nickname;
    return "0|1|" + nickname;
}

std::string player_answers::on_name(const game_server_request& in_request) const {
    auto it = players_.find(field(in_request, "uid"));
    return "0|" + (it == players_.end() ? std::string() : it->second.nickname);
}

// The profile message the dress room shows: read back as the player wrote it
// last, "" until then; an update keeps the new one and answers it.
std::string player_answers::on_input_msg(const game_server_request& in_request) {
    auto it = players_.find(field(in_request, "uid"));
    if (it == players_.end()) return "0|";
    // An update without a "msg" field empties the message, since an absent field reads as "".
    if (in_request.packet == "input_msg_update_req") it->second.input_msg = field(in_request, "msg");
    return "0|" + it->second.input_msg;
}

// Result 1 keeps the password and nickname; 0 is a nickname in use. The
// password is not echoed back (the game does not read it).
std::string player_answers::on_account_adjust(const game_server_request& in_request) {
    const std::string uid = field(in_request, "uid");
    const std::string nickname = field(in_request, "nickname");
    // Refusal and success both have five elements, with the nickname last on success, so the game
    // can read the same positions either way.
    if (uid.empty() || nickname.empty() || nickname_taken(nickname, uid)) return "0|0|0|0|0";
    // Unlike a nickname change, this creates the record when the uid is unknown. The checks come
    // first, so a refused request leaves no new player behind.
    player& who = registered(uid);
    who.pw = field(in_request, "pw");
    who.nickname = nickname;
    return "0|1|||" + nickname;
}

std::string player_answers::on_account_login(const game_server_request& in_request) const {
    auto it = players_.find(field(in_request, "uid"));
    // The test for an empty stored password matters: without it, a request with no "pw" would
    // match an account that has not set one.
    const bool known = it != players_.end() && !it->second.pw.empty() && it->second.pw == field(in_request, "pw");
    return known ? "0|ok" : "0|fail";
}

std::string player_answers::on_account_register(const game_server_request& in_request) {
    const std::string uid = field(in_request, "uid");
    const std::string nickname = field(in_request, "nickname");
    if (uid.empty() || nickname_taken(nickname, uid)) return "0|fail";
    // A uid that already has a record is accepted too and gets the new nickname; the rest of its
    // record stays.
    registered(uid).nickname = nickname;
    return "0|ok";
}

std::string player_answers::on_option_info(const game_server_request& in_request) const {
    auto it = players_.find(field(in_request, "uid"));
    // An unknown player reads the options of a default record, so the answer has the same shape as
    // for a known one.
    const player who = it == players_.end() ? player{} : it->second;
    return std::string("0|") + flag(who.vibration) + "|" + flag(who.pic) + "|" + flag(who.message) + "|" +
           flag(who.push);
}

// The member pointer picks the option, so one method serves all four set packets. Just "1" turns
// an option on; another text or a missing field turns it off.
std::string player_answers::on_set_option(const game_server_request& in_request, bool player::*in_option) {
    auto it = players_.find(field(in_request, "uid"));
    if (it == players_.end()) return "0|fail";
    it->second.*in_option = field(in_request, "is_enable") == "1";
    return "0|ok";
}

// A request of a player the server does not know reads an empty record
// and what it books is kept nowhere.
std::string player_answers::on_progress(const game_server_request& in_request) {
    auto it = players_.find(field(in_request, "uid"));
    // The temporary record is gone after the answer, which is what keeps a stranger's booking from
    // being stored.
    if (it == players_.end()) return player_progress{}.answer(in_request);
    return it->second.progress.answer(in_request);
}

// A change of a player the server does not know is laid nowhere.
std::string player_answers::on_changes(const game_server_request& in_request) {
    auto it = players_.find(field(in_request, "uid"));
    if (it == players_.end()) return "0|fail";
    player& who = it->second;
    // A single change may concern several records, so the player's progress and mailbox go in
    // together with the shared ones.
    return player_changes::answer(in_request,
                                  {who.progress, who.mailbox, shop_, cards_, dress_, survival_, achievements_});
}

void player_answers::set_stage_rewards(std::vector<std::array<std::int64_t, 3>> in_rows) {
    std::lock_guard lock(mutex_);
    stage_rewards_ = std::move(in_rows);
}

// Pays the action's reward into the record (once per unique_str, by the
// keyed bookings); result 1
// with what was paid, 0 for an unknown player or action.
std::string player_answers::on_action_reward_take(const game_server_request& in_request) {
    // Action number to reward type and count, the same rows as ACTION_REWARDS. A new row must be
    // added in both places.
    static const std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> rewards{
        {0, {0, 300}}, {1, {1, 2}}, {2, {0, 50}}, {3, {1, 20}}, {4, {2, 5}}, {5, {1, 30}}, {6, {21, 30}}};
    auto it = players_.find(field(in_request, "uid"));
    const auto reward = rewards.find(number(field(in_request, "type")));
    if (it == players_.end() || reward == rewards.end()) return "0|0";
    player_progress& progress = it->second.progress;
    const auto [type, count] = reward->second;
    // Each type in the table needs its line here: one without would be answered as paid while
    // nothing is added. Gold, ruby and tickets are kept as text, so "100" plus 300 is stored as
    // "400", and a text that is no number counts as 0. Hearts are a plain number.
    if (0 == type) progress.gold = std::to_string(number(progress.gold) + count);
    if (1 == type) progress.ruby = std::to_string(number(progress.ruby) + count);
    if (2 == type) progress.hearts.heart += count;
    if (21 == type) progress.ticket = std::to_string(number(progress.ticket) + count);
    return "0|1|" + std::to_string(type) + "|" + std::to_string(count);
}

std::string player_answers::on_ticket_get(const game_server_request& in_request) const {
    auto it = players_.find(field(in_request, "uid"));
    return "0|" + (it == players_.end() ? std::string("0") : shown(it->second.progress.ticket));
}

// Lets a test put a message in a player's box directly, past the bookings; false means the uid has
// no record and nothing was kept.
bool player_answers::add_message(const std::string& in_uid, const std::string& in_sender, std::int64_t in_type,
                                 std::int64_t in_count) {
    std::lock_guard lock(mutex_);
    auto it = players_.find(in_uid);
    if (it == players_.end()) return false;
    it->second.mailbox.add(in_sender, in_type, in_count);
    return true;
}

// A player the server does not know has an empty box that keeps nothing.
std::string player_answers::on_mailbox(const game_server_request& in_request) {
    auto it = players_.find(field(in_request, "uid"));
    if (it == players_.end()) {
        player nobody;
        return nobody.mailbox.answer(in_request, nobody.progress);
    }
    return it->second.mailbox.answer(in_request, it->second.progress);
}

void player_answers::set_invite_steps(std::vector<player_invites::step> in_steps) {
    std::lock_guard lock(mutex_);
    invite_steps_ = std::move(in_steps);
}

void player_answers::set_maintenance(std::string in_start, std::string in_end) {
    std::lock_guard lock(mutex_);
    maintenance_start_ = std::move(in_start);
    maintenance_end_ = std::move(in_end);
}

// A player the server does not know has invited nobody and keeps nothing;
// a contact the server knows already plays.
std::string player_answers::on_invites(const game_server_request& in_request) {
    auto it = players_.find(field(in_request, "uid"));
    player nobody;
    // "nobody" is declared outside the choice so that the reference stays valid through the call
    // below.
    player& who = it == players_.end() ? nobody : it->second;
    // The callback looks in players_ directly because the mutex is already held; find() would lock
    // it a second time.
    return who.invites.answer(in_request, invite_steps_, who.mailbox,
                              [this](const std::string& in_uid) { return players_.count(in_uid) > 0; });
}

// The heart waits in the receiver's box as a heart message from the
// sender. Codes: 2 given, 4 no such receiver.
std::string player_answers::on_heart_send(const game_server_request& in_request) {
    const std::string sender = field(in_request, "uid");
    const std::string receiver = field(in_request, "receiver");
    auto it = players_.find(receiver);
    // The sender need not have a record, just a uid, so a heart may come from a stranger. A heart
    // to oneself is answered like one to an unknown receiver.
    if (sender.empty() || it == players_.end() || receiver == sender) return "0|4|" + receiver;
    constexpr std::int64_t TYPE_HEART = 2;
    it->second.mailbox.add(sender, TYPE_HEART, 1);
    // This is what get_friends_heart_req reads back; for a sender without a record there is
    // nowhere to note it.
    if (auto giver = players_.find(sender); giver != players_.end()) giver->second.hearts_given.insert(receiver);
    return "0|2|" + receiver;
}

// Falls back to the uid when the player is unknown or has no nickname yet, so a name element is
// not left blank for a known id.
std::string player_answers::display_name(const std::string& in_uid) const {
    auto it = players_.find(in_uid);
    return it == players_.end() || it->second.nickname.empty() ? in_uid : it->second.nickname;
}

std::string player_answers::full_set_of(const std::string& in_uid) const {
    auto it = players_.find(in_uid);
    return it == players_.end() ? "0" : it->second.progress.full_set;
}

std::int64_t player_answers::last_cleared_level(const std::string& in_uid) const {
    auto it = players_.find(in_uid);
    std::int64_t level = 0;
    if (it == players_.end()) return level;
    // Stages without a star do not count as cleared: with 3 stars on stage 1, 1 on stage 2 and 0
    // on stage 3 the result is 2. It is the highest cleared stage, even if earlier ones are
    // missing.
    for (const auto& [stage_lv, result] : it->second.progress.stages)
        if (0 < result.star) level = std::max(level, stage_lv);
    return level;
}

static std::vector<std::string> split_ids(const std::string& in_ids) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    // The "<=" allows start to equal the size after a trailing bar; substr then gives an empty
    // piece, which is dropped. "a||b|" therefore yields "a" and "b".
    while (start <= in_ids.size()) {
        const std::size_t bar = in_ids.find('|', start);
        const std::string id = in_ids.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!id.empty()) ids.push_back(id);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return ids;
}

// The friend list with each friend's worn costume set, the friends' last
// cleared stages (depth 0, score 0) and the hearts given today (0 seconds ago, or more than a day), and the
// search by id.
std::string player_answers::on_friends(const game_server_request& in_request) {
    const std::string& packet = in_request.packet;
    const std::string uid = field(in_request, "uid");
    auto me = players_.find(uid);
    std::string text = "0";
    if (packet == "friend_get_req") {
        // An unknown player gets the bare "0", the same as one without friends.
        if (me != players_.end())
            for (const std::string& each : me->second.friends)
                text += "|" + each + "|" + display_name(each) + "|" + full_set_of(each);
        return text;
    }
    if (packet == "find_user_req") {
        if (me == players_.end()) return "0|fail";
        // The search looks up the uid in the request itself and answers that player's own level
        // and name.
        return "0|ok|" + uid + "|" + std::to_string(last_cleared_level(uid)) + "|0|" + display_name(uid) + "|0";
    }
    // Answers follow the order of the ids sent, and an id without a record still gets its
    // elements: stage 0 and costume set "0". Repeated ids are answered each time.
    for (const std::string& each : split_ids(field(in_request, "ids"))) {
        if (packet == "get_friends_stage_req") {
            text += "|" + each + "|" + std::to_string(last_cleared_level(each)) + "|0|0|" + full_set_of(each);
        } else {
            const bool given = me != players_.end() && me->second.hearts_given.count(each);
            // A day is 86400 seconds, so 86401 is the smallest whole number past it.
            text += "|" + each + (given ? "|0" : "|86401");
        }
    }
    return text;
}

// A request waits with its target until accepted (both become friends) or
// denied. Add codes: 1 sent, 2 already sent, 4 no such player or a friend already.
std::string player_answers::on_friend_request(const game_server_request& in_request) {
    const std::string& packet = in_request.packet;
    if (packet == "friend_request_add_req") {
        // In this packet "uid" is the player being asked and "sender_uid" the one asking; in the
        // packets handled further down, "uid" is the player whose waiting requests are read or
        // settled.
        const std::string sender = field(in_request, "sender_uid");
        auto target = players_.find(field(in_request, "uid"));
        if (target == players_.end() || sender == target->first) return "0|4";
        auto& requests = target->second.requests;
        auto& friends = target->second.friends;
        // Friends are looked at before waiting requests, so a friend gets 4 even if a request from
        // them is still waiting.
        if (std::find(friends.begin(), friends.end(), sender) != friends.end()) return "0|4";
        if (std::find(requests.begin(), requests.end(), sender) != requests.end()) return "0|2";
        requests.push_back(sender);
        return "0|1";
    }
    auto me = players_.find(field(in_request, "uid"));
    if (me == players_.end()) return "0|0|";
    if (packet == "friend_request_get_req") {
        std::string text = "0";
        for (const std::string& each : me->second.requests) text += "|" + each + "|" + display_name(each) + "|0";
        return text;
    }
    const std::string sender = field(in_request, "sender_uid");
    auto& requests = me->second.requests;
    const auto found = std::find(requests.begin(), requests.end(), sender);
    if (found == requests.end()) return "0|0|";
    // Removed before the packets part ways, so both deny and accept settle the request, and a
    // second try finds nothing and answers "0|0|".
    requests.erase(found);
    if (packet == "friend_request_deny_req") return "0|ok";
    me->second.friends.push_back(sender);
    // The friendship is entered on both sides; a sender without a record appears in the accepting
    // player's list alone, under the uid.
    if (auto other = players_.find(sender); other != players_.end()) other->second.friends.push_back(me->first);
    return "0|1|" + display_name(sender);
}

// Counted once per start, however often it is resent.
void player_answers::on_game_start(const game_server_request& in_request) {
    std::lock_guard lock(mutex_);
    auto it = players_.find(field(in_request, "uid"));
    if (it == players_.end()) return;
    // The returned text is not used here; it gives the bookings a first answer to keep, so that a
    // resent start finds it and count_start() is not run again.
    it->second.starts.answer(in_request, [&]() -> std::optional<std::string> {
        it->second.progress.count_start(in_request);
        return "counted";
    });
}

// Compares exactly, upper and lower case included, and skips the asking player's own record. The
// caller must hold the mutex.
bool player_answers::nickname_taken(const std::string& in_nickname, const std::string& in_by_uid) const {
    for (const auto& [uid, who] : players_)
        if (uid != in_by_uid && who.nickname == in_nickname) return true;
    return false;
}

player_answers::player& player_answers::registered(const std::string& in_uid) {
    auto [it, added] = players_.try_emplace(in_uid);
    // An index is drawn for a new record alone, so repeated logins do not use up numbers.
    if (added) {
        it->second.uid = in_uid;
        it->second.db_idx = next_db_idx_++;
    }
    return it->second;
}

// Returns a copy, so a test can look at it without holding the lock while the server goes on
// answering.
player_cash player_answers::cash() const {
    std::lock_guard lock(mutex_);
    return cash_;
}

}  // namespace kolu_test
