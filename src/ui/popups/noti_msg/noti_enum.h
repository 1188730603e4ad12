#pragma once
// The message types of the toast and the keys of its show argument.
namespace ui::popups::noti_msg {

struct noti_enum {
    static constexpr int TYPE_SEND_MSG = 0;
    static constexpr int TYPE_REWARD_SEND_HEART_DIRECT = 1;
    static constexpr int TYPE_REWARD_SEND_HEART_MSG = 2;
    static constexpr int TYPE_REWARD_SHARE = 3;
    static constexpr int TYPE_FULL_MSG = 4;
    // A finished text passed in "msg"; what every caller uses.
    static constexpr int TYPE_NORMAL = 5;

    static constexpr const char* KEY_TYPE = "type";
    static constexpr const char* KEY_RECEIVER = "receiver";
    static constexpr const char* KEY_REWARD_TYPE = "reward_type";
    static constexpr const char* KEY_REWARD_COUNT = "reward_count";
    static constexpr const char* KEY_MSG = "msg";
};

}  // namespace ui::popups::noti_msg
