/*
 * Turns a stage's score entries into ranking rows and binds a card to each row by index. make
 * fills rows_ first and then hands out positions in it, which a card resolves through row().
 * refresh redraws just the cards that hold a sprite.
 */
#include "ui/ranking/list/list.h"

#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "logic/score/score_manager.h"
#include "logic/user/user_data.h"
#include "ui/ranking/list/item.h"

namespace ui::ranking::list {

// Cards sit 166 + 13 = 179 apart, so four span 703 of the 717 wide region and the fifth slot
// starts at 716.
list::list(ranking* in_owner, std::shared_ptr<rt::container> in_container, std::shared_ptr<rt::texture_atlas> in_atlas)
    : listh(std::move(in_container), SLOT_COUNT, GAP, START_X, START_Y), owner_(in_owner), atlas_(std::move(in_atlas)) {}

// Pointers obtained from row() do not outlive the next call, because rows_ is cleared and refilled
// here. Both early returns leave the list empty.
bool list::make(const std::vector<logic::score::ranking_data>* in_vec) {
    reset();
    rows_.clear();
    if (!in_vec || in_vec->empty()) return false;
    if (1 == in_vec->size() && in_vec->front().uid() == logic::user::user_data::getInstance().uid()) return false;
    const auto& scores = logic::score::score_manager::getInstance();
    for (std::size_t place = 0; place < in_vec->size(); ++place) {
        const logic::score::ranking_data& entry = (*in_vec)[place];
        if (0 == entry.score()) continue;
        // The place counts skipped entries too: scores 500, 0 and 300 give rows 0 and 1 with
        // places 1 and 3.
        if (auto row = scores.make_ranking_info(static_cast<std::uint32_t>(place + 1), &entry))
            rows_.push_back(std::move(*row));
    }
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        // The payload carries the index into rows_, not the place. A new card is built only if
        // add_info does not take it.
        const rt::payload info(static_cast<std::int64_t>(index));
        if (!add_info(info)) add(std::make_shared<item>(this, atlas_), info);
    }
    calc_size();
    return true;
}

bool list::refresh() {
    common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    for (const auto& card : item_vec())
        if (card->sprite()) card->refresh();
    return true;
}

const logic::score::ranking_info* list::row(std::size_t in_index) const {
    return in_index < rows_.size() ? &rows_[in_index] : nullptr;
}

}  // namespace ui::ranking::list
