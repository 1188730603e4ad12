#pragma once
// The card table: every card of the game, listed new cards first, then by
// grade (highest first), then by card index (highest first), with one list
// of card indexes per grade in file order for the draws. Loaded once.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "logic/card/card_data.h"
#include "logic/card/card_enum.h"
#include "logic/table/guarded_local_data.h"

namespace logic::card {

class local_data : public table::guarded_local_data {
    struct guard {};

public:
    static constexpr const char* FILENAME = "data/kolly_card";
    static constexpr const char* TAG = "card local data";

    explicit local_data(guard) : guarded_local_data(FILENAME, TAG) {}
    static local_data& getInstance();

    // Null for a negative index or a card the table lacks.
    const card_data* get_data_using_index(std::int64_t in_card) const;
    // A card of the grade drawn uniformly from the game's random source;
    // -1 for a grade without cards or beyond SS.
    std::int32_t get_random_card_index_using_grade(std::uint32_t in_grade) const;
    // The cards of a grade in file order; empty beyond SS.
    const std::vector<std::uint32_t>& grade_list(std::uint32_t in_grade) const;
    const std::vector<card_data>& data() const { return data_; }
    void sort_data();

protected:
    std::string build_records(const rt::json_value& in_table) override;

private:
    std::vector<card_data> data_;
    std::array<std::vector<std::uint32_t>, card_enum::GRADE_COUNT> grades_;
};

}  // namespace logic::card
