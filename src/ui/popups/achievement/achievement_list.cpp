/*
 * Fills the recycling list for one tab. Each table row is wrapped in a record and offered to the
 * base list, and a new row view is built only when add_info does not accept it. The all tab is put
 * in order during make; a later refresh redraws the attached rows where they stand and does not
 * sort again. The records hold plain pointers into the tables, so those rows must stay in place
 * while the list uses them.
 */
#include "ui/popups/achievement/achievement_list.h"

#include <algorithm>

#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/local_data.h"
#include "logic/achievement_daily/local_data.h"
#include "ui/popups/achievement/item.h"
#include "ui/popups/achievement/item_daily.h"

namespace ui::popups::achievement {

namespace {
// 0 a reward waits, 1 in progress, 2 every level done; a row without
// progress is in progress at 0.
int rank_of(const logic::achievement::achievement_info_data* in_info) {
    if (!in_info) return 1;
    if (logic::achievement::achievement_enum::LEVEL_COMPLETE_ALL == in_info->level()) return 2;
    return in_info->is_complete() ? 0 : 1;
}
}  // namespace

std::vector<const logic::achievement::achievement_data*> achievement_list::sort_using_complete(
    const std::vector<logic::achievement::achievement_data>& in_rows) {
    auto& progress = logic::achievement::achievement_info_manager::getInstance();
    std::vector<const logic::achievement::achievement_data*> rows;
    for (const auto& row : in_rows) rows.push_back(&row);
    // Rows that are 20% done, waiting for a take, all done, without progress and 70% done come out
    // as waiting, 70%, 20%, without progress, all done.
    std::stable_sort(rows.begin(), rows.end(), [&progress](const auto* in_a, const auto* in_b) {
        const auto* a = progress.get_info(in_a->index());
        const auto* b = progress.get_info(in_b->index());
        const int rank_a = rank_of(a);
        const int rank_b = rank_of(b);
        if (rank_a != rank_b) return rank_a < rank_b;
        // False both ways means equal, so the stable sort keeps table order among waiting or
        // finished rows.
        if (1 != rank_a) return false;
        return (a ? a->complete_ratio() : 0) > (b ? b->complete_ratio() : 0);
    });
    return rows;
}

bool achievement_list::make(const std::shared_ptr<rt::texture_atlas>& in_atlas, int in_tab) {
    // Tested before anything is dropped, so a bad tab value leaves the present rows alone.
    if (TAB_DAILY != in_tab && TAB_ALL != in_tab) return false;
    // Every row and slot goes: the two tabs' rows are of two kinds.
    reset();
    clear_item();
    clear_item_sprite();
    if (TAB_DAILY == in_tab) {
        for (const auto& row : logic::achievement_daily::local_data::getInstance().data()) {
            const rt::payload info = rt::payload::object(std::make_shared<item_daily::record>(item_daily::record{&row}));
            if (!add_info(info)) add(std::make_shared<item_daily>(in_atlas, is_flinging_), info);
        }
    } else {
        for (const auto* row : sort_using_complete(logic::achievement::local_data::getInstance().data())) {
            const rt::payload info = rt::payload::object(std::make_shared<item::record>(item::record{row}));
            if (!add_info(info)) add(std::make_shared<item>(in_atlas, is_flinging_), info);
        }
    }
    calc_size();
    return true;
}

bool achievement_list::refresh() {
    // A row's own result is ignored: one that skips its refresh during a fling does not turn this
    // false.
    for (const auto& row : item_vec_)
        if (row && row->sprite()) row->refresh();
    return true;
}

}  // namespace ui::popups::achievement
