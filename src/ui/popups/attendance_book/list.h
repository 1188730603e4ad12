#pragma once
// The attendance book's grid of seven day cards: four on the first row,
// three centred on the second.
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "ui/popups/attendance_book/item.h"

namespace ui::popups::attendance_book {

class list : public rt::container {
public:
    static constexpr std::size_t DAY_COUNT = 7;

    list(const std::shared_ptr<rt::texture_atlas>& in_atlas, double in_width);

    // Act on the card of that day; any other number is ignored.
    void set_check(std::int64_t in_day);
    void set_today(std::int64_t in_day);
    void clear();

    const std::array<std::shared_ptr<item>, DAY_COUNT>& days() const { return items_; }

private:
    item* find(std::int64_t in_day) const;

    std::array<std::shared_ptr<item>, DAY_COUNT> items_{};
};

}  // namespace ui::popups::attendance_book
