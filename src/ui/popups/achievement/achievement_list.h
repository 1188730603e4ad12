#pragma once
// The achievement popup's list of one tab: a recycling list of six row
// slots with no gap, in an area 544 wide and 605 high. The daily tab lists
// the daily table in file order; the all tab the achievement table sorted
// by progress: rewards waiting first, then the rows in progress by their
// share reached, the rows whose every level is done last (equal ranks keep
// table order).
#include <functional>
#include <memory>
#include <vector>

#include "logic/achievement/achievement_data.h"
#include "runtime/display/texture_atlas.h"
#include "ui/gpu/list/listv.h"

namespace ui::popups::achievement {

class achievement_list : public ui::gpu::list::listv {
public:
    static constexpr unsigned MAX_ROW_VIEWS = 6;
    static constexpr int TAB_DAILY = 0;
    static constexpr int TAB_ALL = 1;

    // in_is_flinging tells the rows whether a fast fling runs.
    achievement_list(std::shared_ptr<rt::container> in_container, std::function<bool()> in_is_flinging)
        : listv(std::move(in_container), MAX_ROW_VIEWS), is_flinging_(std::move(in_is_flinging)) {}

    // Rebuilt from the top; false for a tab other than 0 and 1.
    bool make(const std::shared_ptr<rt::texture_atlas>& in_atlas, int in_tab);
    // Refreshes every row attached to a slot.
    bool refresh();

    // The all tab's order of the table's rows.
    static std::vector<const logic::achievement::achievement_data*> sort_using_complete(
        const std::vector<logic::achievement::achievement_data>& in_rows);

private:
    std::function<bool()> is_flinging_;
};

}  // namespace ui::popups::achievement
