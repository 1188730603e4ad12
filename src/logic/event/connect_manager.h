#pragma once
// The events' link to the game server: the promotions (asked in the
// overall-info batch after login), the picture an ID share sends (asked in
// the basic-info batch), the gifts of the login and register events, and
// two iOS switches. Requests go only while the player is logged in.
#include <string>
#include <vector>

namespace logic::event {

class connect_manager {
    struct guard {};

public:
    static constexpr const char* TXT_LOGIN_RECEIVE = "접속 이벤트로\n{0} {1}개를 받았어요.\n메시지함을 확인해보세요.";
    static constexpr const char* TXT_REGISTER_RECEIVE = "가입 이벤트로\n{0}\n쿠폰을 받았어요.\n메시지함을 확인해보세요.";

    explicit connect_manager(guard) {}
    connect_manager(const connect_manager&) = delete;
    connect_manager& operator=(const connect_manager&) = delete;

    static connect_manager& getInstance();

    // Each answers whether its request was queued.
    bool get_event();
    bool share_img_path_get();
    bool get_event_login_receive();
    bool get_event_register_receive();
    bool review_visible_get();
    bool package_visible_get();
    // No special package is offered in this game.
    bool special_package_get() { return false; }

    // The promotion list is replaced by the answer's records (goods type,
    // kind, value, start, end), then "event_refresh_event_btn" is raised.
    void on_event_get_ans(const std::vector<std::string>& in_answer);
    void on_share_img_path_get_ans(const std::vector<std::string>& in_answer);
    void on_event_login_receive_ans(const std::vector<std::string>& in_answer);
    void on_event_register_receive_ans(const std::vector<std::string>& in_answer);
    void on_review_visible_ans(const std::vector<std::string>& in_answer);
    void on_package_visible_ans(const std::vector<std::string>& in_answer);
};

}  // namespace logic::event
