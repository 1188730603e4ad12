/*
 * Turns a copied set of ranking rows into scrollable items and scrolls to the player's own. Items
 * carry only an index into rows_ and read their data back through row(), so rows_ is filled before
 * they are added.
 */
#include "ui/ranking_survival/list.h"

#include <algorithm>

#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "logic/user/user_data.h"
#include "ui/ranking_survival/item.h"

namespace ui::ranking_survival {

list::list(ranking_survival* in_owner, std::shared_ptr<rt::container> in_container)
    : listv(std::move(in_container), SLOT_COUNT, GAP), owner_(in_owner) {}

bool list::make(const std::vector<logic::score::ranking_info>& in_rows) {
    reset();
    rows_ = in_rows;
    if (rows_.empty()) return false;
    const std::string& me = logic::user::user_data::getInstance().uid();
    // Stays 0 when the player is not among the rows; the offset then makes it -1 and the list
    // stays at its top.
    long mine = 0;
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        if (rows_[index].uid() == me) mine = static_cast<long>(index);
        const rt::payload info(static_cast<std::int64_t>(index));
        // A new item is made only when add_info does not take the payload.
        if (!add_info(info)) add(std::make_shared<item>(this), info);
    }
    calc_size();
    scroll_to_row(mine + MY_INFO_VISIBLE_INDEX_OFFSET);
    return true;
}

// A negative row leaves the list at its top; near the end it stops at its
// last page.
void list::scroll_to_row(long in_index) {
    if (!mask() || 0 >= in_index) return;
    // Row 6 gives 6 * 94 = 564, so the content moves to -564.
    move(0, -static_cast<int>(ROW_STEP * static_cast<double>(in_index)));
}

double list::scroll_offset() const { return mask() ? -mask()->y() : 0; }

bool list::refresh() {
    common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    for (const auto& row : item_vec())
        if (row->sprite()) row->refresh();
    return true;
}

// Points into rows_, so it holds only until the next make; null past the end.
const logic::score::ranking_info* list::row(std::size_t in_index) const {
    return in_index < rows_.size() ? &rows_[in_index] : nullptr;
}

}  // namespace ui::ranking_survival
