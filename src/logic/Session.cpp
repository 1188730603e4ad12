#include "logic/Session.h"

#include <charconv>
#include <memory>

#include "common_lib/event/common_event.h"
#include "common_lib/owner/owners.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/log/log.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/http_connect.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/text_lookup.h"
#include "runtime/core/clock.h"
#include "runtime/core/loop.h"

namespace logic {

namespace {

using network::PacketIDManager;
using util::answer_reader;

constexpr const char* TAG = "Session";

// The loading gauge's steps that the login passes.
constexpr int LOADING_LEVEL_LOGIN_SENT = 4;
constexpr int LOADING_LEVEL_LOGIN_OK = 5;
constexpr int LOADING_LEVEL_START_UP = 6;

// The platform without a social network, which leaves the login to the session.
constexpr unsigned PLATFORM_TYPE_NONE = 0;

// The server's name for a nickname that is still to be chosen.
constexpr const char* NO_NICKNAME = "undefined";

bool send(const char* in_packet, rt::http_form in_fields, network::answer_callback in_callback = {}) {
    return network::http_connect::getInstance().send(in_packet, std::move(in_fields), std::move(in_callback), true);
}

std::string text_of(const char* in_text_id) { return util::text_lookup::get(in_text_id); }

// Only the first "{0}" and the first "{1}" are filled.
std::string fill(std::string in_text, const std::string& in_first, const std::string& in_second) {
    if (auto at = in_text.find("{0}"); at != std::string::npos) in_text.replace(at, 3, in_first);
    if (auto at = in_text.find("{1}"); at != std::string::npos) in_text.replace(at, 3, in_second);
    return in_text;
}

std::optional<int> whole_number(std::string_view in_text) {
    int value = 0;
    const char* end = in_text.data() + in_text.size();
    auto [ptr, ec] = std::from_chars(in_text.data(), end, value);
    if (ec != std::errc() || ptr != end || in_text.empty()) return std::nullopt;
    return value;
}

std::vector<std::string> split(const std::string& in_text, char in_separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = in_text.find(in_separator, from);
        parts.push_back(in_text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

Session::local_time from_wall(double in_wall_ms) {
    const rt::local_date d = rt::to_local(in_wall_ms);
    return {d.year, d.month + 1, d.day, d.hour, d.minute};
}

double wall_ms_of(const Session::local_time& in_time) {
    return rt::from_local(in_time.year, in_time.month - 1, in_time.day, in_time.hour, in_time.minute);
}

// What the layers above give the session when the program starts: the
// same for every player, so it stays while sessions come and go with them.
struct session_links {
    Session::error_popup_fn error_popup;
    Session::platform_calls platform;
    std::string app_id;
};

session_links& links() {
    return common_lib::owner::application().get<session_links>([] { return std::make_unique<session_links>(); });
}

}  // namespace

Session& Session::getInstance() {
    return common_lib::owner::account().get<Session>([] { return std::unique_ptr<Session>(new Session()); });
}

void Session::set_error_popup(error_popup_fn in_show) { links().error_popup = std::move(in_show); }

void Session::set_platform_calls(platform_calls in_calls) { links().platform = std::move(in_calls); }

bool Session::send_platform_heart(const std::string& in_receiver_uid) const {
    const platform_calls& platform = links().platform;
    return platform.send_heart && platform.send_heart(in_receiver_uid);
}

bool Session::post_platform_feed(const std::string& in_receiver_uid, std::int32_t in_type,
                                 const std::string& in_info1, const std::string& in_info2) const {
    const platform_calls& platform = links().platform;
    return platform.feed && platform.feed(in_receiver_uid, in_type, in_info1, in_info2);
}

void Session::set_app_id(const std::string& in_app_id) { links().app_id = in_app_id; }

void Session::raise(const std::string& in_name, rt::payload in_value) {
    rt::payload wrapped;
    wrapped.set("data", std::move(in_value));
    common_lib::event::common_event event(in_name, std::move(wrapped));
    dispatch(event);
}

bool Session::initialize() {
    is_connected_ = false;
    did_login_ = false;
    // Every attempt may register an unknown player once.
    is_login_first_time_ = false;
    connect();
    return true;
}

bool Session::connect() {
    if (!conf::use_server()) return false;
    is_connected_ = true;
    const platform_calls& platform = links().platform;
    if (platform.init) platform.init();
    if (platform.current_type && platform.current_type() != PLATFORM_TYPE_NONE) return true;
    const std::string& uid = user::user_data::getInstance().uid();
    if (uid.empty()) {
        // The id comes from the store login; without one nothing would be
        // sent and the gauge would wait for ever.
        log::log::getInstance().print_trace(TAG, "login without a player id");
        raise(EVENT_NO_PLAYER_ID);
        return false;
    }
    login_req(uid);
    return true;
}

bool Session::reset() {
    is_connected_ = false;
    did_login_ = false;
    is_login_first_time_ = false;
    need_minor_update_ = false;
    db_idx_ = -1;
    return true;
}

Session::standing Session::login_standing() const {
    return {is_connected_, did_login_, is_login_first_time_, db_idx_, need_minor_update_, maintenance_start_,
            maintenance_end_};
}

void Session::resume(const standing& in_standing) {
    is_connected_ = in_standing.is_connected;
    did_login_ = in_standing.did_login;
    is_login_first_time_ = in_standing.is_login_first_time;
    db_idx_ = in_standing.db_idx;
    need_minor_update_ = in_standing.need_minor_update;
    maintenance_start_ = in_standing.maintenance_start;
    maintenance_end_ = in_standing.maintenance_end;
}

bool Session::login_req(const std::string& in_uid) {
    if (!is_connected_ || did_login_ || in_uid.empty()) return false;
    game::game_bus::dispatch_event(game::game_enum::EVENT_SET_LOADING_LEVEL, LOADING_LEVEL_LOGIN_SENT);
    rt::http_form fields;
    fields.add("uid", in_uid);
    send(PacketIDManager::PACKET_LOGIN_REQ, std::move(fields),
         [](const std::vector<std::string>& in_answer) { getInstance().on_login_ans(in_answer); });
    return true;
}

bool Session::login_first_time_req() {
    if (!is_connected_ || did_login_) return false;
    is_login_first_time_ = true;
    const user::user_data& user = user::user_data::getInstance();
    rt::http_form fields;
    fields.add("uid", user.uid());
    fields.add("pic", "");
    fields.add("deviceid", user.device_uuid());
    send(PacketIDManager::PACKET_LOGIN_FIRST_TIME_REQ, std::move(fields),
         [](const std::vector<std::string>& in_answer) { getInstance().on_login_ans(in_answer); });
    return true;
}

void Session::on_login_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const std::optional<std::int64_t> db_idx = answer.to_int(2);
    if (answer.text(1) == "ok" && db_idx) {
        db_idx_ = static_cast<std::int32_t>(*db_idx);
        user::user_data::getInstance().set_name(answer.text(3).value_or(NO_NICKNAME));
        did_login_ = true;
        if (const platform_calls& platform = links().platform; platform.init_additional_api)
            platform.init_additional_api(user::user_data::getInstance().uid(), static_cast<unsigned>(db_idx_));
        game::game_bus::dispatch_event(game::game_enum::EVENT_SET_LOADING_LEVEL, LOADING_LEVEL_LOGIN_OK);
        next_state_after_login();
        return;
    }
    const std::string reason = answer.text(1) == "ok" ? "" : answer.text(2).value_or("");
    // An unknown player is registered once; a server that still does not
    // know the player after that refuses the login like any other.
    if (reason == "notexist" && !is_login_first_time_) {
        login_first_time_req();
        return;
    }
    // Any other answer ends this attempt; the player is told and can try
    // again from the start button instead of waiting on a stuck gauge.
    log::log::getInstance().print_trace(TAG, "login refused : " + reason);
    is_connected_ = false;
    show_error_popup("", [reason] { getInstance().raise(EVENT_LOGIN_FAILED, reason); });
}

bool Session::next_state_after_login() {
    const std::string& name = user::user_data::getInstance().name();
    if (name.empty() || name == NO_NICKNAME) {
        game::game_bus::dispatch_event(game::game_enum::EVENT_LOADING_GAUGE_PAUSE);
        game::game_manager::getInstance().show_popup(POPUP_NICKNAME_MAKE);
        return true;
    }
    game::game_bus::dispatch_event(game::game_enum::EVENT_SET_LOADING_LEVEL, LOADING_LEVEL_START_UP);
    game::game_manager& game = game::game_manager::getInstance();
    if (game.state_init_etc() == game::game_manager::STATE_INIT_ETC_DONE) {
        game.set_state_after_init();
    } else {
        game.init_etc();
    }
    return true;
}

bool Session::nickname_change_req(const std::string& in_uid, const std::string& in_nickname) {
    rt::http_form fields;
    fields.add("uid", in_uid);
    fields.add("nickname", in_nickname);
    fields.add("db_idx", std::to_string(db_idx_));
    send(PacketIDManager::PACKET_NICKNAME_CHANGE_REQ, std::move(fields),
         [](const std::vector<std::string>& in_answer) { getInstance().on_nickname_change_ans(in_answer); });
    return true;
}

void Session::on_nickname_change_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    // A missing or unreadable result counts as 0, the server's failure.
    const std::int64_t result = answer.to_int(1).value_or(0);
    // A refused name needs no stored name beside it.
    if (result == 2) {
        show_error_popup(text_of("TXT_NICKNAME_CHANGE_FAIL"));
        return;
    }
    const std::optional<std::string> stored = answer.text(2);
    if (result == 0 || !stored) {
        show_error_popup();
        return;
    }
    user::user_data::getInstance().set_name(*stored);
    game::game_bus::dispatch_event(game::game_enum::EVENT_NICKNAME_CHANGE_COMPLETE);
}

bool Session::account_adjust_req(const std::string& in_uid, const std::string& in_pw, const std::string& in_nickname,
                                 std::function<void()> in_on_answer) {
    rt::http_form fields;
    fields.add("uid", in_uid);
    fields.add("pw", in_pw);
    fields.add("nickname", in_nickname);
    return send(PacketIDManager::PACKET_ACCOUNT_ADJUST_REQ, std::move(fields),
                [on_answer = std::move(in_on_answer)](const std::vector<std::string>& in_answer) {
                    getInstance().on_account_adjust_ans(in_answer);
                    if (on_answer) on_answer();
                });
}

void Session::on_account_adjust_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    if (answer.size() < 5) return;
    const std::optional<std::int64_t> result = answer.to_int(1);
    if (result == 1) {
        // The password the server echoes is not kept: none rests on the device.
        const std::string nickname = *answer.text(4);
        user::user_data::getInstance().set_name(nickname);
        user::user_connect_manager::getInstance().send_update_detail_info("", "", nickname, "");
        game::game_manager::getInstance().hide_popup(POPUP_ACCOUNT_ADJUST);
        // The same message popup with one Confirm button, for good news.
        show_error_popup(text_of("TXT_ACCOUNT_ADJUST_OK"));
        return;
    }
    if (result == 0) {
        show_error_popup(text_of("TXT_NICKNAME_EXIST"));
        return;
    }
    show_error_popup();
}

bool Session::account_register_req(const std::string& in_uid, const std::string& in_nickname) {
    rt::http_form fields;
    fields.add("uid", in_uid);
    fields.add("nickname", in_nickname);
    send(PacketIDManager::PACKET_ACCOUNT_REGISTER_REQ, std::move(fields));
    return true;
}

bool Session::account_login_req(const std::string& in_uid, const std::string& in_pw,
                                std::function<void(const std::vector<std::string>&)> in_on_answer) {
    rt::http_form fields;
    fields.add("uid", in_uid);
    fields.add("pw", in_pw);
    return send(PacketIDManager::PACKET_ACCOUNT_LOGIN_REQ, std::move(fields),
                [uid = in_uid, on_answer = std::move(in_on_answer)](const std::vector<std::string>& in_answer) {
                    if (on_answer) on_answer(in_answer);
                    getInstance().on_account_login_ans(uid, in_answer);
                });
}

void Session::on_account_login_ans(const std::string& in_uid, const std::vector<std::string>& in_answer) {
    if (answer_reader(in_answer).text(1) != "ok") {
        show_error_popup();
        return;
    }
    restart_with_account(in_uid);
}

// The other account's data lives on the server: the local stores of this
// player are reset, so nothing of theirs is uploaded into it, and the
// start-up runs again from the login screen, whose start logs in as in_uid.
void Session::restart_with_account(const std::string& in_uid) {
    game::game_manager::getInstance().logout();
    // The next player's record starts empty and keeps the new id at once, so
    // a kill before the login still logs in with it.
    user::save_data::getInstance().load();
    user::user_data::getInstance().set_uid(in_uid);
    auto& screens = *common_lib::stage::stage_manager::getInstance();
    if (screens.change_stage(common_lib::stage::stage_enum::ID_LOGIN)) return;
    // Already on the login screen: through the idle screen, so it starts afresh.
    screens.change_stage(common_lib::stage::stage_enum::ID_IDLE);
    screens.change_stage(common_lib::stage::stage_enum::ID_LOGIN);
}

bool Session::send_maintenance_req() {
    send(PacketIDManager::PACKET_MAINTENANCE_GET_REQ, rt::http_form(),
         [](const std::vector<std::string>& in_answer) { getInstance().on_maintenance_ans(in_answer); });
    return true;
}

void Session::on_maintenance_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    if (answer.size() < 3) {
        maintenance_timer_ = rt::loop::current().call_after_ms(MAINTENANCE_RETRY_MS, [] { getInstance().send_maintenance_req(); });
        return;
    }
    const std::string start = *answer.text(1);
    const std::string end = *answer.text(2);
    maintenance_start_.reset();
    maintenance_end_.reset();
    if (start != "-1" && end != "-1") {
        maintenance_start_ = parse_maintenance_time(start);
        maintenance_end_ = parse_maintenance_time(end);
    }
    // A window that ended long ago is an old one the server still sends (or
    // a date the calendar cannot hold): no maintenance. One that has just
    // ended is running over, and is extended below.
    const double now_ms = rt::loop::current().time().wall_ms();
    if (maintenance_end_ && now_ms - wall_ms_of(*maintenance_end_) > MAINTENANCE_OVERRUN_MS) {
        maintenance_start_.reset();
        maintenance_end_.reset();
    }
    raise(EVENT_RECEIVED_MAINTENANCE_REQ_PACKET);
    if (!check_maintenance(true)) next_state_after_server_check();
}

bool Session::check_maintenance(bool in_allow_extension) {
    if (!maintenance_start_ || !maintenance_end_) return false;
    const local_time now = device_time();
    if (is_past(now, *maintenance_end_)) {
        if (in_allow_extension) {
            maintenance_end_ = from_wall(rt::loop::current().time().wall_ms() + MAINTENANCE_EXTENSION_MS);
            show_maintenance_msg();
        } else {
            send_maintenance_req();
        }
        return true;
    }
    if (is_past(now, *maintenance_start_)) {
        show_maintenance_msg();
        return true;
    }
    show_error_popup(fill(text_of("TXT_SERVER_MAINTENENCE1"), time_text(*maintenance_start_), time_text(*maintenance_end_)),
                     [] { getInstance().next_state_after_server_check(); });
    return true;
}

bool Session::show_maintenance_msg() {
    const std::string start = maintenance_start_ ? time_text(*maintenance_start_) : "";
    const std::string end = maintenance_end_ ? time_text(*maintenance_end_) : "";
    show_error_popup(fill(text_of("TXT_SERVER_MAINTENENCE2"), start, end), [] {
        Session& session = getInstance();
        // A player in the game is sent back to the splash screen, logged
        // out. The device's stores stay as they are, as when the program
        // closes: what is not uploaded yet goes at the next login.
        if (session.did_login_) {
            // The stat bar, the start information and the survival level
            // list would otherwise stay over the splash screen.
            for (unsigned kind : MAINTENANCE_HIDDEN_POPUPS) game::game_manager::getInstance().hide_popup(kind);
            game::game_manager::getInstance().end_session();
            common_lib::stage::stage_manager::getInstance()->change_stage(common_lib::stage::stage_enum::ID_SPLASH);
            return;
        }
        session.maintenance_timer_ = rt::loop::current().call_after_ms(MAINTENANCE_RETEST_MS, [] {
            if (!getInstance().check_maintenance(false)) getInstance().next_state_after_server_check();
        });
    });
    return true;
}

bool Session::is_maintenance_state() const {
    return maintenance_start_ && maintenance_end_ && is_past(device_time(), *maintenance_start_);
}

void Session::next_state_after_server_check() {
    if (did_login_) return;
    if (conf::is_mobile()) {
        send_current_version_req(enums::is_android());
        return;
    }
    raise(EVENT_NEXT_STATE_AFTER_SERVER_CHECK);
}

void Session::send_current_version_req(bool in_is_android) {
    rt::http_form fields;
    fields.add("is_android", in_is_android ? "1" : "0");
    send(PacketIDManager::PACKET_CURRENT_VERSION_GET_REQ, std::move(fields),
         [](const std::vector<std::string>& in_answer) { getInstance().on_current_version_ans(in_answer); });
}

void Session::show_version_error() {
    show_error_popup(text_of("TXT_NETWORK_ERROR"), [] { getInstance().next_state_after_server_check(); });
}

void Session::on_current_version_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    if (answer.size() < 2) {
        show_version_error();
        return;
    }
    const std::string version = *answer.text(1);
    raise(EVENT_RECEIVED_CURRENT_VERSION_REQ_PACKET, version);
    const std::vector<std::string> server = split(version, '.');
    if (version == "fail" || server.size() != 3) {
        show_version_error();
        return;
    }
    const std::vector<std::string> own = split(conf::CURRENT_VERSION, '.');
    if (own.size() == 3) {
        for (std::size_t part = 0; part < 3; ++part) {
            const std::optional<int> theirs = whole_number(server[part]);
            const std::optional<int> ours = whole_number(own[part]);
            // A part that is no number is neither larger nor smaller.
            if (!theirs || !ours || *theirs == *ours) continue;
            if (*theirs < *ours) break;
            // A newer first or second part needs the store's update, which
            // the update popup offers; the player does not go on.
            if (part < 2) {
                game::game_manager::getInstance().show_popup(POPUP_UPDATE_CONFIRM);
                return;
            }
            need_minor_update_ = true;
            break;
        }
    }
    raise(EVENT_NEXT_STATE_AFTER_SERVER_CHECK);
}

bool Session::show_error_popup(const std::string& in_text, std::function<void()> in_callback) {
    const std::string text = in_text.empty() ? text_of("TXT_ERROR") : in_text;
    if (const error_popup_fn& show = links().error_popup) {
        show(text, std::move(in_callback));
    } else {
        log::log::getInstance().print_trace(TAG, "error popup : " + text);
    }
    return true;
}

bool Session::network_status_check() {
    if (conf::is_mobile()) {
        game::game_bus::dispatch_event(game::game_enum::EVENT_NETWORK_STATUS_CHECK);
    } else {
        game::game_bus::dispatch_event(game::game_enum::EVENT_NETWORK_STATUS_RESULT, conf::use_server() ? 2 : 0);
    }
    return true;
}

void Session::dispatch_find_uuid() { raise(EVENT_FIND_UUID); }

void Session::set_platform() { raise(EVENT_SET_PLATFORM); }

std::optional<Session::local_time> Session::parse_maintenance_time(const std::string& in_text) {
    if (in_text.empty()) return std::nullopt;
    const std::vector<std::string> parts = split(in_text, '-');
    if (parts.size() < 5) return std::nullopt;
    int numbers[5];
    for (int i = 0; i < 5; ++i) {
        const std::optional<int> number = whole_number(parts[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    // Built as a local date, so out-of-range fields roll over as a calendar does.
    return from_wall(rt::from_local(numbers[0], numbers[1] - 1, numbers[2], numbers[3], numbers[4]));
}

std::string Session::time_text(const local_time& in_time) {
    return std::to_string(in_time.hour) + ":" + std::to_string(in_time.minute);
}

bool Session::is_past(const local_time& in_now, const local_time& in_date) {
    const int now[] = {in_now.year, in_now.month, in_now.day, in_now.hour, in_now.minute};
    const int date[] = {in_date.year, in_date.month, in_date.day, in_date.hour, in_date.minute};
    for (int i = 0; i < 5; ++i)
        if (now[i] != date[i]) return now[i] > date[i];
    return false;
}

Session::local_time Session::device_time() { return from_wall(rt::loop::current().time().wall_ms()); }

}  // namespace logic
