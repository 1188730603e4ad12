#pragma once
// A change of several cards' copies written as one store group: the new
// counts (cut at 0) and, for a change paid on the device, the charge go
// into a single write of the card store, so a kill leaves either all of
// it or none. False, with every count as it was, when the store could not
// be written.
#include <cstdint>
#include <map>
#include <optional>

#include "logic/card/save_data.h"

namespace logic::card {

bool store_counts(const std::map<std::int32_t, std::int64_t>& in_counts,
                  std::optional<save_data::charge> in_charge = std::nullopt);

}  // namespace logic::card
