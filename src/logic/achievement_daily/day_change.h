#pragma once
// The daily goals as an offline change names them: a goal day's progress
// belongs to that day only. The record holds the day the device's goals
// run on (the local date before their refresh) and, by goal, the count and
// whether the reward was taken. The change carries the day it was made on:
// the server lays it onto its own goals only on that day. Within one day
// the device's count is a gain added to the server's, so play on two
// devices adds up; a day that turned without the server started the goals
// afresh, so the new day's counts are the gain whole.
#include <string>

#include "runtime/io/local_store.h"

namespace logic::achievement_daily::day_change {

using json = rt::local_store::value;

// {"day": "YYYY-MM-DD" ("" while the goals have no day), "rows": {goal
// index: [count, reward taken 1 or 0]}}.
json record();
// {"day": the day of in_now, "rows": {goal index: [count gained or null,
// 1 for a reward taken since or null]}}; null when nothing was gained, or
// the goals have no day.
json diff(const json& in_now, const json& in_baseline);
// The goal day of goals that refresh at in_refresh_ms ("" for none).
std::string day_of(double in_refresh_ms);

}  // namespace logic::achievement_daily::day_change
