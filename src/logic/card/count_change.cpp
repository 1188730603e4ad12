/*
 * Changes the counts in memory first, because the store writes what card_info_manager holds, and
 * puts the old ones back if that write fails.
 */
#include "logic/card/count_change.h"

#include <algorithm>

#include "logic/card/card_info_manager.h"

namespace logic::card {

bool store_counts(const std::map<std::int32_t, std::int64_t>& in_counts, std::optional<save_data::charge> in_charge) {
    card_info_manager& cards = card_info_manager::getInstance();
    std::map<std::int32_t, std::int64_t> before;
    for (const auto& [card, count] : in_counts) {
        card_info* info = cards.get_data(card);
        // Must be read before set_count; the map names each card once, so this is the count before
        // the change.
        before[card] = info->count();
        info->set_count(std::max<std::int64_t>(0, count));
    }
    save_data& store = save_data::getInstance();
    const bool saved = in_charge ? store.save_with_charge(*in_charge) : store.save();
    if (!saved)
        for (const auto& [card, count] : before) cards.get_data(card)->set_count(count);
    return saved;
}

}  // namespace logic::card
