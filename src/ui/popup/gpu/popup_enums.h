/*
 * Gives each popup kind a fixed number as a compile-time unsigned constant. The same number
 * travels through the whole popup path: popup_manager uses it as the key of its open popups,
 * popup_factory as the key of its makers, and popup_kinds as the sort key of its table. Because
 * the constants are plain unsigned values, they pass into those calls without a cast, but the
 * compiler also accepts any other number, so unnamed ones are turned away at run time by
 * popup_kinds::find and the factory's lookup.
 */
#pragma once
// The names of the popup kinds. Callers pass the numbers; the kinds table
// (popup_kinds) gives each its layer, overlay and animation. The numbers
// 13, 17, 34, 41, 42, 50, 61, 63, 72, 79 and 80 name no popup.
namespace ui::popup::gpu {

// A new kind needs three things: a number here, a row in the table of popup_kinds.cpp, and a maker
// in popup_factory. Without the row add_kind refuses the maker, and without the maker
// popup_manager::show returns false. Two constants must not share a number, since the maps and the
// table could not tell them apart.
struct popup_enums {
    static constexpr unsigned POPUP_PROFILE = 1;
    static constexpr unsigned POPUP_HELP = 2;
    static constexpr unsigned POPUP_START_INFO = 3;
    static constexpr unsigned POPUP_CARD_SHOP = 4;
    // Has a dark overlay of alpha 0.5 but no animation, so the overlay and the animation of a kind
    // are chosen independently.
    static constexpr unsigned POPUP_PAUSE = 5;
    static constexpr unsigned POPUP_LEVELUP_CHARACTER = 6;
    static constexpr unsigned POPUP_CARD_SELECT_TO_EQUIP = 7;
    static constexpr unsigned POPUP_SHOP = 8;
    static constexpr unsigned POPUP_NEW_ITEM = 9;
    static constexpr unsigned POPUP_RANKING = 10;
    // The one kind whose row has neither an overlay nor an animation.
    static constexpr unsigned POPUP_STAT = 11;
    static constexpr unsigned POPUP_WEB_CONTAINER = 12;
    // The manager's show_common_popup opens this kind. As there is one instance per kind, a second
    // message goes to the popup already open instead of stacking another.
    static constexpr unsigned POPUP_COMMON = 14;
    static constexpr unsigned POPUP_ITEM_SHOP = 15;
    static constexpr unsigned POPUP_DRESS_ROOM = 16;
    static constexpr unsigned POPUP_CHAPTER_BOOK = 18;
    // The one kind that enters and leaves by different animations: it pops in and fades out.
    static constexpr unsigned POPUP_BOOK_COVER = 19;
    static constexpr unsigned POPUP_DRESS_ROOM_CARD = 20;
    static constexpr unsigned POPUP_CARD_PICK = 21;
    static constexpr unsigned POPUP_CARD_EQUIP = 22;
    static constexpr unsigned POPUP_CARD_SINGLE_LIST = 23;
    static constexpr unsigned POPUP_CARD_PREVIEW = 24;
    static constexpr unsigned POPUP_OVERTAKE = 25;
    static constexpr unsigned POPUP_DRESS_CHALLENGE_COMPLETE = 26;
    static constexpr unsigned POPUP_SURVIVAL_LEVEL = 27;
    static constexpr unsigned POPUP_RANKING_SURVIVAL = 28;
    static constexpr unsigned POPUP_SURVIVAL_READY = 29;
    static constexpr unsigned POPUP_SURVIVAL_LEVEL_DETAIL = 30;
    static constexpr unsigned POPUP_SURVIVAL_RESULT_DETAIL = 31;
    static constexpr unsigned POPUP_SURVIVAL_START_INFO = 32;
    static constexpr unsigned POPUP_NOTICE = 33;
    static constexpr unsigned POPUP_MESSAGE = 35;
    static constexpr unsigned POPUP_NOTI_MSG = 36;
    static constexpr unsigned POPUP_CHAPTER_CLEAR = 37;
    static constexpr unsigned POPUP_DRESS_BOUGHT = 38;
    static constexpr unsigned POPUP_OPTION = 39;
    static constexpr unsigned POPUP_ATTENDANCE_BOOK = 40;
    static constexpr unsigned POPUP_HELP_ITEM_FIRST = 43;
    static constexpr unsigned POPUP_CARD_PICK_CONFIRM = 44;
    static constexpr unsigned POPUP_ITEM_SUGGEST = 45;
    static constexpr unsigned POPUP_DRESS_TRIAL = 46;
    static constexpr unsigned POPUP_SURVIVAL_SET_LEAGUE = 47;
    static constexpr unsigned POPUP_SURVIVAL_REWARD = 48;
    static constexpr unsigned POPUP_SURVIVAL_NEW_LEVEL = 49;
    // Shares LAYER_ERROR_POPUP with POPUP_NETWORK_ERROR and POPUP_UPDATE_CONFIRM, so among these
    // three the place on the layer decides which draws on top.
    static constexpr unsigned POPUP_COMMON_CONFIRM = 51;
    static constexpr unsigned POPUP_PACKAGE_FIRST = 52;
    static constexpr unsigned POPUP_PACKAGE_VIP = 53;
    static constexpr unsigned POPUP_NETWORK_ERROR = 54;
    static constexpr unsigned POPUP_SURVIVAL_COMMON = 55;
    static constexpr unsigned POPUP_SURVIVAL_OVERTAKE = 56;
    static constexpr unsigned POPUP_UPDATE_CONFIRM = 57;
    static constexpr unsigned POPUP_MINOR_UPDATE = 58;
    static constexpr unsigned POPUP_CHAPTER_END = 59;
    static constexpr unsigned POPUP_DEVELOPER = 60;
    static constexpr unsigned POPUP_CARD_SUGGEST = 62;
    static constexpr unsigned POPUP_NOTICE_SPECIAL_PACKAGE = 64;
    static constexpr unsigned POPUP_RANDOM_BOX_PICK = 65;
    static constexpr unsigned POPUP_SURVIVAL_COMMON_CONFIRM = 66;
    static constexpr unsigned POPUP_SURVIVAL_PROMOTION = 67;
    static constexpr unsigned POPUP_CARD_COMPOSE = 68;
    static constexpr unsigned POPUP_CARD_REINFORCE = 69;
    static constexpr unsigned POPUP_CARD_COMPOSE_OVERVIEW = 70;
    static constexpr unsigned POPUP_STAGE_PASS = 71;
    static constexpr unsigned POPUP_TICKET_SHOP = 73;
    static constexpr unsigned POPUP_CARD_SUGGEST_MISSION = 74;
    static constexpr unsigned POPUP_TICKET_SHOP_REWARD = 75;
    // Differs in its row from POPUP_CARD_SELECT_TO_EQUIP (7) by the overlay alone: alpha 1 here,
    // 0.6 there. Both fade on the same layer, yet they are separate instances and can be open
    // together.
    static constexpr unsigned POPUP_CARD_SELECT_TO_EQUIP_TEMP = 76;
    static constexpr unsigned POPUP_WRITE_MSG = 77;
    static constexpr unsigned POPUP_ACHIEVEMENT = 78;
    static constexpr unsigned POPUP_REGISTER = 81;
    static constexpr unsigned POPUP_LOGIN_EXIST = 82;
    static constexpr unsigned POPUP_SELECT_NETWORK_MODE = 83;
    static constexpr unsigned POPUP_CUSTOMER_CENTER = 84;
    static constexpr unsigned POPUP_DATA_TRANSFER = 85;
    static constexpr unsigned POPUP_RANKING_WORLDMAP = 86;
    static constexpr unsigned POPUP_ACHIEVEMENT_ALARM = 87;
    static constexpr unsigned POPUP_FRIEND_REQUEST = 88;
    static constexpr unsigned POPUP_FRIEND_ADD = 89;
    static constexpr unsigned POPUP_ACCOUNT_INFO = 90;
    static constexpr unsigned POPUP_ACCOUNT_ADJUST = 91;
    static constexpr unsigned POPUP_SERVICE_TERMS = 92;
    static constexpr unsigned POPUP_PACKAGE_CARD_NORMAL = 93;
    static constexpr unsigned POPUP_PACKAGE_CARD_PREMIUM = 94;
    static constexpr unsigned POPUP_PACKAGE_HEART = 95;
    static constexpr unsigned POPUP_PACKAGE_ITEM = 96;
    static constexpr unsigned POPUP_NICKNAME_CHANGE = 97;
    static constexpr unsigned POPUP_NICKNAME_MAKE = 98;
};

}  // namespace ui::popup::gpu
