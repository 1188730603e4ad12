#pragma once
// The requests about the player's own record on the server: money and worn
// costume set, options, the profile message, the name, the purchase
// history, play totals and another player's profile. Answers are written
// into user_data.
// Its own events carry their value under "obj".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "logic/game/record_merge.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"

namespace logic::user {

class user_connect_manager : public rt::event_dispatcher {
public:
    // One product of the purchase history: how often the player bought it.
    struct purchase_count {
        std::string product_id;
        std::int64_t count = 0;
    };
    // The shop's package counts take the whole history: it clears them,
    // sets the count of each product it sells (others are skipped) and
    // saves them.
    using purchase_history_fn = std::function<void(const std::vector<purchase_count>& in_history)>;

    static constexpr const char* EVENT_GET_USER_INFO_ANS = "get_user_info_ans";
    static constexpr const char* EVENT_MESSAGE_ENABLE = "event_message_enable";
    // The push registration's script below the push base address.
    static constexpr const char* GCM_UPDATE_PATH = "gcm/update.php";

    static user_connect_manager& getInstance();

    // Raises in_name on the instance with the payload {obj: in_obj}.
    void dispatch_event(const std::string& in_name, rt::payload in_obj = {});
    // Listens for one of the instance's events; the handler gets the "obj" value.
    [[nodiscard]] rt::subscription listen(const std::string& in_name, std::function<void(const rt::payload&)> in_fn);

    // in_then follows the answer, whatever it held.
    bool send_my_info_req(const std::string& in_usage, std::function<void()> in_then = {});
    // Also fed by the shop with an answer it builds for an offline purchase.
    // Money and the worn set are taken with what the device changed without
    // the server laid on (offline_changes).
    void onGetMyInfoAns(const std::vector<std::string>& in_answer);
    bool send_get_user_info_req(const std::string& in_uid);
    bool send_update_detail_info(const std::string& in_first_name, const std::string& in_last_name,
                                 const std::string& in_name, const std::string& in_pic);
    bool send_unregister_req();
    bool send_get_option_info_req();
    bool send_set_option_vibration_req(bool in_on);
    bool send_set_option_pic_req(bool in_on);
    bool send_set_option_message_req(bool in_on);
    bool send_set_option_push_req(bool in_on);
    bool send_set_gcm_push_req(bool in_on);
    bool send_get_input_msg_req();
    bool send_update_input_msg_req(const std::string& in_msg);
    bool send_get_did_purchase_req();
    bool send_get_total_play_count_req();
    bool send_get_total_survival_score_req();
    bool send_get_my_name_req();
    bool send_review_write_reward_req();
    bool send_message_enable_req(const std::string& in_uid);
    // The money and worn set as an offline change names them: one row of
    // gold, rubies (counts) and the worn set (a choice).
    static game::record_merge::table money_and_worn_set();
    static const game::record_merge::rules& money_and_worn_set_rules();

    // The shop hands over where the purchase history goes, once when the
    // program starts; until it does, the history is only counted out of its
    // batch.
    static void set_purchase_history(purchase_history_fn in_apply);

private:
    user_connect_manager() = default;
    void on_did_purchase_ans(const std::vector<std::string>& in_answer) const;

};

}  // namespace logic::user
