/*
 * Checks how seconds become units and short texts, and how calendar dates compare, count and
 * print. The fixture installs one-letter unit words in the global text lookup, which the brief
 * forms need for their output. Durations are cut down to whole units, while the date functions
 * look at the calendar day and leave the hour out.
 */
#include "logic/util/util_time.h"

#include <gtest/gtest.h>

#include <limits>

#include "logic/util/text_lookup.h"

namespace {

using logic::util::util_time;

struct util_time_test : ::testing::Test {
    void SetUp() override {
        logic::util::text_lookup::set([](std::string_view in_id) -> std::string {
            if (in_id == "TXT_TIME_DAY_BRIEF") return "d";
            if (in_id == "TXT_TIME_HOUR_BRIEF") return "h";
            if (in_id == "TXT_TIME_MIN_BRIEF") return "m";
            if (in_id == "TXT_TIME_SEC_BRIEF") return "s";
            return "";
        });
    }
    // Removes the words, so that other tests do not depend on this fixture having run.
    void TearDown() override { logic::util::text_lookup::set(nullptr); }

    // The month counts from 0. Going to milliseconds and back lets the runtime fill in the whole
    // date; the hour defaults to noon.
    static rt::local_date date(int in_year, int in_month, int in_day, int in_hour = 12) {
        return rt::to_local(rt::from_local(in_year, in_month, in_day, in_hour));
    }
};

TEST_F(util_time_test, time_to_str_splits_whole_units_and_nothing_below_a_second) {
    // Less than one whole second gives no result at all, and neither does infinity.
    EXPECT_FALSE(util_time::time_to_str(0.5));
    EXPECT_FALSE(util_time::time_to_str(std::numeric_limits<double>::infinity()));
    const auto short_one = util_time::time_to_str(59.9);
    ASSERT_TRUE(short_one);
    EXPECT_EQ(short_one->day(), 0);
    EXPECT_EQ(short_one->hour(), 0);
    EXPECT_EQ(short_one->min(), 0);
    EXPECT_EQ(short_one->sec(), 59);
    // 90061 is 86400 + 3600 + 60 + 1, so a slip in any unit shows up.
    const auto long_one = util_time::time_to_str(90061);
    ASSERT_TRUE(long_one);
    EXPECT_EQ(long_one->day(), 1);
    EXPECT_EQ(long_one->hour(), 1);
    EXPECT_EQ(long_one->min(), 1);
    EXPECT_EQ(long_one->sec(), 1);
}

TEST_F(util_time_test, num_to_str_gives_two_digits_and_nothing_for_negatives) {
    EXPECT_EQ(util_time::num_to_str(0), "00");
    EXPECT_EQ(util_time::num_to_str(9), "09");
    // A zero is put before numbers below 10, whatever follows the decimal point.
    EXPECT_EQ(util_time::num_to_str(5.5), "05.5");
    EXPECT_EQ(util_time::num_to_str(10), "10");
    EXPECT_EQ(util_time::num_to_str(123), "123");
    EXPECT_EQ(util_time::num_to_str(-1), "");
}

TEST_F(util_time_test, short_durations_use_their_largest_units) {
    struct row {
        double seconds;
        const char* text;
    };
    // Two neighbouring units at most are shown. A zero second unit stays for minutes and hours, as
    // in 01h 00m, but a whole day drops it and reads 01d.
    const row rows[] = {
        {5, "05s"},          {59, "59s"},          {60, "01m 00s"},     {3599, "59m 59s"},
        {3600, "01h 00m"},   {86399, "23h 59m"},   {86400, "01d"},      {90000, "01d 01h"},
        {-1, ""},
    };
    for (const row& r : rows) EXPECT_EQ(util_time::time_to_str_brief(r.seconds), r.text) << r.seconds;

    // The false turns off the leading zero.
    EXPECT_EQ(util_time::time_to_str_brief_day_hour(90000, false), "1d 1h");
    EXPECT_EQ(util_time::time_to_str_brief_day_hour(7200, false), "2h");  // minutes dropped
    EXPECT_EQ(util_time::time_to_str_brief_day_hour(600, false), "10m");
    // 55 hours are 198000 seconds; the 2000 left over hold 33 whole minutes, and the last 20
    // seconds are dropped.
    EXPECT_EQ(util_time::time_to_str_brief_hour_min(200000), "55h 33m");  // hours not cut at a day
    EXPECT_EQ(util_time::time_to_str_brief_min_sec(3725), "62m 05s");
    EXPECT_EQ(util_time::time_to_str_brief_min_sec(-5), "");
}

TEST_F(util_time_test, calendar_days_compare_and_count_across_months) {
    const rt::local_date jan31 = date(2026, 0, 31, 23);
    const rt::local_date feb1 = date(2026, 1, 1, 0);
    EXPECT_TRUE(util_time::is_prev_date(&jan31, &feb1));
    EXPECT_FALSE(util_time::is_prev_date(&feb1, &jan31));
    // Lies 22 hours before jan31 on the same day, so it is not the previous date and the interval
    // to it is still 1.
    const rt::local_date same_day_later = date(2026, 0, 31, 1);
    EXPECT_FALSE(util_time::is_prev_date(&same_day_later, &jan31));
    EXPECT_FALSE(util_time::is_prev_date(nullptr, &jan31));

    // Both end days count, so neighbours give 2 and 30 December to 1 January gives 3. One day
    // backwards comes to 0, and a null date gives -1, which keeps the two apart.
    EXPECT_EQ(util_time::calc_interval(&jan31, &feb1), 2);
    EXPECT_EQ(util_time::calc_interval(&jan31, &same_day_later), 1);
    EXPECT_EQ(util_time::calc_interval(&feb1, &jan31), 0);
    const rt::local_date new_year = date(2027, 0, 1);
    const rt::local_date dec30 = date(2026, 11, 30);
    EXPECT_EQ(util_time::calc_interval(&dec30, &new_year), 3);
    EXPECT_EQ(util_time::calc_interval(nullptr, &feb1), -1);

    // Prints the month as 1 to 12 with two digits, one more than the field holds.
    EXPECT_EQ(util_time::convert_to_str(&feb1), "20260201");
    EXPECT_EQ(util_time::convert_to_str(&dec30), "20261230");
    EXPECT_EQ(util_time::convert_to_str(nullptr), "");
}

}  // namespace
