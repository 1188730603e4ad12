#pragma once
// The game settings store "game_data": the device-side settings and counters
// that belong to no single feature (the music and effect switches, the
// prologue mark, play counts, once-a-day marks, the message counts last
// seen, the account-change help mark, and what the device played without
// the server that a login sends the server as a change). Its fields lie at
// the top level of the enciphered record, and every change writes the
// whole record at once.
//
// The once-a-day flags compare the local calendar date taken at load: they
// do not turn false at midnight while the game runs; the next load does.
// The free revival's mark also holds while the clock stands before the day
// it was used, so setting the clock back gives no second free use.
#include <cstdint>
#include <optional>
#include <string>

#include "logic/user/save_data_pattern.h"
#include "runtime/core/clock.h"

namespace logic::game {

class save_data : public user::account_store<save_data, user::save_data_pattern> {
public:
    static constexpr const char* DATA_NAME = "game_data";

    static constexpr const char* KEY_USE_BGM = "use_bgm";
    static constexpr const char* KEY_USE_EFFECT = "use_effect";
    static constexpr const char* KEY_DID_SHOW_PROLOGUE = "did_show_prologue";
    static constexpr const char* KEY_TOTAL_PLAY_COUNT = "total_play_count";
    static constexpr const char* KEY_TOTAL_SURVIVAL_SCORE = "total_survival_score";
    static constexpr const char* KEY_MINOR_UPDATE_YEAR = "minor_update_popup_last_show_year";
    static constexpr const char* KEY_MINOR_UPDATE_MONTH = "minor_update_popup_last_show_month";
    static constexpr const char* KEY_MINOR_UPDATE_DATE = "minor_update_popup_last_show_date";
    static constexpr const char* KEY_CARD_SUGGEST_YEAR = "card_suggest_last_show_year";
    static constexpr const char* KEY_CARD_SUGGEST_MONTH = "card_suggest_last_show_month";
    static constexpr const char* KEY_CARD_SUGGEST_DATE = "card_suggest_last_show_date";
    static constexpr const char* KEY_REVIVAL_FREE_YEAR = "revival_free_last_use_year";
    static constexpr const char* KEY_REVIVAL_FREE_MONTH = "revival_free_last_use_month";
    static constexpr const char* KEY_REVIVAL_FREE_DATE = "revival_free_last_use_date";
    static constexpr const char* KEY_MSG_HEART_COUNT = "msg_heart_count";
    static constexpr const char* KEY_MSG_ITEM_COUNT = "msg_item_count";
    static constexpr const char* KEY_DID_SHOW_ACCOUNT_CHANGE_HELP = "did_show_account_change_help_popup";
    // The device's records as they stood when it last agreed with the
    // server, taken at the first start without the server since (null
    // while it agrees): {family name: the family's record}.
    static constexpr const char* KEY_OFFLINE_BASELINE = "offline_baseline";
    // What the device did without the server and the server has not
    // answered yet (null when nothing), oldest first: a list of {"uid": the
    // account it was played as, "key": the change's key, "change": {family
    // name: the family's change}}. Kept through a reset: each waits for its
    // own account. An older store's single {family: change} of the stores'
    // account reads as one change, keyed by its contents.
    static constexpr const char* KEY_OFFLINE_CHANGES = "offline_changes";
    // The online run ends the server has not answered yet, from just before
    // their first send (null when none): a list of {"fields": the request's
    // fields, sent again with the same identity until the server answers,
    // "gold", "heart": what the server books for the run}. An older store's
    // single object reads as a list of one.
    static constexpr const char* KEY_UNSENT_RUN_END = "unsent_run_end";
    // Set while a heart-message choice made before a login waits to be
    // sent, for the account named beside it ("" for a device that had none).
    static constexpr const char* KEY_MESSAGE_OPTION_PENDING = "message_option_pending";
    static constexpr const char* KEY_MESSAGE_OPTION_UID = "message_option_uid";

    explicit save_data(guard in_guard);

    // True when the stored record was read; otherwise every field goes back
    // to its default and the defaults are written at once.
    bool load();
    // False when the record cannot be written, or before the first load
    // (a record never read must not replace the stored one).
    bool save();
    // Defaults, all flags false, then save; the account-change help mark
    // and the kept changes stay.
    void reset();

    // The once-a-day marks: false when already set today, else set, saved, true.
    bool set_show_minor_update_popup();
    bool set_show_card_suggest();
    bool set_use_revival_free_today();
    // The special-package notice's not-today box keeps nothing.
    bool set_show_package_notice() { return true; }
    // Nothing asks for the review popup; it keeps nothing either.
    bool set_show_review_popup() { return true; }

    bool use_bgm() const { return use_bgm_; }
    // Writing the value it has does nothing; writing false fades the music out.
    void set_use_bgm(bool in_value);
    bool use_effect() const { return use_effect_; }
    void set_use_effect(bool in_value);
    bool did_show_prologue() const { return did_show_prologue_; }
    void set_did_show_prologue(bool in_value);
    std::uint32_t total_play_count() const { return total_play_count_; }
    void set_total_play_count(std::uint32_t in_value);
    double total_survival_score() const { return total_survival_score_; }
    void set_total_survival_score(double in_value);
    std::int32_t msg_heart_count() const { return msg_heart_count_; }
    void set_msg_heart_count(std::int32_t in_value);
    std::int32_t msg_item_count() const { return msg_item_count_; }
    void set_msg_item_count(std::int32_t in_value);
    bool did_show_account_change_help_popup() const { return did_show_account_change_help_popup_; }
    void set_did_show_account_change_help_popup(bool in_value);
    // As stored; null when none.
    const json& offline_baseline() const { return offline_baseline_; }
    bool set_offline_baseline(json in_baseline);
    // The kept changes as stored: an array, empty when none.
    const json& offline_changes() const { return offline_changes_; }
    // Entries of another shape are left out; false when not saved.
    bool set_offline_changes(json in_changes);
    // The account whose heart-message choice waits; none when nothing
    // waits (a mark an older build kept names no account and is none).
    const std::optional<std::string>& message_option_account() const { return message_option_account_; }
    void set_message_option_account(std::optional<std::string> in_account);
    // The kept run ends as stored: an array, empty when none.
    const json& unsent_run_ends() const { return unsent_run_ends_; }
    // False when they could not be saved.
    bool set_unsent_run_ends(json in_ends);

    bool did_show_minor_update_popup_today() const { return did_show_minor_update_popup_today_; }
    bool did_show_card_suggest_today() const { return did_show_card_suggest_today_; }
    bool did_use_revival_free_today() const { return did_use_revival_free_today_; }

private:
    // One day as stored: full year, month 0 to 11, day of the month; a part
    // that was never stored is not a number and matches no day.
    struct day_mark {
        double year;
        double month;
        double date;
        bool is(const rt::local_date& in_today) const;
        // Today, or a later day (the clock was set back since).
        bool is_on_or_after(const rt::local_date& in_today) const;
        void set(const rt::local_date& in_today);
    };

    void set_defaults();
    bool write();
    static rt::local_date today();
    bool set_once_a_day(bool& in_flag, day_mark& in_mark);

    bool did_load_ = false;
    std::optional<std::string> message_option_account_;
    bool use_bgm_ = true;
    bool use_effect_ = true;
    bool did_show_prologue_ = false;
    std::uint32_t total_play_count_ = 0;
    double total_survival_score_ = 0;
    day_mark minor_update_{0, 0, 0};
    day_mark card_suggest_{0, 0, 0};
    day_mark revival_free_{0, 0, 0};
    std::int32_t msg_heart_count_ = -1;
    std::int32_t msg_item_count_ = -1;
    bool did_show_account_change_help_popup_ = false;
    json offline_baseline_ = nullptr;
    json offline_changes_ = json::array();
    json unsent_run_ends_ = json::array();

    bool did_show_minor_update_popup_today_ = false;
    bool did_show_card_suggest_today_ = false;
    bool did_use_revival_free_today_ = false;
};

}  // namespace logic::game
