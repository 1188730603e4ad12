#pragma once
// The player's record on this device: user id, nickname, the three
// currencies, the login counter, the option switches and a few per-run
// values. Every feature reads the user id from it for its requests; the
// screens redraw on its refresh events, which it raises on itself with the
// value under "obj". Its saved part lives in the user store (save_data).
//
// The account password is kept in memory only: the store's "pw" member is
// always written empty, so no password ever rests on the device.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"
#include "runtime/io/local_store.h"

namespace logic::user {

class user_data : public rt::event_dispatcher {
public:
    // The nickname popup, by kind number, that asks for a missing account.
    static constexpr unsigned POPUP_NICKNAME_MAKE = 98;
    static constexpr const char* EVENT_REFRESH_ALL = "refresh_all";
    static constexpr const char* EVENT_REFRESH_GOLD = "refresh_gold";
    static constexpr const char* EVENT_REFRESH_RUBY = "refresh_ruby";
    static constexpr const char* EVENT_REFRESH_TICKET = "refresh_ticket";
    static constexpr const char* EVENT_REFRESH_NAME = "refresh_name";
    // A nickname is at most this many UTF-16 units, as the name popups let
    // a player type it; a longer one from the server or the store is cut.
    static constexpr std::size_t MAX_NAME_UNITS = 12;

    using json = rt::local_store::value;

    static user_data& getInstance();

    // Takes a saved record once per run; false for an empty record or when
    // one was already taken. Saves nothing and raises nothing.
    bool load(const json& in_record);
    // The saved part, members in the store's order.
    json save() const;
    // Clears the account and the money for a logout and saves; the option
    // switches and the per-run values stay.
    bool reset();

    // Takes the server's gold and rubies; from the second call of a run on,
    // the differences are reported under in_usage first.
    bool load_from_server(double in_gold, double in_ruby, const std::string& in_usage);

    // Raises in_name on the record with the payload {obj: in_obj}.
    void dispatch_event(const std::string& in_name, rt::payload in_obj = {});
    // Listens for one of the record's events; the handler gets the "obj" value.
    [[nodiscard]] rt::subscription listen(const std::string& in_name, std::function<void(const rt::payload&)> in_fn);

    // False when the player has a nickname; otherwise opens the
    // nickname-make popup and answers true.
    bool check_make_account();

    // Generated values, set without saving.
    bool make_random_uid();
    bool make_random_pw();
    bool make_random_name();

    const std::string& uid() const { return uid_; }
    // The loaded stores were written for another account than the one the
    // store login gave now. Stores that name no account (played before any
    // id was known) belong to whoever logs in first.
    bool stores_name_another_account() const {
        return !stores_uid_.empty() && !uid_.empty() && stores_uid_ != uid_;
    }
    // The account the loaded stores were written for: the stores' own, or
    // for stores that name none, the account now logged in.
    const std::string& stores_account() const { return stores_uid_.empty() ? uid_ : stores_uid_; }
    void set_uid(const std::string& in_uid);
    const std::string& pw() const { return pw_; }
    void set_pw(const std::string& in_pw);
    const std::string& name() const { return name_; }
    void set_name(const std::string& in_name);
    double gold() const { return gold_; }
    void set_gold(double in_gold);
    double ruby() const { return ruby_; }
    void set_ruby(double in_ruby);
    std::int32_t ticket() const { return ticket_; }
    void set_ticket(std::int32_t in_ticket);
    std::int32_t login_count() const { return login_count_; }
    void set_login_count(std::int32_t in_count);

    bool is_enable_vibration() const { return is_enable_vibration_; }
    void set_is_enable_vibration(bool in_value);
    bool is_enable_message() const { return is_enable_message_; }
    void set_is_enable_message(bool in_value);
    bool is_enable_push() const { return is_enable_push_; }
    void set_is_enable_push(bool in_value);
    bool did_accept_terms_and_services() const { return did_accept_terms_and_services_; }
    void set_did_accept_terms_and_services(bool in_value);

    // The first read of a run asks the server for the profile message and
    // yields ""; later reads yield what is kept.
    const std::string& input_msg();
    void set_input_msg(const std::string& in_msg);

    std::int32_t play_stage_count_this_session() const { return play_stage_count_this_session_; }
    void set_play_stage_count_this_session(std::int32_t in_count) { play_stage_count_this_session_ = in_count; }
    // The device's id: the device's, not the player's, so it stays when
    // the player changes.
    static const std::string& device_uuid();
    static void set_device_uuid(const std::string& in_uuid);
    unsigned tile_effect_type() const { return tile_effect_type_; }
    // The match-4 level of a run: the widest range card worn, one more in
    // full set 2 (a trial set counts), at most 4. Set when a run starts.
    void calc_tile_effect_type();
    // The gold or score bonus in percent of a full set at its level (-1:
    // the set worn) and of two cards (card_manager's calc_gold_add and
    // calc_score_add, with the same meaning of -1).
    static std::int32_t calc_gold_add(std::int64_t in_full_set = -1, std::int64_t in_card1 = -1,
                                      std::int64_t in_count1 = -1, std::int64_t in_card2 = -1,
                                      std::int64_t in_count2 = -1);
    static std::int32_t calc_score_add(std::int64_t in_full_set = -1, std::int64_t in_card1 = -1,
                                       std::int64_t in_count1 = -1, std::int64_t in_card2 = -1,
                                       std::int64_t in_count2 = -1);
    bool has_account() const { return !name_.empty(); }
    // The profile picture address: this game has none.
    std::string pic() const { return ""; }

private:
    user_data() = default;
    void save_store() const;

    std::string uid_;
    // The id the loaded record was written under.
    std::string stores_uid_;
    std::string pw_;
    std::string name_;
    double gold_ = 0;
    double ruby_ = 0;
    std::int32_t ticket_ = 0;
    std::int32_t login_count_ = 0;
    bool is_first_ = true;
    unsigned tile_effect_type_ = 0;
    bool is_enable_vibration_ = true;
    bool is_enable_message_ = true;
    bool is_enable_push_ = true;
    std::string input_msg_;
    bool did_send_input_msg_req_ = false;
    bool did_load_ = false;
    bool did_accept_terms_and_services_ = false;
    std::int32_t play_stage_count_this_session_ = 0;
};

}  // namespace logic::user
