/*
 * Supplies the texts that fill the fields of the records raised by log. Categories and actions go
 * to tracker, event types and codes to custom_event, and usages to the money checks. Those methods
 * take any string and do not compare it with this list, so a misspelt literal passes unnoticed
 * where a misspelt constant would not compile. Of all these values, log itself reads just the two
 * money types and the "undefined" usage.
 */
#pragma once
// The analytics vocabulary: categories, money types, custom-event types and
// codes, and the money usages features pass with the my-info request.
namespace logic::log {

struct log_enum {
    // General tracker.
    static constexpr const char* CATEGORY_BUY = "buy";
    static constexpr const char* ACTION_GOLD = "gold";
    // Written with a space, as is "heart slot" below, while the custom-event code for the slot is
    // "heart_slot" with an underscore; the two are different texts to a receiver.
    static constexpr const char* ACTION_HEART_MAX = "heart max";
    static constexpr const char* ACTION_HEART_SLOT = "heart slot";

    // The money types are digits held as text, so the "type" field of a money record is a string
    // and not a number. check_ruby and check_gold choose between them, and callers never pass one.
    static constexpr const char* MONEY_TYPE_RUBY = "0";
    static constexpr const char* MONEY_TYPE_GOLD = "1";

    // Custom-event types.
    static constexpr const char* EVENT_TYPE_STAGE = "stage";
    // "item" is also the value of a code further down, and "buy" is a type, a code and a tracker
    // category, so a value alone does not tell which field it belongs to.
    static constexpr const char* EVENT_TYPE_ITEM = "item";
    static constexpr const char* EVENT_TYPE_REVIVAL = "revival";
    static constexpr const char* EVENT_TYPE_BUY = "buy";

    // Custom-event codes.
    static constexpr const char* EVENT_DETAIL_STAGE_RESULT = "result";
    static constexpr const char* EVENT_DETAIL_STAGE_EXP = "exp";
    // The same text as the code for buying gold. Only the type beside it, "stage" or "buy", tells
    // the two apart, so both fields have to be read together.
    static constexpr const char* EVENT_DETAIL_STAGE_GOLD = "gold";
    static constexpr const char* EVENT_DETAIL_STAGE_PASS = "pass";
    static constexpr const char* EVENT_DETAIL_STAGE_HELP = "help";
    static constexpr const char* EVENT_DETAIL_ITEM_USE = "use";
    static constexpr const char* EVENT_DETAIL_REVIVAL_BUY = "buy";
    static constexpr const char* EVENT_DETAIL_BUY_HEART = "heart";
    static constexpr const char* EVENT_DETAIL_BUY_HEART_SLOT = "heart_slot";
    static constexpr const char* EVENT_DETAIL_BUY_GOLD = "gold";
    static constexpr const char* EVENT_DETAIL_BUY_ITEM = "item";
    static constexpr const char* EVENT_DETAIL_BUY_DRESS = "dress";
    static constexpr const char* EVENT_DETAIL_BUY_CARD = "card";
    static constexpr const char* EVENT_DETAIL_BUY_RANDOM_BOX = "random_box";
    static constexpr const char* EVENT_DETAIL_BUY_CARD_REINFORCE = "card_reinforce";
    static constexpr const char* EVENT_DETAIL_BUY_CARD_COMPOSE = "card_compose";

    // Money usages; "undefined" asks for a refresh without a reason.
    static constexpr const char* MONEY_USAGE_NONE = "undefined";
    // Every usage from here on is recorded when the balance changes; check_money turns away only
    // "undefined" and the empty string.
    static constexpr const char* MONEY_USAGE_PLAY_GAME = "play_game";
    static constexpr const char* MONEY_USAGE_BUY_GOLD = "buy_gold";
    static constexpr const char* MONEY_USAGE_BUY_RUBY = "buy_ruby";
    static constexpr const char* MONEY_USAGE_BUY_HEART_SLOT = "buy_heart_slot";
    static constexpr const char* MONEY_USAGE_BUY_HEART = "buy_heart";
    static constexpr const char* MONEY_USAGE_BUY_ITEM = "buy_item";
    static constexpr const char* MONEY_USAGE_LEVELUP = "levelup";
    static constexpr const char* MONEY_USAGE_REVIVAL = "revival";
    static constexpr const char* MONEY_USAGE_BUY_DRESS = "buy_dress";
    static constexpr const char* MONEY_USAGE_PICK_CARD_NORMAL = "card_normal";
    static constexpr const char* MONEY_USAGE_PICK_CARD_RARE = "card_rare";
    // The two continuity usages end in "_c", which keeps them apart from the single normal and
    // rare ones in the records.
    static constexpr const char* MONEY_USAGE_PICK_CARD_NORMAL_CONTINUITY = "card_normal_c";
    static constexpr const char* MONEY_USAGE_PICK_CARD_RARE_CONTINUITY = "card_rare_c";
    static constexpr const char* MONEY_USAGE_SURVIVAL_BUY_LEVEL = "survival_buy_level";
    static constexpr const char* MONEY_USAGE_INVITE = "invite";
    static constexpr const char* MONEY_USAGE_UNLOCK_WORLD = "unlock_world";
    static constexpr const char* MONEY_USAGE_ACTION_REWARD = "action_reward";
    static constexpr const char* MONEY_USAGE_TAKE_MSG = "take_msg";
    static constexpr const char* MONEY_USAGE_WRITE_REVIEW = "write_review";
    static constexpr const char* MONEY_USAGE_RANDOM_BOX_PICK = "random_box_pick";
    static constexpr const char* MONEY_USAGE_RANDOM_BOX_PICK_AGAIN = "random_box_pick_again";
    // Name and value differ in word order here, and likewise for "help_stage" below, so a search
    // for a recorded value should use the text and not the constant's name.
    static constexpr const char* MONEY_USAGE_STAGE_BUY = "buy_stage";
    static constexpr const char* MONEY_USAGE_CARD_REINFORCE = "card_reinforce";
    static constexpr const char* MONEY_USAGE_CARD_COMPOSE = "card_compose";
    static constexpr const char* MONEY_USAGE_TICKET_SHOP = "ticket_shop";
    static constexpr const char* MONEY_USAGE_STAGE_HELP = "help_stage";
};

}  // namespace logic::log
