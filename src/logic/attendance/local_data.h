#pragma once
// The attendance book's seven days and their rewards, in day order: loaded
// at start-up from the shipped table (rows past the seventh are not read)
// and overwritten by the server's reward list each time the book is built.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "logic/attendance/attendance_data.h"
#include "logic/table/guarded_local_data.h"

namespace logic::attendance {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_attendance";
    static constexpr const char* TAG = "attendance local data";
    static constexpr std::size_t DAY_COUNT = 7;

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}
    static local_data& getInstance();

    // Null for a day at or past the end.
    const attendance_data* get_data(std::int64_t in_day) const;
    std::size_t data_size() const { return data_.size(); }
    // The server's reward of a day that has a row; false for any other day.
    bool set_reward(std::int64_t in_day, std::uint32_t in_type, std::uint32_t in_count);

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<attendance_data> data_;
};

}  // namespace logic::attendance
