/*
 * Names 231 requests as compile-time text constants, grouped by feature, then repeats them in one
 * array so that code can walk them all. Nothing here sends, checks or builds a request. The
 * constants are all plain const char*, so the compiler cannot tell one request from another, and
 * picking the right one rests on the reader. The two halves are kept in step by hand: a constant
 * and its array entry are separate lines.
 */
#pragma once
// The names of the game-server requests. A name is both the request's id
// and the name of the server's handler file ("/<domain>/handler/<name>.php"),
// so every request takes its name from here and nowhere else. Names that no
// feature sends stay listed: the server knows them all.
#include <array>

namespace logic::network {

// To add a name, declare the constant, put it at the same place in ALL and raise the array size,
// from 231 to 232 for one name. An entry too many for the size does not compile, while a size too
// large compiles and leaves null pointers at the end. The constants must stand before ALL, since a
// static member's initializer sees only what is declared above it. Compare names as text: == on
// two const char* values compares addresses.
struct PacketIDManager {
    // Version and maintenance.
    static constexpr const char* PACKET_CURRENT_VERSION_GET_REQ = "current_version_get_req";
    // Differs from PACKET_MAINTENANCE_UPDATE_REQ, at the end of this group, only in the verb.
    // Swapping the two still compiles, so check the verb when editing a caller.
    static constexpr const char* PACKET_MAINTENANCE_GET_REQ = "maintenance_get_req";
    static constexpr const char* PACKET_CURRENT_VERSION_UPDATE_REQ = "current_version_update_req";
    static constexpr const char* PACKET_VERSION_INFO_REQ = "version_info_req";
    // The iOS variant is a full name of its own, with "ios" placed before the suffix. Nothing in
    // this struct chooses by platform; the caller has to name the variant it wants.
    static constexpr const char* PACKET_VERSION_INFO_IOS_REQ = "version_info_ios_req";
    static constexpr const char* PACKET_MAINTENANCE_UPDATE_REQ = "maintenance_update_req";

    // Login and account.
    static constexpr const char* PACKET_LOGIN_REQ = "login_req";
    static constexpr const char* PACKET_LOGIN_FIRST_TIME_REQ = "login_first_time_req";
    // The login names are separate texts, not one name with a flag: login_req,
    // login_first_time_req, account_login_req and login_manager_req. Changing one of them leaves
    // the other three as they are.
    static constexpr const char* PACKET_ACCOUNT_LOGIN_REQ = "account_login_req";
    static constexpr const char* PACKET_ACCOUNT_ADJUST_REQ = "account_adjust_req";
    static constexpr const char* PACKET_LOGIN_COUNT_GET_REQ = "login_count_get_req";
    static constexpr const char* PACKET_NICKNAME_CHANGE_REQ = "nickname_change_req";
    // Carries no "account" part, unlike account_register_req on the next line, so neither text can
    // be formed from the other by adding or dropping "un".
    static constexpr const char* PACKET_UNREGISTER_REQ = "unregister_req";
    static constexpr const char* PACKET_ACCOUNT_REGISTER_REQ = "account_register_req";
    static constexpr const char* PACKET_DB_INFO_GET_REQ = "db_info_get_req";
    static constexpr const char* PACKET_LOGIN_MANAGER_REQ = "login_manager_req";

    // User record and options.
    static constexpr const char* PACKET_GET_MY_INFO_REQ = "get_my_info_req";
    static constexpr const char* PACKET_GET_OPTION_INFO_REQ = "get_option_info_req";
    // The option setters follow the pattern set_option_<option>_req, one name per option, while
    // the reading side has the single name get_option_info_req. A fourth setter, for "pic", stands
    // near the end of this group.
    static constexpr const char* PACKET_SET_OPTION_VIBRATION_REQ = "set_option_vibration_req";
    static constexpr const char* PACKET_SET_OPTION_MESSAGE_REQ = "set_option_message_req";
    static constexpr const char* PACKET_SET_OPTION_PUSH_REQ = "set_option_push_req";
    // The one request in this group with a matching answer name: get_user_info_ans closes the
    // group, at position 33 of ALL against 21 for this one.
    static constexpr const char* PACKET_GET_USER_INFO_REQ = "get_user_info_req";
    static constexpr const char* PACKET_UPDATE_DETAIL_INFO_REQ = "update_detail_info_req";
    static constexpr const char* PACKET_INPUT_MSG_GET_REQ = "input_msg_get_req";
    static constexpr const char* PACKET_INPUT_MSG_UPDATE_REQ = "input_msg_update_req";
    // Filed with the user record although the purchase_ing names are in the shop group, so look
    // for it by its text rather than by its group.
    static constexpr const char* PACKET_PURCHASE_DID_BEFORE_REQ = "purchase_did_before_req";
    static constexpr const char* PACKET_TOTAL_PLAY_COUNT_GET_REQ = "total_play_count_get_req";
    // Kept here and not under Survival. Its text begins with "total" and so does not match a
    // search for names that start with "survival_".
    static constexpr const char* PACKET_TOTAL_SURVIVAL_SCORE_GET_REQ = "total_survival_score_get_req";
    // The sync names share the form sync_<subject>_req but are spread over the groups of their
    // subjects, for example sync_heart_req under Hearts and sync_card_req under Cards. A change
    // meant for the whole family has to visit each of those groups.
    static constexpr const char* PACKET_SYNC_USER_REQ = "sync_user_req";
    // Stands with the user record, while the other ticket names are under tickets and random boxes
    // and begin with "ticket_".
    static constexpr const char* PACKET_SYNC_TICKET_REQ = "sync_ticket_req";
    // What the device did without the server, as one keyed change.
    static constexpr const char* PACKET_SYNC_CHANGES_REQ = "sync_changes_req";
    // The verb follows the subject here, whereas get_my_info_req and get_user_info_req put it
    // first. Both orders occur throughout the table, so a name has to be copied and cannot be
    // composed from a verb and a subject.
    static constexpr const char* PACKET_NAME_GET_REQ = "name_get_req";
    static constexpr const char* PACKET_SET_OPTION_PIC_REQ = "set_option_pic_req";
    // One of four texts that do not end in "_req"; the others are heart_noti, get_missions_ans and
    // mission_complete_ans. Code that strips or tests the suffix while walking ALL has to allow
    // for them.
    static constexpr const char* PACKET_GET_USER_INFO_ANS = "get_user_info_ans";

    // Game runs.
    static constexpr const char* PACKET_GAME_START_REQ = "game_start_req";
    static constexpr const char* PACKET_GAME_END_REQ = "game_end_req";
    // The text has a 2 that the identifier lacks: the handler file is revival2_req.php. Deriving
    // the text from the identifier would give revival_req, which is a different file name.
    static constexpr const char* PACKET_REVIVAL_REQ = "revival2_req";
    // The "ios" part stands before the verb here, as in noti_ios_get_req, but in
    // version_info_ios_req it directly precedes the suffix. This name has no counterpart without
    // "ios" in the table.
    static constexpr const char* PACKET_MARKET_URL_IOS_GET_REQ = "market_url_ios_get_req";
    // Not to be confused with survival_set_score_req, which has its own entry in the Survival
    // group and uses another verb.
    static constexpr const char* PACKET_UPDATE_SCORE_REQ = "update_score_req";
    static constexpr const char* PACKET_TAKE_BONUS_REQ = "take_bonus_req";

    // Hearts.
    static constexpr const char* PACKET_UPDATE_HEART_REQ = "update_heart_req";
    // The subject comes first here, while the update, sync and use names of this group begin with
    // their verb. The name get_friends_heart_req is filed under Friends.
    static constexpr const char* PACKET_HEART_SEND_REQ = "heart_send_req";
    static constexpr const char* PACKET_SYNC_HEART_REQ = "sync_heart_req";
    static constexpr const char* PACKET_USE_HEART_REQ = "use_heart_req";
    // Has no "_req" or "_ans" ending at all. It is the last name of its group, at position 44 of
    // ALL, so a heart name inserted before it or after it moves buy_goods_req from 45 to 46, along
    // with all that follow.
    static constexpr const char* PACKET_HEART_NOTI = "heart_noti";

    // Shop, goods and cash purchases.
    static constexpr const char* PACKET_BUY_GOODS_REQ = "buy_goods_req";
    static constexpr const char* PACKET_BUY_CASH_GOODS_REQ = "buy_cash_goods_req";
    // The bare form of a family: goods_<part>_get_req and goods_<part>_update_req name the same
    // pair of actions for package, unlock_world, card, dress, invite and others. Leaving out the
    // part yields this name, which is valid text, so such a slip shows up neither in compiling nor
    // in a lookup in ALL.
    static constexpr const char* PACKET_GOODS_GET_REQ = "goods_get_req";
    static constexpr const char* PACKET_ORDER_ID_GET_REQ = "order_id_get_req";
    static constexpr const char* PACKET_BUY_RECORD_SAVE_REQ = "buy_record_save_req";
    static constexpr const char* PACKET_GOODS_PACKAGE_GET_REQ = "goods_package_get_req";
    // Belongs with purchase_ing_end_req on the next line and with purchase_ing_get_req, which
    // stands eight places further on. A change to the shared prefix has to reach all three.
    static constexpr const char* PACKET_PURCHASE_ING_START_REQ = "purchase_ing_start_req";
    static constexpr const char* PACKET_PURCHASE_ING_END_REQ = "purchase_ing_end_req";
    static constexpr const char* PACKET_REVIEW_VISIBLE_REQ = "review_visible_req";
    static constexpr const char* PACKET_PACKAGE_VISIBLE_REQ = "package_visible_req";
    // Filed with the shop although its text begins with "event_"; a list of event names taken from
    // the rewards group alone would omit it.
    static constexpr const char* PACKET_EVENT_SPECIAL_PACKAGE_GET_REQ = "event_special_package_get_req";
    static constexpr const char* PACKET_GOODS_UPDATE_REQ = "goods_update_req";
    static constexpr const char* PACKET_GOODS_PACKAGE_UPDATE_REQ = "goods_package_update_req";
    // Shares only the word "review" with review_visible_req above; the two are unrelated as texts,
    // and neither is a prefix of the other.
    static constexpr const char* PACKET_REVIEW_WRITE_REWARD_REQ = "review_write_reward_req";
    static constexpr const char* PACKET_PURCHASE_ING_GET_REQ = "purchase_ing_get_req";
    static constexpr const char* PACKET_BUY_ENABLE_CHECK_REQ = "buy_enable_check_req";

    // Booster items.
    static constexpr const char* PACKET_GET_ITEM_REQ = "get_item_req";
    static constexpr const char* PACKET_USE_ITEM_REQ = "use_item_req";
    static constexpr const char* PACKET_SYNC_ITEM_REQ = "sync_item_req";
    static constexpr const char* PACKET_REMOVE_ITEM_REQ = "remove_item_req";
    // Match whole names only. A test for the prefix "get_item" accepts get_item_req and this one,
    // but also get_item_log_req and get_item_user_log_req from the administration group.
    static constexpr const char* PACKET_GET_ITEM_FULL_REQ = "get_item_full_req";
    // Differs from buy_goods_req in the shop group by its noun only, so a search for "buy_" finds
    // names in two groups.
    static constexpr const char* PACKET_BUY_ITEM_REQ = "buy_item_req";

    // Stages and worlds.
    static constexpr const char* PACKET_UNLOCK_WORLD_REQ = "unlock_world_req";
    // The identifier and the text order their words differently: GET_WORLD here is world_get_req,
    // while GET_STAGE_BRIEF_INFO on the next line is get_stage_brief_info_req. Searching the
    // sources for "get_world_req" does not find this constant.
    static constexpr const char* PACKET_GET_WORLD_REQ = "world_get_req";
    static constexpr const char* PACKET_GET_STAGE_BRIEF_INFO_REQ = "get_stage_brief_info_req";
    static constexpr const char* PACKET_STAGE_PLAY_COUNT_GET_REQ = "stage_play_count_get_req";
    // Stage names come in both orders: this one and stage_help_req lead with the subject, while
    // sync_stage_req and remove_stage_req lead with the verb. A prefix filter on "stage_"
    // therefore catches part of the group only.
    static constexpr const char* PACKET_STAGE_BUY_REQ = "stage_buy_req";
    static constexpr const char* PACKET_STAGE_HELP_REQ = "stage_help_req";
    static constexpr const char* PACKET_SYNC_STAGE_REQ = "sync_stage_req";
    static constexpr const char* PACKET_SYNC_WORLD_REQ = "sync_world_req";
    // Names beginning with "remove_" occur for items, stages, worlds, helps, cards, dresses,
    // messages and achievements. Events put the verb later instead, as in event_remove_req, and
    // goods_stage_reward_delete_req is the one text that says "delete".
    static constexpr const char* PACKET_REMOVE_STAGE_REQ = "remove_stage_req";
    static constexpr const char* PACKET_REMOVE_WORLD_REQ = "remove_world_req";
    static constexpr const char* PACKET_GOODS_UNLOCK_WORLD_GET_REQ = "goods_unlock_world_get_req";
    static constexpr const char* PACKET_GOODS_UNLOCK_WORLD_UPDATE_REQ = "goods_unlock_world_update_req";

    // Help tips.
    static constexpr const char* PACKET_GET_HELPS_REQ = "get_helps_req";
    // The three help texts differ in more than the verb: "helps" for the read, "help_state" for
    // the insert and "help" for the removal.
    static constexpr const char* PACKET_INSERT_HELP_STATE_REQ = "insert_help_state_req";
    static constexpr const char* PACKET_REMOVE_HELP_REQ = "remove_help_req";

    // Cards.
    static constexpr const char* PACKET_EQUIP_CARD_REQ = "equip_card_req";
    static constexpr const char* PACKET_GET_CARD_EQUIP_REQ = "get_card_equip_req";
    static constexpr const char* PACKET_GET_CARD_HAVE_REQ = "get_card_have_req";
    // Both the order and the wording change from identifier to text: PICK_CARD_TUTORIAL becomes
    // card_pick_tuto. The reinforce and compose tutorials also shorten the word to "tuto" but keep
    // their word order.
    static constexpr const char* PACKET_PICK_CARD_TUTORIAL_REQ = "card_pick_tuto_req";
    static constexpr const char* PACKET_CARD_REINFORCE_REQ = "card_reinforce_req";
    static constexpr const char* PACKET_CARD_REINFORCE_TUTORIAL_REQ = "card_reinforce_tuto_req";
    static constexpr const char* PACKET_CARD_COMPOSE_REQ = "card_compose_req";
    // Here the identifier itself already says TUTO, so it matches its text. The next constant says
    // TUTORIAL in the identifier and "tuto" in the text, and its text is this one without
    // "add_card".
    static constexpr const char* PACKET_CARD_COMPOSE_TUTO_ADD_CARD_REQ = "card_compose_tuto_add_card_req";
    static constexpr const char* PACKET_CARD_COMPOSE_TUTORIAL_REQ = "card_compose_tuto_req";
    static constexpr const char* PACKET_SYNC_CARD_REQ = "sync_card_req";
    // Three names join "card" and "equip": equip_card_req, get_card_equip_req and this one. Each
    // word order belongs to one verb, so check the full text when changing any of them.
    static constexpr const char* PACKET_SYNC_CARD_EQUIP_REQ = "sync_card_equip_req";
    static constexpr const char* PACKET_REMOVE_CARD_REQ = "remove_card_req";
    static constexpr const char* PACKET_GOODS_CARD_UPDATE_REQ = "goods_card_update_req";
    static constexpr const char* PACKET_GOODS_CARD_GET_REQ = "goods_card_get_req";
    // PROBABILITY in the identifier is "prob" in the text, for this constant and the five after
    // it. They form three pairs, normal, rare and abovea, each with an update name followed by a
    // get name, so position matters when a pair is copied for a new kind.
    static constexpr const char* PACKET_GOODS_CARD_PROBABILITY_NORMAL_UPDATE_REQ = "goods_card_prob_normal_update_req";
    static constexpr const char* PACKET_GOODS_CARD_PROBABILITY_NORMAL_GET_REQ = "goods_card_prob_normal_get_req";
    static constexpr const char* PACKET_GOODS_CARD_PROBABILITY_RARE_UPDATE_REQ = "goods_card_prob_rare_update_req";
    static constexpr const char* PACKET_GOODS_CARD_PROBABILITY_RARE_GET_REQ = "goods_card_prob_rare_get_req";
    // "abovea" is written as one word in the text, and the identifier keeps it as ABOVEA.
    // Splitting it in either place would break the match between the two that the other parts of
    // the name keep.
    static constexpr const char* PACKET_GOODS_CARD_PROBABILITY_ABOVEA_UPDATE_REQ = "goods_card_prob_abovea_update_req";
    static constexpr const char* PACKET_GOODS_CARD_PROBABILITY_ABOVEA_GET_REQ = "goods_card_prob_abovea_get_req";

    // Dress room.
    static constexpr const char* PACKET_GET_DRESSROOM_HAVE_REQ = "get_dressroom_have_req";
    static constexpr const char* PACKET_EQUIP_DRESSROOM_REQ = "equip_dressroom_req";
    // Two stems are in use: the have and equip names say "dressroom", while the sync, remove and
    // goods names say "dress". A search for "dressroom" finds three of the seven names in this
    // group.
    static constexpr const char* PACKET_SYNC_DRESS_REQ = "sync_dress_req";
    static constexpr const char* PACKET_REMOVE_DRESS_REQ = "remove_dress_req";
    static constexpr const char* PACKET_GOODS_DRESS_UPDATE_REQ = "goods_dress_update_req";
    static constexpr const char* PACKET_GOODS_DRESS_GET_REQ = "goods_dress_get_req";
    // Stands after the goods names although it reads what equip_dressroom_req sets by name; its
    // place in ALL is last of the group, position 108.
    static constexpr const char* PACKET_GET_DRESSROOM_EQUIP_REQ = "get_dressroom_equip_req";

    // Survival.
    static constexpr const char* PACKET_SURVIVAL_GET_END_TIME_REQ = "survival_get_end_time_req";
    // "prev" separates this name and the next from survival_get_info_req and
    // survival_set_league_req. Dropping it here produces another valid name of the same group,
    // which no check of the text against ALL would notice.
    static constexpr const char* PACKET_SURVIVAL_GET_PREV_INFO_REQ = "survival_get_prev_info_req";
    static constexpr const char* PACKET_SURVIVAL_GET_PREV_LEAGUE_REQ = "survival_get_prev_league_req";
    static constexpr const char* PACKET_SURVIVAL_GET_INFO_REQ = "survival_get_info_req";
    static constexpr const char* PACKET_SURVIVAL_GET_GROUP_USERS_REQ = "survival_get_group_users_req";
    static constexpr const char* PACKET_SURVIVAL_SET_LEAGUE_REQ = "survival_set_league_req";
    static constexpr const char* PACKET_SURVIVAL_SET_SCORE_REQ = "survival_set_score_req";
    // Four names end in "level" and differ in the verb alone: buy, get, set and open. They take
    // positions 116 to 119 of ALL.
    static constexpr const char* PACKET_SURVIVAL_BUY_LEVEL_REQ = "survival_buy_level_req";
    static constexpr const char* PACKET_SURVIVAL_GET_LEVEL_REQ = "survival_get_level_req";
    static constexpr const char* PACKET_SURVIVAL_SET_LEVEL_REQ = "survival_set_level_req";
    static constexpr const char* PACKET_SURVIVAL_OPEN_LEVEL_REQ = "survival_open_level_req";
    static constexpr const char* PACKET_SURVIVAL_GET_FRIENDS_SCORE_REQ = "survival_get_friends_score_req";
    static constexpr const char* PACKET_SURVIVAL_RECEIVE_REWARD_MSG_REQ = "survival_receive_reward_msg_req";
    // Close to stage_get_world_users_req under Rankings; the first word alone tells the two apart.
    static constexpr const char* PACKET_SURVIVAL_GET_WORLD_USERS_REQ = "survival_get_world_users_req";
    // The one name here that writes "lv" for level and puts "survival" second, so neither a search
    // for "level" nor the prefix "survival_" finds it.
    static constexpr const char* PACKET_SYNC_SURVIVAL_LV_REQ = "sync_survival_lv_req";

    // Friends and invitations.
    static constexpr const char* PACKET_GET_FRIENDS_STAGE_REQ = "get_friends_stage_req";
    static constexpr const char* PACKET_GET_FRIENDS_HEART_REQ = "get_friends_heart_req";
    static constexpr const char* PACKET_GOODS_INVITE_GET_REQ = "goods_invite_get_req";
    static constexpr const char* PACKET_INVITE_GET_REQ = "invite_get_req";
    static constexpr const char* PACKET_FRIEND_REQUEST_ADD_REQ = "friend_request_add_req";
    static constexpr const char* PACKET_FRIEND_REQUEST_GET_REQ = "friend_request_get_req";
    // Distinct from accept_request_req further down this group. Both texts contain "accept" and
    // "request", in opposite order, and both are listed in ALL, so each has to be kept as it
    // stands.
    static constexpr const char* PACKET_FRIEND_REQUEST_ACCEPT_REQ = "friend_request_accept_req";
    static constexpr const char* PACKET_FRIEND_REQUEST_DENY_REQ = "friend_request_deny_req";
    static constexpr const char* PACKET_FRIEND_GET_REQ = "friend_get_req";
    static constexpr const char* PACKET_FIND_USER_REQ = "find_user_req";
    // The count read is invite_get_count_req, with the subject first, while for messages it is
    // get_message_count_req. The plain invite_get_req is this text without "count".
    static constexpr const char* PACKET_INVITE_GET_COUNT_REQ = "invite_get_count_req";
    static constexpr const char* PACKET_INVITE_ADD_REQ = "invite_add_req";
    static constexpr const char* PACKET_ACCEPT_REQUEST_REQ = "accept_request_req";
    static constexpr const char* PACKET_GOODS_INVITE_UPDATE_REQ = "goods_invite_update_req";

    // Messages.
    static constexpr const char* PACKET_GET_MESSAGE_REQ = "get_message_req";
    // Has get_message as its beginning, like get_message_req and get_message_coupon_req; compare
    // the complete text when telling the three apart.
    static constexpr const char* PACKET_GET_MESSAGE_COUNT_REQ = "get_message_count_req";
    static constexpr const char* PACKET_TAKE_MESSAGE_REQ = "take_message_req";
    static constexpr const char* PACKET_SYNC_MESSAGE_REQ = "sync_message_req";
    static constexpr const char* PACKET_REMOVE_MESSAGE_REQ = "remove_message_req";
    static constexpr const char* PACKET_GET_MESSAGE_COUPON_REQ = "get_message_coupon_req";
    static constexpr const char* PACKET_MESSAGE_ENABLE_REQ = "message_enable_req";

    // Rankings.
    static constexpr const char* PACKET_GET_USER_SCORE_REQ = "get_user_score_req";
    // Filed under Rankings although it starts with "stage_", so the Stages group alone does not
    // give every stage name.
    static constexpr const char* PACKET_STAGE_GET_WORLD_USERS_REQ = "stage_get_world_users_req";

    // Achievements.
    static constexpr const char* PACKET_ACHIEVEMENT_GET_REQ = "achievement_get_req";
    static constexpr const char* PACKET_ACHIEVEMENT_TAKE_REQ = "achievement_take_req";
    static constexpr const char* PACKET_ACHIEVEMENT_UPDATE_REQ = "achievement_update_req";
    // The daily names repeat get, take and update with "daily" after the subject. In
    // sync_achievement_daily_req and remove_achievement_daily_req it directly precedes the suffix.
    // Expiry checking exists as a name on the daily side only.
    static constexpr const char* PACKET_ACHIEVEMENT_DAILY_GET_REQ = "achievement_daily_get_req";
    static constexpr const char* PACKET_ACHIEVEMENT_DAILY_TAKE_REQ = "achievement_daily_take_req";
    static constexpr const char* PACKET_ACHIEVEMENT_DAILY_UPDATE_REQ = "achievement_daily_update_req";
    static constexpr const char* PACKET_ACHIEVEMENT_DAILY_CHECK_EXPIRE_TIME_REQ = "achievement_daily_check_expire_time_req";
    static constexpr const char* PACKET_SYNC_ACHIEVEMENT_REQ = "sync_achievement_req";
    static constexpr const char* PACKET_SYNC_ACHIEVEMENT_DAILY_REQ = "sync_achievement_daily_req";
    static constexpr const char* PACKET_REMOVE_ACHIEVEMENT_REQ = "remove_achievement_req";
    static constexpr const char* PACKET_REMOVE_ACHIEVEMENT_DAILY_REQ = "remove_achievement_daily_req";

    // Rewards, attendance, events and notices.
    static constexpr const char* PACKET_ACTION_REWARD_TAKE_REQ = "action_reward_take_req";
    // event_get_all_req is a separate entry lower in this group, so "all" is part of a name and
    // not a parameter added to this one.
    static constexpr const char* PACKET_EVENT_GET_REQ = "event_get_req";
    // attendance_get_req, five lines below, is this text without "goods". The matching update name
    // exists for the goods form only.
    static constexpr const char* PACKET_ATTENDANCE_GOODS_GET_REQ = "attendance_goods_get_req";
    static constexpr const char* PACKET_NOTI_GET_REQ = "noti_get_req";
    static constexpr const char* PACKET_NOTI_IOS_GET_REQ = "noti_ios_get_req";
    static constexpr const char* PACKET_GOODS_ACTION_REWARD_GET_REQ = "goods_action_reward_get_req";
    static constexpr const char* PACKET_GOODS_STAGE_REWARD_GET_REQ = "goods_stage_reward_get_req";
    static constexpr const char* PACKET_ATTENDANCE_GET_REQ = "attendance_get_req";
    static constexpr const char* PACKET_SHARE_IMG_PATH_GET_REQ = "share_img_path_get_req";
    // The login event has five names: receive here, and add, update, remove and get further down.
    // The register event repeats the same five with "register" in place of "login".
    static constexpr const char* PACKET_EVENT_LOGIN_RECEIVE_REQ = "event_login_receive_req";
    static constexpr const char* PACKET_EVENT_REGISTER_RECEIVE_REQ = "event_register_receive_req";
    // "all" and "part" are spelled into two names, so a caller chooses the scope by choosing the
    // constant.
    static constexpr const char* PACKET_COMPENSATION_ADD_ALL_REQ = "compensation_add_all_req";
    static constexpr const char* PACKET_COMPENSATION_ADD_PART_REQ = "compensation_add_part_req";
    static constexpr const char* PACKET_EVENT_ADD_REQ = "event_add_req";
    static constexpr const char* PACKET_EVENT_UPDATE_REQ = "event_update_req";
    static constexpr const char* PACKET_EVENT_GET_ALL_REQ = "event_get_all_req";
    static constexpr const char* PACKET_EVENT_REMOVE_REQ = "event_remove_req";
    static constexpr const char* PACKET_EVENT_LOGIN_ADD_REQ = "event_login_add_req";
    static constexpr const char* PACKET_EVENT_LOGIN_UPDATE_REQ = "event_login_update_req";
    static constexpr const char* PACKET_EVENT_LOGIN_REMOVE_REQ = "event_login_remove_req";
    static constexpr const char* PACKET_EVENT_LOGIN_GET_REQ = "event_login_get_req";
    static constexpr const char* PACKET_EVENT_REGISTER_ADD_REQ = "event_register_add_req";
    static constexpr const char* PACKET_EVENT_REGISTER_UPDATE_REQ = "event_register_update_req";
    static constexpr const char* PACKET_EVENT_REGISTER_REMOVE_REQ = "event_register_remove_req";
    static constexpr const char* PACKET_EVENT_REGISTER_GET_REQ = "event_register_get_req";
    static constexpr const char* PACKET_ATTENDANCE_GOODS_UPDATE_REQ = "attendance_goods_update_req";
    static constexpr const char* PACKET_NOTI_UPDATE_REQ = "noti_update_req";
    static constexpr const char* PACKET_NOTI_IOS_UPDATE_REQ = "noti_ios_update_req";
    static constexpr const char* PACKET_GOODS_ACTION_REWARD_UPDATE_REQ = "goods_action_reward_update_req";
    static constexpr const char* PACKET_GOODS_STAGE_REWARD_UPDATE_REQ = "goods_stage_reward_update_req";
    // Makes the stage reward the only goods entry with three names: get, update and delete. The
    // action reward has get and update alone.
    static constexpr const char* PACKET_GOODS_STAGE_REWARD_DELETE_REQ = "goods_stage_reward_delete_req";

    // Tickets and random boxes.
    static constexpr const char* PACKET_RANDOM_BOX_FREE_COUNT_GET_REQ = "random_box_free_count_get_req";
    static constexpr const char* PACKET_RANDOM_BOX_FREE_PICK_REQ = "random_box_free_pick_req";
    // Extends random_box_free_pick_req by one word. A prefix comparison with the shorter name
    // would accept this one as well.
    static constexpr const char* PACKET_RANDOM_BOX_FREE_PICK_AGAIN_REQ = "random_box_free_pick_again_req";
    static constexpr const char* PACKET_RANDOM_BOX_GET_REQ = "random_box_get_req";
    static constexpr const char* PACKET_RANDOM_BOX_USE_REQ = "random_box_use_req";
    static constexpr const char* PACKET_TICKET_ADD_REQ = "ticket_add_req";
    static constexpr const char* PACKET_TICKET_GET_REQ = "ticket_get_req";
    // Three names start with ticket_shop_pick: this one, the free pick and the question whether a
    // free pick is enabled. The text of this one without its suffix is a prefix of both others.
    static constexpr const char* PACKET_TICKET_SHOP_PICK_REQ = "ticket_shop_pick_req";
    static constexpr const char* PACKET_TICKET_SHOP_PICK_FREE_ENABLE_REQ = "ticket_shop_pick_free_enable_req";
    static constexpr const char* PACKET_TICKET_SHOP_PICK_FREE_REQ = "ticket_shop_pick_free_req";
    static constexpr const char* PACKET_TICKET_GOODS_INFO_REQ = "ticket_goods_info_req";

    // Customer centre.
    static constexpr const char* PACKET_CUSTOMER_MSG_SAVE_REQ = "customer_msg_save_req";
    static constexpr const char* PACKET_CUSTOMER_MSG_READ_REQ = "customer_msg_read_req";

    // Missions.
    static constexpr const char* PACKET_GET_MISSIONS_REQ = "get_missions_req";
    // The answer to get_missions_req by name; swapping the ending "_req" for "_ans" leads from one
    // to the other. The same holds for the mission_complete pair below.
    static constexpr const char* PACKET_GET_MISSIONS_ANS = "get_missions_ans";
    static constexpr const char* PACKET_MISSION_COMPLETE_REQ = "mission_complete_req";
    // The text ends in "_ans", so look for the text when collecting the answer names rather than
    // for identifiers that end in ANS.
    static constexpr const char* PACKET_MISSION_COMPLETE_AND = "mission_complete_ans";

    // Administration, statistics and logs.
    static constexpr const char* PACKET_USER_MANAGE_GOLD_REQ = "user_manage_gold_req";
    // Gold and ruby have one user_manage name each, while dress has three, for exp, add and
    // remove.
    static constexpr const char* PACKET_USER_MANAGE_RUBY_REQ = "user_manage_ruby_req";
    static constexpr const char* PACKET_USER_MANAGE_DRESS_EXP_REQ = "user_manage_dress_exp_req";
    static constexpr const char* PACKET_USER_MANAGE_DRESS_ADD_REQ = "user_manage_dress_add_req";
    static constexpr const char* PACKET_USER_MANAGE_DRESS_REMOVE_REQ = "user_manage_dress_remove_req";
    static constexpr const char* PACKET_ABUSING_SCORE_GET_REQ = "abusing_score_get_req";
    static constexpr const char* PACKET_ABUSING_GOLD_GET_REQ = "abusing_gold_get_req";
    static constexpr const char* PACKET_ABUSING_RUBY_GET_REQ = "abusing_ruby_get_req";
    // Not a login name, though login_manager_req uses the same word. manager_log_get_req on the
    // next line inserts the verb before the suffix.
    static constexpr const char* PACKET_MANAGER_LOG_REQ = "manager_log_req";
    static constexpr const char* PACKET_MANAGER_LOG_GET_REQ = "manager_log_get_req";
    static constexpr const char* PACKET_LOG_ACTION_REQ = "log_action_req";
    static constexpr const char* PACKET_GET_DATA_INFO_REQ = "get_data_info_req";
    static constexpr const char* PACKET_GET_USER_RETENTION_REQ = "get_user_retention_req";
    static constexpr const char* PACKET_GET_STAGE_PLAY_GAME_REQ = "get_stage_play_game_req";
    static constexpr const char* PACKET_GET_STAGE_PLAY_USER_REQ = "get_stage_play_user_req";
    static constexpr const char* PACKET_GET_STAGE_STAR_REQ = "get_stage_star_req";
    // The three newbie names mirror the three above them, play_game, play_user and star, with
    // "newbie" before the suffix. A new statistic that needs both forms takes two constants and
    // two entries in ALL.
    static constexpr const char* PACKET_GET_STAGE_PLAY_GAME_NEWBIE_REQ = "get_stage_play_game_newbie_req";
    static constexpr const char* PACKET_GET_STAGE_PLAY_USER_NEWBIE_REQ = "get_stage_play_user_newbie_req";
    static constexpr const char* PACKET_GET_STAGE_STAR_NEWBIE_REQ = "get_stage_star_newbie_req";
    static constexpr const char* PACKET_GET_RUBY_LOG_REQ = "get_ruby_log_req";
    // Ruby and item logs each come in a plain and a "user" form; gold and heart logs have the
    // plain form only.
    static constexpr const char* PACKET_GET_RUBY_USER_LOG_REQ = "get_ruby_user_log_req";
    static constexpr const char* PACKET_GET_GOLD_LOG_REQ = "get_gold_log_req";
    static constexpr const char* PACKET_GET_HEART_LOG_REQ = "get_heart_log_req";
    static constexpr const char* PACKET_GET_ITEM_LOG_REQ = "get_item_log_req";
    // The last name, at position 230 of ALL. A name appended after it goes to the end of the array
    // as position 231 and leaves all earlier positions unchanged, which an insertion higher up
    // does not.
    static constexpr const char* PACKET_GET_ITEM_USER_LOG_REQ = "get_item_user_log_req";
    // Every name above, in table order.
    static constexpr std::array<const char*, 231> ALL = {
        PACKET_CURRENT_VERSION_GET_REQ,
        PACKET_MAINTENANCE_GET_REQ,
        PACKET_CURRENT_VERSION_UPDATE_REQ,
        PACKET_VERSION_INFO_REQ,
        PACKET_VERSION_INFO_IOS_REQ,
        PACKET_MAINTENANCE_UPDATE_REQ,
        PACKET_LOGIN_REQ,
        PACKET_LOGIN_FIRST_TIME_REQ,
        PACKET_ACCOUNT_LOGIN_REQ,
        PACKET_ACCOUNT_ADJUST_REQ,
        PACKET_LOGIN_COUNT_GET_REQ,
        PACKET_NICKNAME_CHANGE_REQ,
        PACKET_UNREGISTER_REQ,
        PACKET_ACCOUNT_REGISTER_REQ,
        PACKET_DB_INFO_GET_REQ,
        PACKET_LOGIN_MANAGER_REQ,
        PACKET_GET_MY_INFO_REQ,
        PACKET_GET_OPTION_INFO_REQ,
        PACKET_SET_OPTION_VIBRATION_REQ,
        PACKET_SET_OPTION_MESSAGE_REQ,
        PACKET_SET_OPTION_PUSH_REQ,
        PACKET_GET_USER_INFO_REQ,
        PACKET_UPDATE_DETAIL_INFO_REQ,
        PACKET_INPUT_MSG_GET_REQ,
        PACKET_INPUT_MSG_UPDATE_REQ,
        PACKET_PURCHASE_DID_BEFORE_REQ,
        PACKET_TOTAL_PLAY_COUNT_GET_REQ,
        PACKET_TOTAL_SURVIVAL_SCORE_GET_REQ,
        PACKET_SYNC_USER_REQ,
        PACKET_SYNC_TICKET_REQ,
        PACKET_SYNC_CHANGES_REQ,
        PACKET_NAME_GET_REQ,
        PACKET_SET_OPTION_PIC_REQ,
        PACKET_GET_USER_INFO_ANS,
        PACKET_GAME_START_REQ,
        PACKET_GAME_END_REQ,
        PACKET_REVIVAL_REQ,
        PACKET_MARKET_URL_IOS_GET_REQ,
        PACKET_UPDATE_SCORE_REQ,
        PACKET_TAKE_BONUS_REQ,
        PACKET_UPDATE_HEART_REQ,
        PACKET_HEART_SEND_REQ,
        PACKET_SYNC_HEART_REQ,
        PACKET_USE_HEART_REQ,
        PACKET_HEART_NOTI,
        PACKET_BUY_GOODS_REQ,
        PACKET_BUY_CASH_GOODS_REQ,
        PACKET_GOODS_GET_REQ,
        PACKET_ORDER_ID_GET_REQ,
        PACKET_BUY_RECORD_SAVE_REQ,
        PACKET_GOODS_PACKAGE_GET_REQ,
        PACKET_PURCHASE_ING_START_REQ,
        PACKET_PURCHASE_ING_END_REQ,
        PACKET_REVIEW_VISIBLE_REQ,
        PACKET_PACKAGE_VISIBLE_REQ,
        PACKET_EVENT_SPECIAL_PACKAGE_GET_REQ,
        PACKET_GOODS_UPDATE_REQ,
        PACKET_GOODS_PACKAGE_UPDATE_REQ,
        PACKET_REVIEW_WRITE_REWARD_REQ,
        PACKET_PURCHASE_ING_GET_REQ,
        PACKET_BUY_ENABLE_CHECK_REQ,
        PACKET_GET_ITEM_REQ,
        PACKET_USE_ITEM_REQ,
        PACKET_SYNC_ITEM_REQ,
        PACKET_REMOVE_ITEM_REQ,
        PACKET_GET_ITEM_FULL_REQ,
        PACKET_BUY_ITEM_REQ,
        PACKET_UNLOCK_WORLD_REQ,
        PACKET_GET_WORLD_REQ,
        PACKET_GET_STAGE_BRIEF_INFO_REQ,
        PACKET_STAGE_PLAY_COUNT_GET_REQ,
        PACKET_STAGE_BUY_REQ,
        PACKET_STAGE_HELP_REQ,
        PACKET_SYNC_STAGE_REQ,
        PACKET_SYNC_WORLD_REQ,
        PACKET_REMOVE_STAGE_REQ,
        PACKET_REMOVE_WORLD_REQ,
        PACKET_GOODS_UNLOCK_WORLD_GET_REQ,
        PACKET_GOODS_UNLOCK_WORLD_UPDATE_REQ,
        PACKET_GET_HELPS_REQ,
        PACKET_INSERT_HELP_STATE_REQ,
        PACKET_REMOVE_HELP_REQ,
        PACKET_EQUIP_CARD_REQ,
        PACKET_GET_CARD_EQUIP_REQ,
        PACKET_GET_CARD_HAVE_REQ,
        PACKET_PICK_CARD_TUTORIAL_REQ,
        PACKET_CARD_REINFORCE_REQ,
        PACKET_CARD_REINFORCE_TUTORIAL_REQ,
        PACKET_CARD_COMPOSE_REQ,
        PACKET_CARD_COMPOSE_TUTO_ADD_CARD_REQ,
        PACKET_CARD_COMPOSE_TUTORIAL_REQ,
        PACKET_SYNC_CARD_REQ,
        PACKET_SYNC_CARD_EQUIP_REQ,
        PACKET_REMOVE_CARD_REQ,
        PACKET_GOODS_CARD_UPDATE_REQ,
        PACKET_GOODS_CARD_GET_REQ,
        PACKET_GOODS_CARD_PROBABILITY_NORMAL_UPDATE_REQ,
        PACKET_GOODS_CARD_PROBABILITY_NORMAL_GET_REQ,
        PACKET_GOODS_CARD_PROBABILITY_RARE_UPDATE_REQ,
        PACKET_GOODS_CARD_PROBABILITY_RARE_GET_REQ,
        PACKET_GOODS_CARD_PROBABILITY_ABOVEA_UPDATE_REQ,
        PACKET_GOODS_CARD_PROBABILITY_ABOVEA_GET_REQ,
        PACKET_GET_DRESSROOM_HAVE_REQ,
        PACKET_EQUIP_DRESSROOM_REQ,
        PACKET_SYNC_DRESS_REQ,
        PACKET_REMOVE_DRESS_REQ,
        PACKET_GOODS_DRESS_UPDATE_REQ,
        PACKET_GOODS_DRESS_GET_REQ,
        PACKET_GET_DRESSROOM_EQUIP_REQ,
        PACKET_SURVIVAL_GET_END_TIME_REQ,
        PACKET_SURVIVAL_GET_PREV_INFO_REQ,
        PACKET_SURVIVAL_GET_PREV_LEAGUE_REQ,
        PACKET_SURVIVAL_GET_INFO_REQ,
        PACKET_SURVIVAL_GET_GROUP_USERS_REQ,
        PACKET_SURVIVAL_SET_LEAGUE_REQ,
        PACKET_SURVIVAL_SET_SCORE_REQ,
        PACKET_SURVIVAL_BUY_LEVEL_REQ,
        PACKET_SURVIVAL_GET_LEVEL_REQ,
        PACKET_SURVIVAL_SET_LEVEL_REQ,
        PACKET_SURVIVAL_OPEN_LEVEL_REQ,
        PACKET_SURVIVAL_GET_FRIENDS_SCORE_REQ,
        PACKET_SURVIVAL_RECEIVE_REWARD_MSG_REQ,
        PACKET_SURVIVAL_GET_WORLD_USERS_REQ,
        PACKET_SYNC_SURVIVAL_LV_REQ,
        PACKET_GET_FRIENDS_STAGE_REQ,
        PACKET_GET_FRIENDS_HEART_REQ,
        PACKET_GOODS_INVITE_GET_REQ,
        PACKET_INVITE_GET_REQ,
        PACKET_FRIEND_REQUEST_ADD_REQ,
        PACKET_FRIEND_REQUEST_GET_REQ,
        PACKET_FRIEND_REQUEST_ACCEPT_REQ,
        PACKET_FRIEND_REQUEST_DENY_REQ,
        PACKET_FRIEND_GET_REQ,
        PACKET_FIND_USER_REQ,
        PACKET_INVITE_GET_COUNT_REQ,
        PACKET_INVITE_ADD_REQ,
        PACKET_ACCEPT_REQUEST_REQ,
        PACKET_GOODS_INVITE_UPDATE_REQ,
        PACKET_GET_MESSAGE_REQ,
        PACKET_GET_MESSAGE_COUNT_REQ,
        PACKET_TAKE_MESSAGE_REQ,
        PACKET_SYNC_MESSAGE_REQ,
        PACKET_REMOVE_MESSAGE_REQ,
        PACKET_GET_MESSAGE_COUPON_REQ,
        PACKET_MESSAGE_ENABLE_REQ,
        PACKET_GET_USER_SCORE_REQ,
        PACKET_STAGE_GET_WORLD_USERS_REQ,
        PACKET_ACHIEVEMENT_GET_REQ,
        PACKET_ACHIEVEMENT_TAKE_REQ,
        PACKET_ACHIEVEMENT_UPDATE_REQ,
        PACKET_ACHIEVEMENT_DAILY_GET_REQ,
        PACKET_ACHIEVEMENT_DAILY_TAKE_REQ,
        PACKET_ACHIEVEMENT_DAILY_UPDATE_REQ,
        PACKET_ACHIEVEMENT_DAILY_CHECK_EXPIRE_TIME_REQ,
        PACKET_SYNC_ACHIEVEMENT_REQ,
        PACKET_SYNC_ACHIEVEMENT_DAILY_REQ,
        PACKET_REMOVE_ACHIEVEMENT_REQ,
        PACKET_REMOVE_ACHIEVEMENT_DAILY_REQ,
        PACKET_ACTION_REWARD_TAKE_REQ,
        PACKET_EVENT_GET_REQ,
        PACKET_ATTENDANCE_GOODS_GET_REQ,
        PACKET_NOTI_GET_REQ,
        PACKET_NOTI_IOS_GET_REQ,
        PACKET_GOODS_ACTION_REWARD_GET_REQ,
        PACKET_GOODS_STAGE_REWARD_GET_REQ,
        PACKET_ATTENDANCE_GET_REQ,
        PACKET_SHARE_IMG_PATH_GET_REQ,
        PACKET_EVENT_LOGIN_RECEIVE_REQ,
        PACKET_EVENT_REGISTER_RECEIVE_REQ,
        PACKET_COMPENSATION_ADD_ALL_REQ,
        PACKET_COMPENSATION_ADD_PART_REQ,
        PACKET_EVENT_ADD_REQ,
        PACKET_EVENT_UPDATE_REQ,
        PACKET_EVENT_GET_ALL_REQ,
        PACKET_EVENT_REMOVE_REQ,
        PACKET_EVENT_LOGIN_ADD_REQ,
        PACKET_EVENT_LOGIN_UPDATE_REQ,
        PACKET_EVENT_LOGIN_REMOVE_REQ,
        PACKET_EVENT_LOGIN_GET_REQ,
        PACKET_EVENT_REGISTER_ADD_REQ,
        PACKET_EVENT_REGISTER_UPDATE_REQ,
        PACKET_EVENT_REGISTER_REMOVE_REQ,
        PACKET_EVENT_REGISTER_GET_REQ,
        PACKET_ATTENDANCE_GOODS_UPDATE_REQ,
        PACKET_NOTI_UPDATE_REQ,
        PACKET_NOTI_IOS_UPDATE_REQ,
        PACKET_GOODS_ACTION_REWARD_UPDATE_REQ,
        PACKET_GOODS_STAGE_REWARD_UPDATE_REQ,
        PACKET_GOODS_STAGE_REWARD_DELETE_REQ,
        PACKET_RANDOM_BOX_FREE_COUNT_GET_REQ,
        PACKET_RANDOM_BOX_FREE_PICK_REQ,
        PACKET_RANDOM_BOX_FREE_PICK_AGAIN_REQ,
        PACKET_RANDOM_BOX_GET_REQ,
        PACKET_RANDOM_BOX_USE_REQ,
        PACKET_TICKET_ADD_REQ,
        PACKET_TICKET_GET_REQ,
        PACKET_TICKET_SHOP_PICK_REQ,
        PACKET_TICKET_SHOP_PICK_FREE_ENABLE_REQ,
        PACKET_TICKET_SHOP_PICK_FREE_REQ,
        PACKET_TICKET_GOODS_INFO_REQ,
        PACKET_CUSTOMER_MSG_SAVE_REQ,
        PACKET_CUSTOMER_MSG_READ_REQ,
        PACKET_GET_MISSIONS_REQ,
        PACKET_GET_MISSIONS_ANS,
        PACKET_MISSION_COMPLETE_REQ,
        PACKET_MISSION_COMPLETE_AND,
        PACKET_USER_MANAGE_GOLD_REQ,
        PACKET_USER_MANAGE_RUBY_REQ,
        PACKET_USER_MANAGE_DRESS_EXP_REQ,
        PACKET_USER_MANAGE_DRESS_ADD_REQ,
        PACKET_USER_MANAGE_DRESS_REMOVE_REQ,
        PACKET_ABUSING_SCORE_GET_REQ,
        PACKET_ABUSING_GOLD_GET_REQ,
        PACKET_ABUSING_RUBY_GET_REQ,
        PACKET_MANAGER_LOG_REQ,
        PACKET_MANAGER_LOG_GET_REQ,
        PACKET_LOG_ACTION_REQ,
        PACKET_GET_DATA_INFO_REQ,
        PACKET_GET_USER_RETENTION_REQ,
        PACKET_GET_STAGE_PLAY_GAME_REQ,
        PACKET_GET_STAGE_PLAY_USER_REQ,
        PACKET_GET_STAGE_STAR_REQ,
        PACKET_GET_STAGE_PLAY_GAME_NEWBIE_REQ,
        PACKET_GET_STAGE_PLAY_USER_NEWBIE_REQ,
        PACKET_GET_STAGE_STAR_NEWBIE_REQ,
        PACKET_GET_RUBY_LOG_REQ,
        PACKET_GET_RUBY_USER_LOG_REQ,
        PACKET_GET_GOLD_LOG_REQ,
        PACKET_GET_HEART_LOG_REQ,
        PACKET_GET_ITEM_LOG_REQ,
        PACKET_GET_ITEM_USER_LOG_REQ,
    };
};

}  // namespace logic::network
