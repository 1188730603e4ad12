#pragma once
// When the package offers show: the after-game and login checks, the daily
// limits, the day rollover at start-up and the queue that shows offers one
// after another. An empty queue hands control back to the world map's
// arrival chain ("event_send_additional_info_req").
#include <cstdint>
#include <deque>

#include "logic/user/save_data_pattern.h"

namespace logic::shop {

class package_manager {
    struct guard {};

public:
    using json = user::save_data_pattern::json;

    explicit package_manager(guard) {}
    package_manager(const package_manager&) = delete;
    package_manager& operator=(const package_manager&) = delete;

    static package_manager& getInstance();

    // Run at start-up: on another date than the stored one, the daily
    // counters of every offer go back to 0 and the new day is stored. A
    // date change while the game runs counts at the next start. True.
    bool refresh_today();
    // The item offer due at login: counted, queued and shown; false when it
    // can no longer be bought or shown today.
    bool check_show_popup_when_login();
    // The offers due around a run by run counts, the fail count and an
    // empty heart record, counted, queued in type order and the first
    // shown; false when none is due.
    bool check_show_popup_when_game();
    bool is_enable_purchase(std::int32_t in_type) const;
    bool is_enable_show(std::int32_t in_type) const;
    bool push_show_ready_queue(std::int32_t in_type);
    // Opens the next queued offer's popup (true); with an empty queue raises
    // "event_send_additional_info_req" and answers false.
    bool show_popup_using_ready_queue();

    // The last day seen, as the store's "t" member.
    json save() const;
    // False for no object; keys that are missing or no number leave 0.
    bool load(const json& in_obj);

    double today_year() const { return today_year_; }
    double today_month() const { return today_month_; }
    double today_date() const { return today_date_; }
    const std::deque<std::int32_t>& show_ready_queue() const { return show_ready_queue_; }

private:
    bool qualifies_after_game(std::int32_t in_type, std::int64_t in_total_runs, std::int64_t in_stage_runs) const;

    double today_year_ = 0;
    double today_month_ = 0;
    double today_date_ = 0;
    std::deque<std::int32_t> show_ready_queue_;
};

}  // namespace logic::shop
