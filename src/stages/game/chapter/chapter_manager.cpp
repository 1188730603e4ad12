/*
 * Gets the chapter manager from the run owner and starts the item quota from a chapter's item
 * data.
 */
#include "stages/game/chapter/chapter_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "stages/game/chapter/chapter_data.h"

namespace stages::game::chapter {

chapter_manager& chapter_manager::getInstance() {
    return common_lib::owner::run().get<chapter_manager>(
        [] { return std::unique_ptr<chapter_manager>(new chapter_manager(guard{})); });
}

bool chapter_manager::set_chapter_item_info(const chapter_item_data* in_item_data, std::uint32_t in_remain_item_count) {
    // Without item data the previous quota and its used count stay as they were.
    if (!in_item_data) return false;
    return item_info_.set_info(in_item_data->count(), in_remain_item_count);
}

}  // namespace stages::game::chapter
