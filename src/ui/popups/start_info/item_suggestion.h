#pragma once
// After every third failure in a row on a stage, entering the item step
// suggests one booster item the player could take along: one the stage
// offers, that is opened, not already chosen and not used three times in
// the failure series. Each such entry empties the series' item use counts.
#include <cstdint>
#include <vector>

#include "logic/stage_data/data/stage_data.h"

namespace ui::popups::start_info::item_suggestion {

constexpr std::uint32_t ITEM_NONE = 999;

// The items that may be suggested on the stage, in the stage's order.
std::vector<std::uint32_t> find_candidates(const logic::stage_data::data::stage_data& in_stage);
// The item to suggest now (a uniform draw among the candidates), or
// ITEM_NONE; empties the use counts when a suggestion was due.
std::uint32_t pick(const logic::stage_data::data::stage_data& in_stage);

}  // namespace ui::popups::start_info::item_suggestion
