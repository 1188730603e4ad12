#pragma once
// The message box: the prizes waiting for the player (hearts, gifts,
// rewards made on the device), their counts and the toast that tells of a
// reward received. Every accepted change of the list is saved to the store
// "message_data" at once.
// Its events are raised on the instance, each a value of its own type:
// refresh_event after a fetch or a take changed the list, count_event
// whenever a count to show is known (the map's badge listens to both).
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "logic/message/box_change.h"
#include "logic/message/data/message_data.h"
#include "runtime/core/timers.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::message {

class message_manager : public rt::event_dispatcher {
    struct guard {};

public:
    using json = data::message_data::json;
    static constexpr unsigned POPUP_NOTI_MSG = 36;
    static constexpr int NOTI_TYPE_NORMAL = 5;

    struct refresh_event {
        bool need_find_tab = false;
    };
    struct count_event {
        std::uint32_t count = 0;
    };

    explicit message_manager(guard) {}
    static message_manager& getInstance();

    // The list as stored: positions "0", "1", … to the records.
    json save() const;
    // Takes the stored records in ascending position, each as push_data
    // does without saving or counting, then raises count_event once. False
    // for a null value.
    bool load(const json& in_list);
    // Empties the box and saves it; no event.
    bool reset_data();
    // The box as the server's fetch gave it: the list replaced, and its
    // messages noted as the server's, by index. Saves; no event.
    void take_server_box(const std::vector<data::message_data>& in_records);
    // The box as an offline change names it (box_change::record_of).
    json box_record() const;
    // The stored form of the server's indexes (null when not known), and
    // its reading; anything but an array of indexes reads as not known.
    json save_server_indexes() const;
    void load_server_indexes(const json& in_value);
    // Appends a message, refusing the unlock types and an index already in
    // the box; saves and raises count_event as asked.
    bool push_data(const data::message_data& in_message, bool in_need_save = true, bool in_need_dispatch_count = true);
    // Removes the first message of that index and saves; false when none.
    bool delete_data(std::uint32_t in_index);
    // The lowest index from 0 that no message uses, nor a message of the
    // server's last fetch (so a message made on the device is never taken
    // for one of the server's).
    std::uint32_t get_empty_index() const;
    const data::message_data* get_data_using_index(std::uint32_t in_index) const;
    bool has_data(std::uint32_t in_type) const;
    const std::vector<data::message_data>& data() const { return data_; }

    void dispatch_refresh(bool in_need_find_tab) { raise(refresh_event{in_need_find_tab}); }
    void dispatch_count(std::uint32_t in_count) { raise(count_event{in_count}); }

    // Messages and waiting friend requests, at most MAX_MSG_COUNT.
    std::uint32_t total_size() const;
    std::uint32_t heart_count_when_login() const { return heart_count_when_login_; }
    void set_heart_count_when_login(std::uint32_t in_value) { heart_count_when_login_ = in_value; }
    std::uint32_t friend_request_count_when_login() const { return friend_request_count_when_login_; }
    void set_friend_request_count_when_login(std::uint32_t in_value) { friend_request_count_when_login_ = in_value; }

    // Boosters open with the stage that first pays them, card draws with
    // the card shop's stage; before it the player is told which stage
    // (false). A type without a gate row is refused silently.
    bool check_enable_take(std::uint32_t in_type) const;
    // The toast (popup 36) with a text and, for a count above 0, the
    // reward's icon; after in_delay_ms when that is above 0.
    bool show_noti_msg(int in_type, const std::string& in_receiver, std::uint32_t in_reward_type,
                       std::int64_t in_reward_count, const std::string& in_text, double in_delay_ms = 0);
    // After a reward was received: the one request that refreshes the
    // player's copy of it, then the toast; false, neither, for a type
    // without a refresh.
    bool show_take_reward_msg(std::uint32_t in_type, std::int64_t in_count, bool in_is_pick_card_direct,
                              const std::string& in_usage, double in_delay_ms = 0);

private:
    bool save_store() const;

    std::vector<data::message_data> data_;
    // The indexes of the messages the server's last fetch gave; none while
    // not known (see knows_server_box).
    std::optional<std::set<std::uint32_t>> server_indexes_ = std::set<std::uint32_t>{};
    std::uint32_t heart_count_when_login_ = 0;
    std::uint32_t friend_request_count_when_login_ = 0;
    std::vector<rt::timer_handle> noti_timers_;
};

}  // namespace logic::message
