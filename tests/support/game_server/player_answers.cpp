#include "support/game_server/player_answers.h"

#include <utility>

namespace kolu_test {

namespace {
// The server's name for a nickname that is still to be chosen.
constexpr const char* NO_NICKNAME = "undefined";

std::string field(const game_server_request& in_request, const char* in_name) {
    return in_request.field(in_name).value_or("");
}
const char* flag(bool in_on) { return in_on ? "1" : "0"; }
}  // namespace

player_answers::player_answers(std::string in_client_version) : client_version_(std::move(in_client_version)) {}

void player_answers::install(game_server& in_server, answered_fn in_answered) {
    in_server.set_watcher([this](const game_server_request& in_request) {
        if (in_request.packet == "game_start_req") on_game_start(in_request);
    });
    in_server.set_handler([this, answered = std::move(in_answered)](const game_server_request& in_request)
                              -> std::optional<game_server_answer> {
        std::optional<std::string> text = answer(in_request);
        if (!text) return std::nullopt;
        if (answered) answered(in_request, *text);
        return game_server_answer::enciphered(*text);
    });
}

std::optional<std::string> player_answers::answer(const game_server_request& in_request) {
    const std::string& packet = in_request.packet;
    std::lock_guard lock(mutex_);
    // Element 0 of every answer is never read; "0" stands there.
    if (packet == "login_req") return on_login(in_request, false);
    if (packet == "login_first_time_req") return on_login(in_request, true);
    if (packet == "nickname_change_req") return on_nickname_change(in_request);
    if (packet == "name_get_req") return on_name(in_request);
    if (packet == "account_adjust_req") return on_account_adjust(in_request);
    if (packet == "account_login_req") return on_account_login(in_request);
    if (packet == "account_register_req") return on_account_register(in_request);
    if (packet == "maintenance_get_req") return std::string("0|-1|-1");
    if (packet == "current_version_get_req") return "0|" + client_version_;
    if (packet == "get_option_info_req") return on_option_info(in_request);
    if (packet == "set_option_vibration_req") return on_set_option(in_request, &player::vibration);
    if (packet == "set_option_pic_req") return on_set_option(in_request, &player::pic);
    if (packet == "set_option_message_req") return on_set_option(in_request, &player::message);
    if (packet == "set_option_push_req") return on_set_option(in_request, &player::push);
    if (packet == "customer_msg_save_req") return std::string("0|ok");
    // Nothing can be bought from this server: a revival and a stage pass,
    // bought on the road of a lost run, are refused as unpaid purchases are.
    if (packet == "revival2_req") return std::string("0|fail");
    if (packet == "stage_buy_req") return std::string("0|0");
    if (player_progress::serves(packet)) return on_progress(in_request);
    return std::nullopt;
}

std::optional<player_answers::player> player_answers::find(const std::string& in_uid) const {
    std::lock_guard lock(mutex_);
    auto it = players_.find(in_uid);
    if (it == players_.end()) return std::nullopt;
    return it->second;
}

void player_answers::add_player(player in_player) {
    std::lock_guard lock(mutex_);
    if (0 == in_player.db_idx) in_player.db_idx = next_db_idx_++;
    const std::string uid = in_player.uid;
    players_[uid] = std::move(in_player);
}

// A known player logs in; an unknown one is registered by the first-time
// login only, as the game expects ("notexist" first).
std::string player_answers::on_login(const game_server_request& in_request, bool in_register) {
    const std::string uid = field(in_request, "uid");
    if (uid.empty()) return "0|fail|notexist";
    auto it = players_.find(uid);
    if (it == players_.end() && !in_register) return "0|fail|notexist";
    player& who = registered(uid);
    if (in_register && who.device_id.empty()) who.device_id = field(in_request, "deviceid");
    ++who.progress.login_count;
    return "0|ok|" + std::to_string(who.db_idx) + "|" + (who.nickname.empty() ? NO_NICKNAME : who.nickname);
}

// Results: 1 stored (with the name), 2 refused (empty or another player's), 0 no such player.
std::string player_answers::on_nickname_change(const game_server_request& in_request) {
    auto it = players_.find(field(in_request, "uid"));
    if (it == players_.end()) return "0|0";
    const std::string nickname = field(in_request, "nickname");
    if (nickname.empty() || nickname_taken(nickname, it->first)) return "0|2";
    it->second.nickname = nickname;
    return "0|1|" + nickname;
}

std::string player_answers::on_name(const game_server_request& in_request) const {
    auto it = players_.find(field(in_request, "uid"));
    return "0|" + (it == players_.end() ? std::string() : it->second.nickname);
}

// Result 1 keeps the password and nickname; 0 is a nickname in use. The
// password is not echoed back (the game does not read it).
std::string player_answers::on_account_adjust(const game_server_request& in_request) {
    const std::string uid = field(in_request, "uid");
    const std::string nickname = field(in_request, "nickname");
    if (uid.empty() || nickname.empty() || nickname_taken(nickname, uid)) return "0|0|0|0|0";
    player& who = registered(uid);
    who.pw = field(in_request, "pw");
    who.nickname = nickname;
    return "0|1|||" + nickname;
}

std::string player_answers::on_account_login(const game_server_request& in_request) const {
    auto it = players_.find(field(in_request, "uid"));
    const bool known = it != players_.end() && !it->second.pw.empty() && it->second.pw == field(in_request, "pw");
    return known ? "0|ok" : "0|fail";
}

std::string player_answers::on_account_register(const game_server_request& in_request) {
    const std::string uid = field(in_request, "uid");
    const std::string nickname = field(in_request, "nickname");
    if (uid.empty() || nickname_taken(nickname, uid)) return "0|fail";
    registered(uid).nickname = nickname;
    return "0|ok";
}

std::string player_answers::on_option_info(const game_server_request& in_request) const {
    auto it = players_.find(field(in_request, "uid"));
    const player who = it == players_.end() ? player{} : it->second;
    return std::string("0|") + flag(who.vibration) + "|" + flag(who.pic) + "|" + flag(who.message) + "|" +
           flag(who.push);
}

std::string player_answers::on_set_option(const game_server_request& in_request, bool player::*in_option) {
    auto it = players_.find(field(in_request, "uid"));
    if (it == players_.end()) return "0|fail";
    it->second.*in_option = field(in_request, "is_enable") == "1";
    return "0|ok";
}

// A request of a player the server does not know reads an empty record
// and its upload is kept nowhere.
std::string player_answers::on_progress(const game_server_request& in_request) {
    auto it = players_.find(field(in_request, "uid"));
    if (it == players_.end()) return player_progress{}.answer(in_request);
    return it->second.progress.answer(in_request);
}

void player_answers::on_game_start(const game_server_request& in_request) {
    std::lock_guard lock(mutex_);
    auto it = players_.find(field(in_request, "uid"));
    if (it != players_.end()) it->second.progress.count_start(in_request);
}

bool player_answers::nickname_taken(const std::string& in_nickname, const std::string& in_by_uid) const {
    for (const auto& [uid, who] : players_)
        if (uid != in_by_uid && who.nickname == in_nickname) return true;
    return false;
}

player_answers::player& player_answers::registered(const std::string& in_uid) {
    auto [it, added] = players_.try_emplace(in_uid);
    if (added) {
        it->second.uid = in_uid;
        it->second.db_idx = next_db_idx_++;
    }
    return it->second;
}

}  // namespace kolu_test
