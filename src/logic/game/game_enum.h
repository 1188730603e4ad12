/*
 * Holds compile-time constants and no state, so no object of the struct is needed. An event is
 * identified by its text, not by its identifier: code using the constant follows a changed text,
 * while code that spells the old text out would no longer match. The texts here differ from one
 * another, and a new one must too, or listeners of one event would also hear the other. The names
 * are plain character pointers, so == between two of them compares addresses; compare them as
 * strings.
 */
#pragma once
// The names of the events sent on the game manager's bus, the data-kind
// numbers, the network status values and two display constants.
namespace logic::game {

// The values are compiled into the code that uses them, so a change here takes effect only where
// that code is rebuilt.
struct game_enum {
    // Data kinds.
    static constexpr int DATA_TYPE_MAP = 0;
    // The kinds run from 0 to 7 without a gap. They are plain ints, as the network statuses below
    // are, so the compiler does not notice a mix-up: 1 is both this kind and NETWORK_STATUS_3G.
    static constexpr int DATA_TYPE_CHAPTER = 1;
    static constexpr int DATA_TYPE_STAGE = 2;
    static constexpr int DATA_TYPE_WORLD = 3;
    static constexpr int DATA_TYPE_CARD = 4;
    static constexpr int DATA_TYPE_SURVIVAL = 5;
    static constexpr int DATA_TYPE_REWARD = 6;
    static constexpr int DATA_TYPE_ATTENDANCE = 7;

    // Opacity of the dark layer behind result popups.
    static constexpr double RESULT_POPUP_BG_ALPHA = 0.6;
    // Fixed when the program is built, so it cannot follow a world count loaded at run time.
    static constexpr int LAST_WORLD_LV = 4;

    // The data of "event_network_status_result".
    static constexpr int NETWORK_STATUS_NOT_CONNECT = 0;
    // Both connected states are nonzero, so a test against NETWORK_STATUS_NOT_CONNECT covers
    // mobile data and Wi-Fi alike; a new connected state must stay nonzero too.
    static constexpr int NETWORK_STATUS_3G = 1;  // mobile data
    static constexpr int NETWORK_STATUS_WIFI = 2;

    // Application, start-up and login.
    static constexpr const char* EVENT_TOUCH_BACK_BTN = "event_touch_back_btn";
    static constexpr const char* EVENT_DEACTIVATE = "event_deactivate";
    static constexpr const char* EVENT_PLAY_BGM = "event_play_bgm";
    static constexpr const char* EVENT_SHOW_LOGIN_BTN = "event_show_login_btn";
    static constexpr const char* EVENT_EXIT_GAME = "event_exit_game";
    static constexpr const char* EVENT_UPDATE_DATA = "event_update_data";
    static constexpr const char* EVENT_COMPLETE_UPDATE_DATA = "event_complete_update_data";
    static constexpr const char* EVENT_SET_LOADING_LEVEL = "event_set_loading_level";
    static constexpr const char* EVENT_SET_LOADING_PERCENT = "event_set_loading_percent";
    // This text also begins event_refresh_worldmap and event_refresh_event_btn, so names must be
    // matched whole, not by prefix.
    static constexpr const char* EVENT_REFRESH = "event_refresh";
    static constexpr const char* EVENT_LOADING_GAUGE_PAUSE = "event_loading_gauge_pause";
    static constexpr const char* EVENT_LOADING_GAUGE_RESUME = "event_loading_gauge_resume";
    static constexpr const char* EVENT_MARKET_SDK_INIT = "event_market_sdk_init";
    static constexpr const char* EVENT_MARKET_SDK_LOGIN = "event_market_sdk_login";
    // Differs from the name above by its ending alone; a listener for one does not hear the other.
    static constexpr const char* EVENT_MARKET_SDK_LOGIN_OK = "event_market_sdk_login_ok";
    static constexpr const char* EVENT_NETWORK_STATUS_CHECK = "event_network_status_check";
    // The status travels as the event's data, where 0 is a real answer (not connected) and must
    // not be read as missing data.
    static constexpr const char* EVENT_NETWORK_STATUS_RESULT = "event_network_status_result";
    static constexpr const char* EVENT_START_SERVER_MODE = "event_start_server_mode";
    static constexpr const char* EVENT_START_CLIENT_MODE = "event_start_client_mode";
    static constexpr const char* EVENT_AGREE_SERVICE_TERMS = "event_agree_service_terms";
    static constexpr const char* EVENT_NICKNAME_CHANGE_COMPLETE = "event_nickname_change_complete";
    static constexpr const char* EVENT_COMMON_POPUP_SHOW = "event_common_popup_show";
    static constexpr const char* EVENT_COMMON_POPUP_HIDE = "event_common_popup_hide";

    // Requests to the device.
    static constexpr const char* EVENT_VIBRATE = "event_vibrate";
    static constexpr const char* EVENT_PHONE_NOTI = "event_phone_noti";
    static constexpr const char* EVENT_PHONE_NOTI_CANCEL = "event_phone_noti_cancel";
    static constexpr const char* EVENT_SHOW_WEBPAGE = "event_show_webpage";
    static constexpr const char* EVENT_SHARE = "event_share";

    // World map and its chains.
    static constexpr const char* EVENT_START = "event_start";
    static constexpr const char* EVENT_UNLOCK_WORLD = "event_unlock_world";
    static constexpr const char* EVENT_REFRESH_WORLDMAP = "event_refresh_worldmap";
    static constexpr const char* EVENT_SEND_ADDITIONAL_INFO_REQ = "event_send_additional_info_req";
    // The identifier and its text are spelled differently here and in the next name, so a search
    // for one does not find the other.
    static constexpr const char* EVENT_TOTURIAL_START = "event_tutorial_start";
    static constexpr const char* EVENT_TOTURIAL_END = "event_tutorial_end";
    static constexpr const char* EVENT_REFRESH_EVENT_BTN = "event_refresh_event_btn";
    static constexpr const char* EVENT_DATA_TRANSFER_RECEIVED_PART = "event_data_transfer_received_part";

    // A run on the game screen.
    static constexpr const char* EVENT_RESUME = "event_resume";
    static constexpr const char* EVENT_DEAD = "event_dead";
    static constexpr const char* EVENT_HIDE_CHANCE_POPUP = "event_hide_chance_popup";
    static constexpr const char* EVENT_CLEAR_CHANCE_POPUP = "event_clear_chance_popup";
    static constexpr const char* EVENT_HIDE_NEW_ITEM_POPUP = "event_hide_new_item_popup";
    static constexpr const char* EVENT_STAGE_BUY = "event_stage_buy";

    // Popups, cards and dress room.
    static constexpr const char* EVENT_STAGE_HELP = "event_stage_help";
    static constexpr const char* EVENT_HIDE_CARD_SUGGEST_MISSION = "event_hide_card_suggest_mission";
    static constexpr const char* EVENT_VISIBLE_CARD_SHOP_OBJECT = "event_visible_card_shop_object";
    static constexpr const char* EVENT_SELECT_FULL_SET = "event_select_full_set";
    // Unlike the other names, this text has no "event_" in front; code that filters or searches by
    // that prefix passes it over.
    static constexpr const char* EVENT_REFRESH_USER_MSG = "refresh_user_msg";

    // Sent on the shop manager, not on the bus.
    static constexpr const char* EVENT_BUY_CASH_ITEM = "event_buy_cash_item";
    // The analytics points of the log; nothing listens.
    static constexpr const char* EVENT_TRACKER = "event_tracker";
    // This name and the three after it extend the text of EVENT_TRACKER but are separate events:
    // sending one does not send the plain one as well.
    static constexpr const char* EVENT_TRACKER_STAGE_CLEAR = "event_tracker_stage_clear";
    static constexpr const char* EVENT_TRACKER_MONEY_ACQUISITION = "event_tracker_money_acquisition";
    static constexpr const char* EVENT_TRACKER_MONEY_CONSUMPTION = "event_tracker_money_consumption";
    static constexpr const char* EVENT_TRACKER_CUSTOM_EVENT = "event_tracker_custom_event";
    // Neither sent nor heard.
    static constexpr const char* EVENT_ENTER_BONUS_STAGE = "event_enter_bonus_stage";
};

}  // namespace logic::game
