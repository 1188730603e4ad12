#pragma once
// The player's standing with the game server: the login (with a first-time
// login that registers a new player), the database index most requests
// carry, the nickname and account requests, the maintenance window and the
// version check. Every feature tests did_login to choose between sending a
// request and applying its change locally. Session's own events are raised
// on it with the value under "data"; the loading-gauge and network events
// go on the game bus.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/timers.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"

namespace logic {

class Session : public rt::event_dispatcher {
public:
    static constexpr const char* EVENT_NEXT_STATE_AFTER_SERVER_CHECK = "event_next_state_after_server_check";
    static constexpr const char* EVENT_RECEIVED_MAINTENANCE_REQ_PACKET = "event_received_maintenance_req_packet";
    static constexpr const char* EVENT_RECEIVED_CURRENT_VERSION_REQ_PACKET = "event_received_current_version_req_packet";
    static constexpr const char* EVENT_FIND_UUID = "find_uuid";
    static constexpr const char* EVENT_SET_PLATFORM = "set_platform";
    // Raised when the player presses the error popup's button after a login
    // the server refused, with the server's reason as data: the login
    // screen then offers its start button again.
    static constexpr const char* EVENT_LOGIN_FAILED = "event_login_failed";
    // Raised instead of a login when the player has no id yet (the store's
    // login gave none): the login screen offers the store again or client mode.
    static constexpr const char* EVENT_NO_PLAYER_ID = "event_no_player_id";

    // How long to wait before asking again for a maintenance window after a
    // short answer, and before testing the window again after the message.
    // The popups the session opens and hides, by kind number.
    static constexpr unsigned POPUP_UPDATE_CONFIRM = 57;
    static constexpr unsigned POPUP_ACCOUNT_ADJUST = 91;
    static constexpr unsigned POPUP_NICKNAME_MAKE = 98;
    static constexpr double MAINTENANCE_RETRY_MS = 1000;
    static constexpr double MAINTENANCE_RETEST_MS = 100;
    // Popup kinds closed when the maintenance takes a logged-in player
    // out: the stat bar (11), the start information (3), the survival
    // level list (27).
    static constexpr unsigned MAINTENANCE_HIDDEN_POPUPS[] = {11, 3, 27};
    // How far the end of a window the server still reports is moved on.
    static constexpr double MAINTENANCE_EXTENSION_MS = 5 * 60 * 1000;
    // How long after its end a window the server still reports counts as
    // running over; one that ended longer ago is no maintenance.
    static constexpr double MAINTENANCE_OVERRUN_MS = 60 * 60 * 1000;

    // A minute of the device's local calendar; month 1 is January.
    struct local_time {
        int year = 0;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
    };

    // Shows the program's error popup: a text and one confirm button whose
    // press (or a touch outside) runs the callback.
    using error_popup_fn = std::function<void(const std::string& in_text, std::function<void()> in_on_confirm)>;

    // What the session asks of the current social platform, which stands
    // above it: its start before every login attempt, its type (the
    // platform without a social network, type 0, leaves the login to the
    // session; another one logs in itself later) and its extra services
    // once a login has succeeded.
    struct platform_calls {
        std::function<bool()> init;
        std::function<unsigned()> current_type;
        std::function<bool(const std::string& in_uid, unsigned in_db_index)> init_additional_api;
        // A heart given to a friend, told to the social network too.
        std::function<bool(const std::string& in_receiver_uid)> send_heart;
        // A story posted to a friend: its kind and two details.
        std::function<bool(const std::string& in_receiver_uid, std::int32_t in_type, const std::string& in_info1,
                           const std::string& in_info2)>
            feed;
    };

    // What a login has established. The device's stores of another account
    // end under a login that has just succeeded (as at a logout, with the
    // session among the account's objects): the new session takes it over.
    struct standing {
        bool is_connected = false;
        bool did_login = false;
        bool is_login_first_time = false;
        std::int32_t db_idx = -1;
        bool need_minor_update = false;
        std::optional<local_time> maintenance_start;
        std::optional<local_time> maintenance_end;
    };

    static Session& getInstance();

    bool initialize();
    bool connect();
    bool reset();
    bool login_req(const std::string& in_uid);
    bool next_state_after_login();
    bool nickname_change_req(const std::string& in_uid, const std::string& in_nickname);
    // in_on_answer runs after the answer has been handled, whatever it held;
    // false when the request queue refused the request (server use off).
    bool account_adjust_req(const std::string& in_uid, const std::string& in_pw, const std::string& in_nickname,
                            std::function<void()> in_on_answer = {});
    bool account_register_req(const std::string& in_uid, const std::string& in_nickname);
    // in_on_answer hears the answer first (the popup closes); then "ok"
    // makes in_uid the player's id and starts the game again from the login
    // screen with that account, and anything else is reported as an error.
    bool account_login_req(const std::string& in_uid, const std::string& in_pw,
                           std::function<void(const std::vector<std::string>&)> in_on_answer);
    bool send_maintenance_req();
    void send_current_version_req(bool in_is_android);
    bool show_maintenance_msg();
    bool show_error_popup(const std::string& in_text = "", std::function<void()> in_callback = {});
    bool network_status_check();
    // This game has no social-network login.
    bool check_fb_connect() const { return false; }
    // Tells the current social platform of a heart given; false without one.
    bool send_platform_heart(const std::string& in_receiver_uid) const;
    // Posts a story of that kind to a friend on the current social platform; false without one.
    bool post_platform_feed(const std::string& in_receiver_uid, std::int32_t in_type, const std::string& in_info1,
                            const std::string& in_info2) const;
    void dispatch_find_uuid();
    void set_platform();

    // Lets the popup layer show the error popup; until then the text only
    // goes to the debug trace. Given once for every player's session.
    static void set_error_popup(error_popup_fn in_show);
    // Lets the platform layer take part in the login; until then the
    // session logs in by itself, as with the platform without a social
    // network. Given once for every player's session.
    static void set_platform_calls(platform_calls in_calls);

    standing login_standing() const;
    void resume(const standing& in_standing);

    bool did_login() const { return did_login_; }
    bool is_login_first_time() const { return is_login_first_time_; }
    bool need_minor_update() const { return need_minor_update_; }
    const std::optional<local_time>& maintenance_start() const { return maintenance_start_; }
    const std::optional<local_time>& maintenance_end() const { return maintenance_end_; }
    // A window is known and the device's time is past its start.
    bool is_maintenance_state() const;
    std::int32_t db_idx() const { return db_idx_; }
    void set_db_idx(std::int32_t in_db_idx) { db_idx_ = in_db_idx; }
    // The device's application id, the same for every player.
    static void set_app_id(const std::string& in_app_id);

    // "2026-11-3-2-30" → that minute; none for "", fewer than five parts or
    // a part that is no number.
    static std::optional<local_time> parse_maintenance_time(const std::string& in_text);
    // "9:5" for nine hours five minutes.
    static std::string time_text(const local_time& in_time);
    // True when in_now is later than in_date, compared down to the minute.
    static bool is_past(const local_time& in_now, const local_time& in_date);
    static local_time device_time();

private:
    Session() = default;

    void raise(const std::string& in_name, rt::payload in_value = {});
    void on_login_ans(const std::vector<std::string>& in_answer);
    bool login_first_time_req();
    void on_nickname_change_ans(const std::vector<std::string>& in_answer);
    void on_account_adjust_ans(const std::vector<std::string>& in_answer);
    void on_account_login_ans(const std::string& in_uid, const std::vector<std::string>& in_answer);
    // Forgets everything of the current player and returns to the login
    // screen as in_uid, which then logs in with that id.
    void restart_with_account(const std::string& in_uid);
    void on_maintenance_ans(const std::vector<std::string>& in_answer);
    // Shows what the window calls for; false when there is nothing to show.
    bool check_maintenance(bool in_allow_extension);
    void next_state_after_server_check();
    void on_current_version_ans(const std::vector<std::string>& in_answer);
    void show_version_error();

    bool is_connected_ = false;
    bool did_login_ = false;
    bool is_login_first_time_ = false;
    std::optional<local_time> maintenance_start_;
    std::optional<local_time> maintenance_end_;
    std::int32_t db_idx_ = -1;
    bool need_minor_update_ = false;
    rt::timer_handle maintenance_timer_;
};

}  // namespace logic
