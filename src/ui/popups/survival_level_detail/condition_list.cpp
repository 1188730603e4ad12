/*
 * Turns one level's data into a row per condition and a single yes or no. init asks the factory
 * for each type in turn, and set_info hands each row the need stored at its type's index.
 */
#include "ui/popups/survival_level_detail/condition_list.h"

#include "ui/popups/survival_level_detail/conditions.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_level_detail {

namespace {
using gpu_util = ui::util::gpu::util;
constexpr double ROWS_X = 26, ROWS_Y = 16;
// The plate's corners, which the stretch keeps.
constexpr double GRID = 24;
}  // namespace

void condition_list::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto me = self<rt::container>();
    if (auto texture = in_atlas ? in_atlas->get_texture("mission_bg") : nullptr)
        img_bg_ = gpu_util::init_scale9_img(me, texture, 0, 0, WIDTH, HEIGHT, GRID, GRID, texture->width() - GRID,
                                            texture->height() - GRID);
    for (std::uint32_t type = condition_enum::TYPE_START; type < condition_enum::TYPE_END; ++type) {
        auto row = condition_factory::make(type);
        if (!row) continue;
        // The place follows the type, giving y 16, 75 and 134, so a skipped type would leave a gap
        // and not shift the rows below it.
        row->set_position(ROWS_X, ROWS_Y + ROW_PITCH * static_cast<double>(type));
        add_child(row);
        row->init();
        rows_.push_back(row);
    }
}

bool condition_list::set_info(const logic::survival::survival_data& in_row) {
    // Indexed by condition_enum, so the order must match it. For level 5 the first need is 4.
    const std::uint32_t needs[] = {in_row.level() - 1, in_row.unlock_stage(), in_row.unlock_survival_score()};
    bool all = true;
    // set_info stands left of && so that it runs even after a row has failed; the other way round,
    // later rows would keep old text.
    for (const auto& row : rows_) all = row->set_info(needs[row->type()]) && all;
    return all;
}

void condition_list::clear() {
    for (const auto& row : rows_) row->clear();
    rows_.clear();
    img_bg_ = gpu_util::clear_scale9_img(img_bg_, false);
    remove_children();
}

}  // namespace ui::popups::survival_level_detail
