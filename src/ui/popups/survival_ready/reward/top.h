#pragma once
// The reward table's header: the league column's title and the six heads
// of the rank ranges (1, 2~5, 6~10, 11~30, 31~50, 51~100) over their cells.
#include <array>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace ui::popups::survival_ready::reward {

class top : public rt::container {
public:
    static constexpr std::size_t RANGES = 6;
    static constexpr double LEAGUE_COLUMN = 120;
    static constexpr double RANGE_COLUMN = 73;
    static constexpr double TEXT_SIZE = 18;

    explicit top(const std::shared_ptr<rt::texture>& in_texture);

    void clear();

    const std::shared_ptr<rt::text_field>& league_head() const { return txt_league_; }
    const std::shared_ptr<rt::text_field>& range_head(std::size_t in_range) const { return txt_ranges_[in_range]; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_league_;
    std::array<std::shared_ptr<rt::text_field>, RANGES> txt_ranges_;
};

}  // namespace ui::popups::survival_ready::reward
