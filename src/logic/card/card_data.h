#pragma once
// One row of the card table: a card's grade, kind, ability, texts,
// pictures and its gold and score bonus at each level (a level is the
// number of copies owned, 1 to 5; more copies keep the fifth row).
#include <array>
#include <cstdint>
#include <string>

#include "runtime/codec/json_codec.h"

namespace logic::card {

// The bonus of one level, in percent.
struct reinforcement_data {
    std::uint32_t gold = 0;
    std::uint32_t score = 0;
};

class card_data {
public:
    static constexpr std::uint32_t LEVEL_ROW_COUNT = 5;

    // Missing numbers read 0, a null text reads "", a flag is set only by 1.
    void load(const rt::json_value& in_row);

    std::uint32_t index() const { return index_; }
    std::uint32_t grade() const { return grade_; }
    void set_grade(std::uint32_t in_value) { grade_ = in_value; }
    std::uint32_t type() const { return type_; }
    std::uint32_t ability_type() const { return ability_type_; }
    std::uint32_t ability_value() const { return ability_value_; }
    const std::string& name() const { return name_; }
    const std::string& desc() const { return desc_; }
    // Below the resource root.
    const std::string& filename_big() const { return filename_big_; }
    const std::string& filename_small() const { return filename_small_; }
    bool is_bold_ability() const { return is_bold_ability_; }
    bool is_bold_gold() const { return is_bold_gold_; }
    bool is_bold_score() const { return is_bold_score_; }
    bool is_new() const { return is_new_; }

    // The level row for a number of copies; null below 1.
    const reinforcement_data* get_reinforcement_data(std::int64_t in_count) const;

private:
    std::uint32_t index_ = 0;
    std::uint32_t grade_ = 0;
    std::uint32_t type_ = 0;
    std::uint32_t ability_type_ = 0;
    std::uint32_t ability_value_ = 0;
    std::string name_;
    std::string desc_;
    std::string filename_big_;
    std::string filename_small_;
    bool is_bold_ability_ = false;
    bool is_bold_gold_ = false;
    bool is_bold_score_ = false;
    bool is_new_ = false;
    std::array<reinforcement_data, LEVEL_ROW_COUNT> levels_{};
};

}  // namespace logic::card
