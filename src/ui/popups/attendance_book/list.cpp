/*
 * Creates the seven cards at once and centres each row within the given width. A card's place in
 * the array is its day number, so stamping by day is a bounds-checked lookup handed on to the
 * card.
 */
#include "ui/popups/attendance_book/list.h"

namespace ui::popups::attendance_book {

namespace {
constexpr std::size_t FIRST_ROW = 4;
constexpr double GAP = 12;
}  // namespace

list::list(const std::shared_ptr<rt::texture_atlas>& in_atlas, double in_width) {
    for (std::size_t day = 0; day < DAY_COUNT; ++day) {
        auto card = std::make_shared<item>(in_atlas, static_cast<std::uint32_t>(day));
        const bool first_row = day < FIRST_ROW;
        const std::size_t in_row = first_row ? FIRST_ROW : DAY_COUNT - FIRST_ROW;
        const std::size_t place = first_row ? day : day - FIRST_ROW;
        // With cards 138 wide, the first row takes 4 * 138 + 3 * 12 = 588 and the second 3 * 138 +
        // 2 * 12 = 438; half of what is left of the width becomes the margin.
        const double row_width = static_cast<double>(in_row) * card->width() + static_cast<double>(in_row - 1) * GAP;
        card->set_position((in_width - row_width) / 2 + static_cast<double>(place) * (card->width() + GAP),
                           first_row ? 0 : card->height() + GAP);
        add_child(card);
        items_[day] = std::move(card);
    }
}

item* list::find(std::int64_t in_day) const {
    // The sign is tested before the cast, since a negative day would turn into a huge unsigned
    // number. Days 0 to 6 pass, 7 does not.
    if (0 > in_day || DAY_COUNT <= static_cast<std::size_t>(in_day)) return nullptr;
    return items_[static_cast<std::size_t>(in_day)].get();
}

void list::set_check(std::int64_t in_day) {
    if (item* card = find(in_day)) card->set_check();
}

void list::set_today(std::int64_t in_day) {
    if (item* card = find(in_day)) card->set_today();
}

void list::clear() {
    for (auto& card : items_)
        if (card) card->clear();
    remove_children();
    items_ = {};
}

}  // namespace ui::popups::attendance_book
