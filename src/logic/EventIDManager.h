#pragma once
// The older set of event names. Some travel on the game manager's bus
// ("back", "revival", "show_fail_popup", "debug_text"), others on their
// senders ("loaded_data" on each table loader, "refresh_ruby" and
// "refresh_gold" on the user record).
namespace logic {

struct EventIDManager {
    static constexpr const char* MOUSE_DOWN_TILE = "MouseDownTile";
    static constexpr const char* MOUSE_OVER_TILE = "MouseOverTile";
    static constexpr const char* MOUSE_UP_TILE = "MouseUpTile";
    static constexpr const char* ROLL_OUT_TILE = "RollOutTile";
    static constexpr const char* BACK = "back";
    static constexpr const char* REVIVAL = "revival";
    static constexpr const char* RETRY = "retry";
    static constexpr const char* RESTART = "restart";
    static constexpr const char* SHOW_FAIL_POPUP = "show_fail_popup";
    static constexpr const char* EVENT_LOADED_DATA = "loaded_data";
    static constexpr const char* REFRESH_HEART = "refresh_heart";
    static constexpr const char* REFRESH_RUBY = "refresh_ruby";
    static constexpr const char* REFRESH_GOLD = "refresh_gold";
    // Their payload is {msg: text}, unlike the other bus events.
    static constexpr const char* DEBUG_TEXT = "debug_text";
    static constexpr const char* DEBUG_TEXT2 = "debug_text2";
};

}  // namespace logic
