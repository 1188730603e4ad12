/*
 * Puts the game online against the local answer server and gives each input a known start.
 * server() ties the server's address into the environment, log_in() brings the session to a
 * logged-in state, a caller then sets its own answer and sends one of requests(), and drain()
 * waits for the replies. All of them share the server's single body, so whatever was set last
 * answers every request, the drain's own included.
 */
#include "support/server_requests.h"

#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/help/help_connect_manager.h"
#include "logic/network/http_connect.h"
#include "logic/stage_data/connect_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/util_crypt.h"
#include "logic/world/world_connect_manager.h"
#include "support/fuzz_env.h"

namespace kolu_fuzz::online {

using logic::Session;

answer_server& server() {
    static answer_server instance;
    // Runs once, after the server is built, because the port is known only when it is bound. The
    // settings count only if this is the process's first call of fuzz_env::get, so server() has to
    // be called before anything else makes the environment.
    static const bool ready = [] {
        const std::string address = instance.address();
        fuzz_env::get("{\"game_server\":\"" + address + "\",\"game_server2\":\"" + address + "\"}");
        return true;
    }();
    (void)ready;
    return instance;
}

const std::vector<std::function<void()>>& requests() {
    using logic::user::user_connect_manager;
    using logic::world::world_connect_manager;
    using logic::game::game_connect_manager;
    using logic::stage_data::connect_manager;
    using logic::help::help_connect_manager;
    // The position in this list is the first byte of the server_answer seeds: a request added in
    // the middle shifts the meaning of those already written. The seed writer counts through it
    // with one byte, so it has to stay below 256 entries.
    static const std::vector<std::function<void()>> all{
        [] { Session::getInstance().nickname_change_req("fuzz", "runner"); },
        [] { Session::getInstance().account_adjust_req("fuzz", "pw", "runner"); },
        [] { Session::getInstance().account_register_req("fuzz", "runner"); },
        [] { Session::getInstance().account_login_req("fuzz2", "pw", [](const std::vector<std::string>&) {}); },
        [] { Session::getInstance().send_maintenance_req(); },
        [] { Session::getInstance().send_current_version_req(true); },
        [] { user_connect_manager::getInstance().send_my_info_req("login"); },
        [] { user_connect_manager::getInstance().send_get_user_info_req("u9"); },
        [] { user_connect_manager::getInstance().send_get_option_info_req(); },
        [] { user_connect_manager::getInstance().send_get_input_msg_req(); },
        [] { user_connect_manager::getInstance().send_get_did_purchase_req(); },
        [] { user_connect_manager::getInstance().send_get_total_play_count_req(); },
        [] { user_connect_manager::getInstance().send_get_total_survival_score_req(); },
        [] { user_connect_manager::getInstance().send_get_my_name_req(); },
        [] { world_connect_manager::getInstance().send_unlock_world_req(1, false); },
        [] { world_connect_manager::getInstance().send_get_world_info_req(); },
        [] { world_connect_manager::getInstance().send_get_unlock_world_info_req(); },
        [] { game_connect_manager::getInstance().send_basic_info_req(); },
        [] { game_connect_manager::getInstance().send_sync_req(); },
        [] { connect_manager::getInstance().send_get_stage_brief_info_req(); },
        [] { connect_manager::getInstance().send_get_play_count_req(1, 1); },
        [] { connect_manager::getInstance().send_stage_help_req(1, 1, 1); },
        [] { help_connect_manager::getInstance().send_get_helps(); },
        // The log-in itself, sent again as a new start does.
        [] { Session::getInstance().initialize(); },
    };
    return all;
}

// Waits only for what is queued at the time of the call. Requests that an answer's handler queues
// meanwhile stand behind this one and need a second drain.
bool drain() {
    bool answered = false;
    logic::network::http_connect::getInstance().send(
        "fuzz_drain", rt::http_form{}, [&answered](const std::vector<std::string>&) { answered = true; });
    return fuzz_env::pump_wall([&answered] { return answered; });
}

void log_in() {
    // Set before the request goes out, and enciphered, since the game deciphers what it receives.
    // It stays the server's answer afterwards, so a caller sets its own body after this method.
    server().set_body(logic::util::util_crypt::getInstance().encrypt("0|ok|7|"));
    logic::user::user_data::getInstance().set_uid("fuzz");
    Session::getInstance().initialize();
    // The session can be asked for its state only once the answer has been handled. Either failure
    // ends the process, as an input tried without a log-in would test something else.
    if (!drain()) fail("the log-in before the input was never answered");
    if (!Session::getInstance().did_login()) fail("the log-in before the input was refused");
}


}  // namespace kolu_fuzz::online
