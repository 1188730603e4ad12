#pragma once
// One full set of the full-set table: its texts, its three pieces (head,
// body, stick), the challenge that unlocks it and its 40 level rows.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/dress_room/full_set/data/full_set_level_data.h"
#include "runtime/codec/json_codec.h"

namespace logic::dress_room::full_set::data {

class full_set_data {
public:
    static constexpr std::size_t LEVEL_COUNT = 40;

    void load(const rt::json_value& in_row);

    std::uint32_t index() const { return index_; }
    const std::string& name() const { return name_; }
    const std::string& desc() const { return desc_; }
    const std::string& special() const { return special_; }
    // The dress-part numbers of the head, body and stick pieces.
    const std::vector<std::int32_t>& dress_index_vec() const { return dress_index_vec_; }
    const std::vector<full_set_level_data>& level_data_vec() const { return level_data_vec_; }
    std::uint32_t challenge_type() const { return challenge_type_; }
    std::uint32_t challenge_value() const { return challenge_value_; }

    // Null from level 40 up.
    const full_set_level_data* get_level(std::int64_t in_level) const;
    // The level row's bonus in percent; 0 for a level without a row.
    std::uint32_t gold_offset(std::int64_t in_lv) const;
    std::uint32_t score_offset(std::int64_t in_lv) const;

private:
    std::uint32_t index_ = 0;
    std::string name_;
    std::string desc_;
    std::string special_;
    std::vector<std::int32_t> dress_index_vec_;
    std::vector<full_set_level_data> level_data_vec_;
    std::uint32_t challenge_type_ = 0;
    std::uint32_t challenge_value_ = 0;
};

}  // namespace logic::dress_room::full_set::data
