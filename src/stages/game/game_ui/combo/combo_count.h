#pragma once
// One digit place of the combo widgets: ten digit pictures, at most one of
// them showing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace stages::game::game_ui::combo {

class combo_count : public rt::container {
public:
    static constexpr std::int32_t NONE = -1;

    // The pictures of the digits 0 to 9, in that order, from the "ingame" atlas.
    explicit combo_count(const std::array<std::string, 10>& in_names);

    bool show(std::int32_t in_digit);
    // False when already hidden.
    bool hide();
    void clear();

    std::int32_t current_count() const { return current_count_; }
    double digit_width() const;

private:
    std::array<std::shared_ptr<rt::image>, 10> digits_;
    std::int32_t current_count_ = NONE;
};

// The ten names "<prefix>0" to "<prefix>9".
std::array<std::string, 10> digit_names(const std::string& in_prefix);

// Writes the number into the places, units into the first: places beyond
// its length stay hidden, so there are no leading zeros and 0 shows nothing.
// Answers the number of digits shown.
std::uint32_t write_number(const std::vector<std::shared_ptr<combo_count>>& in_places, std::uint32_t in_value);

}  // namespace stages::game::game_ui::combo
