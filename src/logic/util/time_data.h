#pragma once
// A duration split into whole days and the hours, minutes and seconds left
// over; fixed when made.
#include <cstdint>

namespace logic::util {

class time_data {
public:
    time_data(std::int32_t in_day, std::int32_t in_hour, std::int32_t in_min, std::int32_t in_sec)
        : day_(in_day), hour_(in_hour), min_(in_min), sec_(in_sec) {}

    std::int32_t day() const { return day_; }
    std::int32_t hour() const { return hour_; }
    std::int32_t min() const { return min_; }
    std::int32_t sec() const { return sec_; }

private:
    std::int32_t day_;
    std::int32_t hour_;
    std::int32_t min_;
    std::int32_t sec_;
};

}  // namespace logic::util
