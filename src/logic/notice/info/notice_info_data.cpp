/*
 * Turns one notice slot's memory into a JSON object and back, and gives the device's local date in
 * the form the slots compare. Each field is read through the same tolerant helper, so a damaged
 * number costs that field and not the whole record.
 */
#include "logic/notice/info/notice_info_data.h"

#include <cmath>

#include "runtime/core/clock.h"
#include "runtime/core/loop.h"

namespace logic::notice::info {

namespace {
double number_of(const notice_info_data::json& in_obj, const char* in_key) {
    const auto it = in_obj.find(in_key);
    if (it == in_obj.end() || !it->is_number()) return 0;
    const double value = it->get<double>();
    // NaN equals nothing, itself included, so a day holding one could never match a date again;
    // such a value counts as never set.
    return std::isfinite(value) ? value : 0;
}
}  // namespace

calendar_day calendar_day::today() {
    const rt::local_date now = rt::to_local(rt::loop::current().time().wall_ms());
    // The clock's month counts from 0 and the slots' from 1, so December arrives as 11 and is kept
    // as 12.
    return {static_cast<double>(now.year), static_cast<double>(now.month + 1), static_cast<double>(now.day)};
}

notice_info_data::json notice_info_data::save() const {
    return json{{KEY_LAST_SHOW_YEAR, last_show_.year}, {KEY_LAST_SHOW_MONTH, last_show_.month},
                {KEY_LAST_SHOW_DATE, last_show_.day},  {KEY_NOT_TODAY_YEAR, not_today_.year},
                {KEY_NOT_TODAY_MONTH, not_today_.month}, {KEY_NOT_TODAY_DATE, not_today_.day},
                {KEY_SERVER_TIME, server_time_}};
}

bool notice_info_data::load(const json& in_obj) {
    if (!in_obj.is_object()) return false;
    last_show_ = {number_of(in_obj, KEY_LAST_SHOW_YEAR), number_of(in_obj, KEY_LAST_SHOW_MONTH),
                  number_of(in_obj, KEY_LAST_SHOW_DATE)};
    not_today_ = {number_of(in_obj, KEY_NOT_TODAY_YEAR), number_of(in_obj, KEY_NOT_TODAY_MONTH),
                  number_of(in_obj, KEY_NOT_TODAY_DATE)};
    server_time_ = number_of(in_obj, KEY_SERVER_TIME);
    return true;
}

}  // namespace logic::notice::info
