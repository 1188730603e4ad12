#pragma once
// One notice slot's memory: the last day its page was displayed, the day
// the player ticked "not today" on it, and the server time of the notice
// last displayed in it. Dates are local calendar days (full year, month 1
// to 12, day); 0 means never set.
#include "runtime/io/local_store.h"

namespace logic::notice::info {

// A local calendar day as the slots keep it.
struct calendar_day {
    double year = 0;
    double month = 0;
    double day = 0;

    bool operator==(const calendar_day&) const = default;
    // The device's local date now.
    static calendar_day today();
};

class notice_info_data {
public:
    using json = rt::local_store::value;

    static constexpr const char* KEY_LAST_SHOW_YEAR = "l_y";
    static constexpr const char* KEY_LAST_SHOW_MONTH = "l_m";
    static constexpr const char* KEY_LAST_SHOW_DATE = "l_d";
    static constexpr const char* KEY_NOT_TODAY_YEAR = "n_y";
    static constexpr const char* KEY_NOT_TODAY_MONTH = "n_m";
    static constexpr const char* KEY_NOT_TODAY_DATE = "n_d";
    static constexpr const char* KEY_SERVER_TIME = "s";

    // The seven fields under their keys.
    json save() const;
    // False, and nothing changed, for a value that is no record; a field
    // that is missing or no number reads as 0.
    bool load(const json& in_obj);

    void set_last_show(const calendar_day& in_day) { last_show_ = in_day; }
    void set_not_today(const calendar_day& in_day) { not_today_ = in_day; }
    void reset_not_today() { not_today_ = {}; }
    bool is_not_today(const calendar_day& in_day) const { return not_today_ == in_day; }
    bool did_show_today(const calendar_day& in_day) const { return last_show_ == in_day; }
    bool did_show() const { return 0 != last_show_.year; }
    double server_time() const { return server_time_; }
    void set_server_time(double in_value) { server_time_ = in_value; }
    const calendar_day& last_show() const { return last_show_; }
    const calendar_day& not_today() const { return not_today_; }

private:
    calendar_day last_show_;
    calendar_day not_today_;
    double server_time_ = 0;
};

}  // namespace logic::notice::info
