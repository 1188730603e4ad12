/*
 * Keeps a running time and a wall time, either read from the system or, in stepped mode, moved
 * only by advance, and converts wall times to and from local calendar fields. In stepped mode both
 * times rest on the same stepped count, so they move together. The calendar functions hold no
 * state of the clock and depend on the process's time zone.
 */
#include "runtime/core/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace rt {

namespace {
// The steady clock's starting point is arbitrary, so only differences between readings mean
// anything; system clock changes do not disturb it.
double steady_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
double system_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

clock::clock(mode in_mode) : mode_(in_mode) {
    start_real_ms_ = steady_ms();
    wall_base_ms_ = system_ms();
}

double clock::now_ms() const {
    if (mode_ == mode::stepped) return stepped_ms_;
    return steady_ms() - start_real_ms_;
}

std::int64_t clock::timer_ms() const { return static_cast<std::int64_t>(std::floor(now_ms())); }

double clock::wall_ms() const {
    // The base is the system time at construction unless set_wall_ms replaced it.
    if (mode_ == mode::stepped) return wall_base_ms_ + stepped_ms_;
    return system_ms();
}

void clock::advance(double in_ms) {
    // Zero and negative steps are ignored, so stepped time does not run backwards.
    if (mode_ == mode::stepped && in_ms > 0) stepped_ms_ += in_ms;
}

void clock::set_wall_ms(double in_ms) {
    // Takes off what was already stepped: after 500 ms, setting 10000 stores 9500, so the wall
    // reads 10000 now. now_ms is unaffected.
    if (mode_ == mode::stepped) wall_base_ms_ = in_ms - stepped_ms_;
}

local_date to_local(double in_wall_ms) {
    // Rounds down, not towards zero, so the milliseconds stay positive before 1970 too: -1 gives
    // second -1 and millisecond 999.
    double secs = std::floor(in_wall_ms / 1000.0);
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    localtime_r(&t, &tm);
    local_date d;
    d.year = tm.tm_year + 1900;
    // Months count from 0 here and in from_local, while days count from 1.
    d.month = tm.tm_mon;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.millisecond = static_cast<int>(in_wall_ms - secs * 1000.0);
    d.weekday = tm.tm_wday;
    d.utc_offset_minutes = static_cast<int>(tm.tm_gmtoff / 60);
    return d;
}

double from_local(int in_year, int in_month, int in_day, int in_hour, int in_minute, int in_second,
                  int in_millisecond) {
    std::tm tm{};
    tm.tm_year = in_year - 1900;
    tm.tm_mon = in_month;
    tm.tm_mday = in_day;
    tm.tm_hour = in_hour;
    tm.tm_min = in_minute;
    tm.tm_sec = in_second;
    // Lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    std::time_t t = mktime(&tm);
    return static_cast<double>(t) * 1000.0 + in_millisecond;
}

double next_local_midnight(double in_wall_ms) {
    local_date d = to_local(in_wall_ms);
    // mktime carries an overflowing day, so January 32 becomes February 1. Adding 24 hours would
    // miss midnight on days when the clocks change.
    return from_local(d.year, d.month, d.day + 1);
}

std::string standard_date_text(double in_wall_ms) {
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    local_date d = to_local(in_wall_ms);
    int off = d.utc_offset_minutes;
    char sign = off < 0 ? '-' : '+';
    // The sign is printed apart, so the division and remainder must see a positive number: -210
    // becomes "-0330".
    if (off < 0) off = -off;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %s %d %02d:%02d:%02d GMT%c%02d%02d %d", days[d.weekday],
                  months[d.month], d.day, d.hour, d.minute, d.second, sign, off / 60, off % 60, d.year);
    return buf;
}

}  // namespace rt
