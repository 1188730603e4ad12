#pragma once
// One row of the achievement table: the achievement's index and name and
// its levels, read from up to six groups of keys ("c1", "c1v", "c1r1i",
// "c1r1v", "c1r2i", "c1r2v", then "c2…" to "c6…"). A group with no
// condition or no target is no level: the levels after it close up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "logic/achievement/achievement_detail_data.h"
#include "runtime/codec/json_codec.h"

namespace logic::achievement {

class achievement_data {
public:
    static constexpr const char* KEY_INDEX = "i";
    static constexpr const char* KEY_NAME = "n";

    void load(const rt::json_value& in_row);
    // Null for a level outside 0 to count - 1.
    const achievement_detail_data* get_detail_data(std::int32_t in_level) const;

    std::int32_t index() const { return index_; }
    const std::string& name() const { return name_; }
    const std::vector<achievement_detail_data>& detail_vec() const { return detail_vec_; }
    std::size_t detail_vec_length() const { return detail_vec_.size(); }

private:
    std::int32_t index_ = 0;
    std::string name_;
    std::vector<achievement_detail_data> detail_vec_;
};

}  // namespace logic::achievement
