#pragma once
// The player's standing on the lobby's plate: three rows of a title on the
// left and a value on the right, top to bottom the league-group rank, the
// world rank ("-" while either is 0) and the best score with its
// thousands marked.
#include <array>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

namespace ui::popups::survival_ready {

class stat : public rt::container {
public:
    static constexpr double WIDTH = 360;
    static constexpr double ROW_HEIGHT = 40;
    static constexpr double TEXT_SIZE = 24;
    static constexpr std::size_t ROWS = 3;

    stat();

    // Reads the survival records. True.
    bool refresh();
    bool clear();

    const rt::text_field& title(std::size_t in_row) const { return *titles_[in_row]; }
    const rt::text_field& value(std::size_t in_row) const { return *values_[in_row]; }

private:
    std::array<std::shared_ptr<rt::text_field>, ROWS> titles_;
    std::array<std::shared_ptr<rt::text_field>, ROWS> values_;
};

}  // namespace ui::popups::survival_ready
