/*
 * Fills the card row and scrolls it so that a chosen card starts in the middle. make walks the
 * card table once, hands each listed card's index to the base list as a payload, then measures,
 * scrolls and redraws.
 */
#include "ui/popups/card_single_list/list.h"

#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/local_data.h"
#include "logic/enums.h"
#include "ui/popups/card_single_list/item.h"

namespace ui::popups::card_single_list {

list::list(std::weak_ptr<card_single_list> in_owner, std::shared_ptr<rt::container> in_container)
    : listh(std::move(in_container), CELL_COUNT, GAP), owner_(std::move(in_owner)) {}

bool list::make(bool in_owned_only, std::int32_t in_center_card) {
    reset();
    auto& infos = logic::card::card_info_manager::getInstance();
    long center_at = -1;
    long count = 0;
    for (const logic::card::card_data& card : logic::card::local_data::getInstance().data()) {
        if (in_owned_only && 0 == infos.get_count(card.index())) continue;
        const rt::payload info(static_cast<std::int64_t>(card.index()));
        // A new item is made only when add_info turns the payload down.
        if (!add_info(info)) add(std::make_shared<item>(owner_), info);
        // Counts listed cards, not table places: with two unowned cards skipped before it, the
        // table's sixth card gets 3, so the row moves by -411 * 3 plus half the screen width that
        // one cell leaves free.
        if (static_cast<std::int64_t>(card.index()) == in_center_card) center_at = count;
        ++count;
    }
    calc_size();
    if (0 <= center_at)
        move(static_cast<int>(-CELL_WIDTH * static_cast<double>(center_at) + (logic::enums::WIDTH - CELL_WIDTH) / 2), 0);
    refresh();
    return 0 < count;
}

void list::refresh() {
    common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    for (const auto& row : item_vec_)
        if (row && row->sprite()) row->refresh();
}

double list::offset() const { return mask_ ? mask_->x() : 0; }

}  // namespace ui::popups::card_single_list
