#pragma once
// One row of the daily-goal table: its index, name and single level
// ("c1" the condition, "c1v" the target, "c1r1i" and "c1r1v" the reward);
// no level when the condition or the target is missing.
#include <cstdint>
#include <optional>
#include <string>

#include "logic/achievement/achievement_detail_data.h"
#include "runtime/codec/json_codec.h"

namespace logic::achievement_daily {

class achievement_daily_data {
public:
    static constexpr const char* KEY_INDEX = "i";
    static constexpr const char* KEY_NAME = "n";

    void load(const rt::json_value& in_row);

    std::int32_t index() const { return index_; }
    const std::string& name() const { return name_; }
    // Null when the row has no level.
    const achievement::achievement_detail_data* detail_data() const { return detail_ ? &*detail_ : nullptr; }

private:
    std::int32_t index_ = 0;
    std::string name_;
    std::optional<achievement::achievement_detail_data> detail_;
};

}  // namespace logic::achievement_daily
